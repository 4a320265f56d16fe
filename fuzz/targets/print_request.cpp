// A print request's RibbonEdit part as the job reads it: slices, draw
// elements, regions, commit, canvas algorithms and the panel data of a
// fixed ribbon, on a thread context of its own; then the ratio grammar on
// the same text.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "api/JsonDoc.h"
#include "fuzz_env.h"
#include "render/PrintJob.h"
#include "render/VTPrtDraw.h"
#include "render/VTPrtPrnDataAux.h"
#include "runtime/PrtFunCommData.h"

using namespace vtpq5x;

namespace {

// Adapts a parsed JSON node to the request interface the render code reads. Each Doc owns its
// node, so the children handed out by Items live as long as the list that holds them.
class Doc : public CReqDoc {
public:
    explicit Doc(std::unique_ptr<CJsonDoc> d) : m_d(std::move(d)) {}
    std::string Value(const std::string& path) const override {
        const std::string v = m_d->GetValue(path);
        // An absent item reads the same as an empty string, so a request without FilmOffset ends
        // up with offset 0.
        return v == VT_JSON_NOT_ITEM ? std::string() : v;
    }
    void Items(const std::string& path, ReqDocs& out) const override {
        std::vector<CJsonDoc*> list;
        m_d->GetItem(path, list);
        for (CJsonDoc* d : list) out.push_back(std::make_unique<Doc>(std::unique_ptr<CJsonDoc>(d)));
    }

private:
    std::unique_ptr<CJsonDoc> m_d;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        fuzzenv::PrivateTempDir();
        g_commData = new CPrtFunCommData();
        return true;
    }();
    (void)once;
    if (size > 65536) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, double> ratios;
    // Runs before the JSON parse, so text that is not JSON still reaches the ratio grammar; the
    // resulting map is not used further.
    ParseRibbonRatio(text, ratios);
    auto json = std::make_unique<CJsonDoc>();
    if (!json->Parse(text)) return 0;
    Doc req(std::move(json));
    ReqDocs slices, draw, rgn, algo;
    req.Items("RibbonEdit|CanvasCreation", slices);
    // Canvases are large: a few slices are enough to reach every path.
    if (slices.size() > 3) slices.resize(3);
    CThreadParam t;
    InitCanvasDefaultParam(&t, req.Value("Orientation") == "portrait" ? 1 : 0);
    t.SetDrawContext(std::make_unique<DrawContext>(), 0, 0);
    // Borrowed: t keeps ownership of the context, so dc must not outlive it.
    auto* dc = static_cast<DrawContext*>(t.m_pDrawContext.get());
    RibbonConfig cfg;
    cfg.slices = {{"Y", "Yellow", 0}, {"M", "Magenta", 0}, {"C", "Cyan", 0}, {"K", "Black", 0},
                  {"K2", "Black2", 0}, {"O", "Overlay", 255}};
    // The id 1 here is what p.ribbonType selects below; only the ratio text comes from the input.
    cfg.ribbons = {{1, "YMCKKO", "", "K,O", req.Value("RibbonRatio")}};
    if (FunCheckSlice(&t, slices, cfg.slices) == 0 && FunCreateCanvas(&t, dc, slices) == 0) {
        req.Items("RibbonEdit|Draw", draw);
        if (draw.size() > 8) draw.resize(8);
        FunDrawElements(&t, dc, draw);
        req.Items("RibbonEdit|Rgn", rgn);
        FunRgnSettings(&t, dc, rgn);
        // Commits every slice after the elements and regions are drawn and before the algorithms
        // run on the canvases.
        for (auto& s : t.m_slices) dc->CommitCanvas(s->canvas);
        req.Items("RibbonEdit|ImgAlgorithm", algo);
        if (algo.size() > 2) algo.resize(2);
        FunCanvasAlgorithm(&t, dc, algo);
        CFilmParam p;
        p.ribbonType = 1;
        p.dataCompress = req.Value("DataCompress") == "1";
        // Clamped to 0 to 42.8: "50" gives 42.8, "-3" and unreadable text give 0. The argument
        // order matters for "nan": max(0.0, nan) keeps its first argument, so it gives 0 too.
        p.filmOffset = std::min(42.8, std::max(0.0, std::strtod(req.Value("FilmOffset").c_str(), nullptr)));
        p.imageOffset = std::min(42.8, std::max(0.0, std::strtod(req.Value("ImageOffset").c_str(), nullptr)));
        CFilmFactory f;
        if (f.SetFilmRibbonInfo(&t, &p, cfg) == 0 && f.MakeColorData(&t) == 0) {
            std::vector<std::unique_ptr<CColorData>> copies;
            f.GetColorData(std::string(), copies);
        }
    }
    // Reached also when the slice check or canvas creation refused the request.
    t.ClearCanvas();
    return 0;
}
