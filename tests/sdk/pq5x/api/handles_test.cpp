// The handle registry and the card-face context's slice list.
#include <gtest/gtest.h>

#include <memory>

#include "api/Handles.h"
#include "api/JsonDoc.h"

using namespace vtpq5x;

TEST(Handles, RegistryKeepsTheKindOfEachHandle) {
    CDevContextRegistry reg;
    auto* dev = new CDevContext();
    auto* face = new CCardFaceContext();
    const auto d = reinterpret_cast<uintptr_t>(dev);
    const auto f = reinterpret_cast<uintptr_t>(face);
    // A zero handle is answered with 0 just like a fresh one, so 0 alone does not prove that
    // anything was registered. Only a repeated handle is answered with 1.
    EXPECT_EQ(reg.Add(0, VTHandleKind::Device), 0);
    EXPECT_EQ(reg.Add(d, VTHandleKind::Device), 0);
    EXPECT_EQ(reg.Add(d, VTHandleKind::Device), 1);
    EXPECT_EQ(reg.Add(f, VTHandleKind::CardFace), 0);
    EXPECT_EQ(reg.Find(d, VTHandleKind::Device), d);
    // Value and kind must both match: a live device asked for as a card face gives 0, the same
    // answer as the never registered 12345.
    EXPECT_EQ(reg.Find(d, VTHandleKind::CardFace), 0u);
    EXPECT_EQ(reg.Find(f, VTHandleKind::Device), 0u);
    EXPECT_EQ(reg.Find(12345, VTHandleKind::Device), 0u);
    EXPECT_EQ(reg.Remove(d), 0);  // the registry owned the device: destroyed here
    EXPECT_EQ(reg.Remove(d), 113);
    reg.ReleaseAll();  // the face still registered is destroyed here (ASan checks the leak)
    EXPECT_EQ(reg.Find(f, VTHandleKind::CardFace), 0u);
}

// A handle removed while a call holds it stays whole until that call ends;
// after the removal it answers as unknown.
TEST(Handles, ALeaseOutlivesTheRemovalOfItsHandle) {
    CDevContextRegistry reg;
    auto* face = new CCardFaceContext();
    const auto f = reinterpret_cast<uintptr_t>(face);
    ASSERT_EQ(reg.Add(f, VTHandleKind::CardFace), 0);
    // The lease shares ownership with the registry, so Remove only drops the registry's share.
    // Asking with the wrong kind gives an empty pointer.
    std::shared_ptr<void> lease = reg.Lease(f, VTHandleKind::CardFace);
    ASSERT_EQ(lease.get(), face);
    EXPECT_FALSE(reg.Lease(f, VTHandleKind::Device));
    EXPECT_EQ(reg.Remove(f), 0);
    EXPECT_FALSE(reg.Lease(f, VTHandleKind::CardFace));
    EXPECT_EQ(reg.Remove(f), 113);
    face->m_vecSliceText.push_back("still here");  // ASan: not freed yet
    // The weak pointer watches without owning. Its expiry right after the reset shows that the
    // lease was the last owner and that the registry kept no reference past Remove.
    std::weak_ptr<void> seen = lease;
    lease.reset();
    EXPECT_TRUE(seen.expired());
}

TEST(Handles, OneTimeValuesApplyOnceAndPendingOnesAreFreed) {
    auto face = std::make_unique<CCardFaceContext>();
    face->m_text.m_text[6] = "12";
    face->m_textTemp.Set(6, "30");
    // The one-time "30" wins over the lasting "12" passed as the fallback, and taking it uses it
    // up, so the second Take returns "12".
    EXPECT_EQ(face->m_textTemp.Take(6, face->m_text.m_text[6]), "30");
    EXPECT_EQ(face->m_textTemp.Take(6, face->m_text.m_text[6]), "12");
    face->m_textTemp.Set(19, "2");  // pending when the context goes
}

TEST(Handles, SliceListFirstRegistrationWins) {
    CCardFaceContext face;
    AddSliceToCardFace(&face, "YMC", "600");
    // The slice name is the key: this second "YMC" is dropped whole, and "600" stays. The null
    // face further down is ignored, which leaves two entries.
    AddSliceToCardFace(&face, "YMC", "1200");
    AddSliceToCardFace(&face, "K", "300");
    AddSliceToCardFace(nullptr, "K", "300");
    ASSERT_EQ(face.m_vecSlice.size(), 2u);
    EXPECT_EQ(face.m_vecSlice[0].second, "600");
    MakeSlicePrnDirResJsons(&face);
    // Each run appends one text per slice without clearing the list: two slices over two runs make
    // four texts, and index 1 is "K" from the first run.
    MakeSlicePrnDirResJsons(&face);
    ASSERT_EQ(face.m_vecSliceText.size(), 4u);
    CJsonDoc d;
    ASSERT_TRUE(d.Parse(face.m_vecSliceText[1]));
    EXPECT_EQ(d.GetValue("Slice"), "K");
    EXPECT_EQ(d.GetValue("PrnDirRes"), "300");

    face.m_algorithm.m_text[1] = "1";
    face.m_algorithm.m_text[7] = "9";
    ASSERT_TRUE(d.Parse(MakeYMCSliceParamJson(&face)));
    EXPECT_EQ(d.GetValue("Slice"), "YMC");
    EXPECT_EQ(d.GetValue("IcmFileManage"), "1");
    EXPECT_EQ(d.GetValue("Saturation"), "9");
    // Contrast was never set, yet it is written as an empty string (type 4) rather than left out,
    // which would read as -1.
    int type = 0;
    EXPECT_EQ(d.GetValue("Contrast", &type), "");
    EXPECT_EQ(type, 4);
    CCardFaceContext lower;
    // Slice names are matched by exact letter case, so "ymc" does not count as the YMC slice and
    // the result is empty, as for a null face.
    AddSliceToCardFace(&lower, "ymc", "600");
    EXPECT_EQ(MakeYMCSliceParamJson(&lower), "");
    EXPECT_EQ(MakeYMCSliceParamJson(nullptr), "");
}
