// Small black text drawn stretched along the card's long side comes out of
// the glyph raster with one-row steps in its horizontal strokes; at 300 dpi
// across the strokes these steps read as broken lines. The repair moves the
// short side of each step back into the row of the long side.
#include "render/T710CanvasEngine.h"

namespace t710 {
namespace VTDRAW {

namespace {

struct Constants {
    double ratio;
    int shortRun, shortPair;
};

// Rows count from the bottom of the bitmap, as CxImage stores them.
class InkGrid {
public:
    explicit InkGrid(cximage::CxImage& img) : img_(img), w_(img.GetWidth()), h_(img.GetHeight()) {}
    int W() const { return w_; }
    int H() const { return h_; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    bool Ink(int x, int y) const {
        if (!Inside(x, y)) return false;
        const uint8_t* p = img_.GetBits(y) + 3 * x;
        return !(p[0] == 255 && p[1] == 255 && p[2] == 255);
    }
    bool Clear(int x, int y) const { return !Ink(x, y); }
    void Set(int x, int y, uint8_t v) {
        if (!Inside(x, y)) return;
        uint8_t* p = img_.GetBits(y) + 3 * x;
        p[0] = p[1] = p[2] = v;
    }
    void Black(int x, int y) { Set(x, y, 0); }
    void White(int x, int y) { Set(x, y, 255); }
    // Ink anywhere in columns [a, b] of row y.
    bool RowInk(int y, int a, int b) const {
        if (y < 0 || y >= h_) return false;
        for (int c = a; c <= b; ++c)
            if (Ink(c, y)) return true;
        return false;
    }
    int RunEndingAt(int x, int y) const {
        int n = 0;
        while (Ink(x - n, y)) ++n;
        return n;
    }
    int RunStartingAt(int x, int y) const {
        int n = 0;
        while (Ink(x + n, y)) ++n;
        return n;
    }

private:
    cximage::CxImage& img_;
    int w_, h_;
};

class Repair {
public:
    Repair(InkGrid& g, const Constants& k) : g_(g), k_(k) {}

    void RunEnd(int x, int y) {
        int up = 0, down = 0;
        if (y + 1 < g_.H() && g_.Clear(x, y + 1)) up = g_.RunStartingAt(x + 1, y + 1);
        if (y - 1 >= 0 && g_.Clear(x, y - 1)) down = g_.RunStartingAt(x + 1, y - 1);
        if ((up > 0 || down > 0) && StepRepair(x, y, up, down)) return;
        Straighten(x, y);
    }

private:
    // True when it changed a pixel (the run end is then done).
    bool StepRepair(int x, int y, int up, int down) {
        int m = 0;
        if (x + 1 < g_.W()) {
            for (;;) {
                if (g_.Ink(x + 1 + m, y)) break;
                if (m + 1 > up && m + 1 > down) return false;
                if (x + 2 + m >= g_.W()) {
                    ++m;
                    break;
                }
                ++m;
            }
        }
        const int left = g_.RunEndingAt(x, y);
        const int right = x + 1 + m >= g_.W() ? 0 : g_.RunStartingAt(x + 1 + m, y);
        if (m == 0 || left < 1 || right < 1 || (left <= k_.shortRun && right <= k_.shortRun) ||
            (left < m && right < m))
            return false;
        const int e = x + 1 + m;
        int dir = 0;
        if (m == up) dir = 1;
        else if (m == down) dir = -1;
        else return false;
        int rows = 0;
        for (int r = y + dir; r >= 0 && r < g_.H(); r += dir) {
            if (!g_.RowInk(r, x + 1, dir > 0 ? e : e - 1)) break;
            ++rows;
        }
        bool changed = false;
        for (int i = 0, L = y; i < rows; ++i, L += dir) {
            const int A = L + dir;
            for (int c = x + 1; c <= e - 1; ++c) {
                if (!(g_.Clear(c, L) && g_.Ink(c, A))) continue;
                if (g_.Clear(c - 1, A) && g_.Clear(e, A)) {
                    g_.Black(c, L);
                    g_.White(c, A);
                } else {
                    g_.Black(c, L);
                }
                changed = true;
            }
        }
        return changed;
    }

    // The continuation of row y + dir from column x + 1: isolated when no
    // other stroke meets it further out in that direction.
    bool Isolated(int x, int y, int dir) const {
        const int row = y + dir;
        if (!g_.Inside(x + 1, row)) return false;
        if (g_.Clear(x + 1, row)) return true;
        int lo = x + 1, hi = x + 1;
        while (g_.Ink(lo - 1, row)) --lo;
        while (g_.Ink(hi + 1, row)) ++hi;
        for (int r = row + dir; r >= 0 && r < g_.H(); r += dir) {
            if (!g_.RowInk(r, lo - 1, hi)) return true;
            if (g_.Ink(lo - 1, r) || g_.Ink(hi + 1, r)) return false;
        }
        return true;
    }

    int Continuation(int x, int y, int dir, bool touch, bool& flag) const {
        flag = false;
        const int row = y + dir, beyond = y + 2 * dir;
        if (row < 0 || row >= g_.H()) return 0;
        const bool isolated = Isolated(x, y, dir);
        const bool beyondExists = beyond >= 0 && beyond < g_.H();
        int n = 0;
        for (int c = x + 1; g_.Ink(c, row); ++c) {
            const bool touched = beyondExists && (g_.Ink(c, beyond) || g_.Ink(c + 1, beyond) ||
                                                  (c != x + 1 && g_.Ink(c - 1, beyond)));
            if (touched && !isolated) {
                flag = true;
                if (touch) break;
            }
            ++n;
        }
        return n;
    }

    void Straighten(int x, int y) {
        const int J = g_.RunEndingAt(x, y);
        const int l = x - J + 1;
        bool T = false;
        for (int c = l; c <= x && !T; ++c) {
            if (g_.Ink(c, y + 1)) T = true;
            else if (g_.Ink(c, y - 1) || g_.Ink(c - 1, y - 1) || g_.Ink(c - 1, y + 1)) T = true;
        }
        bool Au = false, Ad = false;
        int Lu = Continuation(x, y, 1, T, Au);
        int Ld = Continuation(x, y, -1, T, Ad);
        auto nz = [](double v) { return v == 0.0 ? 0.000001 : v; };
        auto reject = [&](int& L, bool A) {
            const double j = nz(J), len = nz(L);
            if ((T && A) || (J <= k_.shortPair && L <= k_.shortPair) || (T && j / len < k_.ratio) ||
                (A && len / j < k_.ratio))
                L = -1;
        };
        reject(Lu, Au);
        reject(Ld, Ad);
        if ((Lu < 1 && Ld < 1) || (Lu >= 1 && Ld >= 1)) return;
        if (Ld >= 1 && (T || Ld < J)) {
            const int rows = BlockRows(y - 1, -1, x + 1, x + Ld);
            for (int i = 0, r = y; i < rows; ++i, --r)
                for (int c = x + 1; c <= x + Ld; ++c)
                    if (g_.Clear(c, r) && g_.Ink(c, r - 1) && g_.Clear(c - 1, r - 1) && g_.Clear(x + 1 + Ld, r - 1)) {
                        g_.Black(c, r);
                        g_.White(c, r - 1);
                    }
        } else if (Ld >= 1) {
            const int rows = BlockRows(y, 1, l, x);
            for (int i = 0, r = y; i < rows; ++i, ++r)
                for (int c = l; c <= x; ++c)
                    if (g_.Ink(c, r) && g_.Clear(c, r - 1) && g_.Clear(c - 1, r + 1) && g_.Clear(x + 1, r + 1)) {
                        g_.White(c, r);
                        g_.Black(c, r - 1);
                    }
        } else if (T || Lu < J) {
            const int rows = BlockRows(y + 1, 1, x + 1, x + Lu);
            for (int i = 0, r = y; i < rows; ++i, ++r)
                for (int c = x + 1; c <= x + Lu; ++c)
                    if (g_.Clear(c, r) && g_.Ink(c, r + 1) && g_.Clear(c - 1, r + 1) && g_.Clear(x + 1 + Lu, r + 1)) {
                        g_.Black(c, r);
                        g_.White(c, r + 1);
                    }
        } else {
            const int rows = BlockRows(y, -1, l, x);
            for (int i = 0, r = y; i < rows; ++i, --r)
                for (int c = l; c <= x; ++c)
                    if (g_.Ink(c, r) && g_.Clear(c, r + 1) && g_.Clear(c - 1, r - 1) && g_.Clear(x - 1, r - 1)) {
                        g_.Black(c, r + 1);
                        g_.White(c, r);
                    }
        }
    }

    // Consecutive rows from `from` in direction dir with ink in [a, b].
    int BlockRows(int from, int dir, int a, int b) const {
        int n = 0;
        for (int r = from; r >= 0 && r < g_.H() && g_.RowInk(r, a, b); r += dir) ++n;
        return n;
    }

    InkGrid& g_;
    const Constants& k_;
};

}  // namespace

int VTDirectDrawEngine::RepairSmallKText(cximage::CxImage& bitmap, int factor) {
    if (factor < 2 || !bitmap.IsValid()) return 1;
    const Constants k = factor >= 4 ? Constants{8.0, 20, 28} : Constants{4.0, 12, 16};
    if (bitmap.GetBpp() != 24) bitmap.IncreaseBpp(24);
    if (!bitmap.AlphaIsValid()) bitmap.AlphaCreate();
    InkGrid grid(bitmap);
    Repair repair(grid, k);
    for (int y = grid.H() - 1; y >= 0; --y)
        for (int x = 0; x < grid.W(); ++x)
            if (grid.Ink(x, y) && grid.Clear(x + 1, y)) repair.RunEnd(x, y);
    return 0;
}

}  // namespace VTDRAW
}  // namespace t710
