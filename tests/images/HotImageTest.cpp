// Hot images: named pictures and scratch copies.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Exceptions.h"
#include "images/HotImage.h"
#include "images/KV8Library.h"
#include "surface/KV8ImageData.h"
#include "tests/images/KV8TestUtil.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

// Each test gets a two-picture library, installed as the default for THotImage. "sheet" has
// transparent index 7, and every pixel is its index modulo 11.
class HotImages : public ::testing::Test {
 protected:
  void SetUp() override {
    TKV8LibraryEntry map;
    map.Name = "map";
    map.Width = 12;
    map.Height = 9;
    for (int i = 0; i < 12 * 9; ++i) map.Pixels.push_back(static_cast<uint8_t>(i % 11));
    TKV8LibraryEntry sheet = map;
    sheet.Name = "sheet";
    sheet.TransparentIndex = 7;
    test::OpenBytes(Library, MakeKV8Library(test::TestPalette(), {map, sheet}));
    THotImage::SetDefaultLibrary(&Library);
    // The counter is reset so that the first scratch copy in each test is named "1".
    THotImage::HotImageCounter = 0;
  }
  // The default is cleared so that no test keeps a pointer to this fixture's library.
  void TearDown() override { THotImage::SetDefaultLibrary(nullptr); }

  TKV8Library Library;
};

// Name lookup ignores case, so both images share one node. The lock count rises once per image,
// not once per GetSurface call: three calls give 2.
TEST_F(HotImages, NamedPicturesShareNodeAndSurface) {
  auto a = std::make_unique<THotImage>("MAP");
  auto b = std::make_unique<THotImage>("map", &Library);
  ASSERT_EQ(a->Node, b->Node);
  EXPECT_EQ(a->Node->RefCount, 2);
  EXPECT_EQ(a->Library, &Library);
  TKV8ImageData* sa = a->GetSurface();
  EXPECT_EQ(a->GetSurface(), sa);
  EXPECT_EQ(b->GetSurface(), sa);
  EXPECT_EQ(a->Node->LockCount, 2);
  a.reset();
  EXPECT_EQ(b->Node->RefCount, 1);
  EXPECT_EQ(b->GetSurface()->GetPixel(Point{1, 0}), 1) << "the other's surface stays valid";
  b.reset();
  // Dropping the last reference removes the node from the library.
  EXPECT_TRUE(Library.Images.IsEmpty());
}

TEST_F(HotImages, MissingNameFailsLikeLoadImage) {
  // A failed lookup leaves no node behind, and with no default library the constructor fails
  // before any lookup.
  EXPECT_EQ(FailureOf<KV8Exception>([&] { THotImage("Nothing"); }), "Image \"Nothing\" does not exist");
  EXPECT_TRUE(Library.Images.IsEmpty());
  THotImage::SetDefaultLibrary(nullptr);
  EXPECT_EQ(FailureOf<KV8Exception>([&] { THotImage("map"); }), "THotImage: no image library");
}

TEST_F(HotImages, CopiesAreNumberedAndFreedAtOnce) {
  THotImage map("map");
  // Copies take their names from the counter and hold no reference count, so resetting one frees
  // it at once. After copies 1 and 2 the next name is "3".
  auto first = THotImage::CreateCopy(*map.GetSurface(), Rect{2, 1, 6, 4});
  auto second = THotImage::CreateCopy(*map.GetSurface(), &Library, Rect{0, 0, 1, 1});
  EXPECT_EQ(first->Node->Name, "1");
  EXPECT_EQ(second->Node->Name, "2");
  EXPECT_EQ(first->Node->RefCount, 0);
  TKV8ImageData* copy = first->GetSurface();
  EXPECT_EQ(copy->Width, 4);
  EXPECT_EQ(copy->Height, 3);
  // Copy pixel (x,y) is source pixel (x+2, y+1): index (y+1)*12+x+2, modulo 11.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(copy->GetPixel(Point{x, y}), ((y + 1) * 12 + x + 2) % 11);
  EXPECT_EQ(copy->TransparentColor(), -1);
  EXPECT_EQ(map.GetSurface()->TransparentColor(), -1);
  first.reset();
  EXPECT_EQ(FailureOf<KV8Exception>([&] { Library.LoadImage("1"); }), "Image \"1\" does not exist");
  EXPECT_EQ(THotImage::NextHotImageName(), "3");
}

TEST_F(HotImages, CopyKeepsTransparentPixelsAndTransparency) {
  THotImage sheet("sheet");
  TKV8ImageData* src = sheet.GetSurface();
  ASSERT_EQ(src->TransparentColor(), 7);
  THotImage copy(*src, Rect{0, 0, 12, 9});
  TKV8ImageData* c = copy.GetSurface();
  EXPECT_EQ(c->TransparentColor(), 7);
  EXPECT_EQ(src->TransparentColor(), 7);
  EXPECT_EQ(c->GetPixel(Point{7, 0}), 7) << "pixels of the transparent index are copied";
  EXPECT_EQ(c->GetPixel(Point{6, 1}), 7);
}

// A copy too large to build leaves the library's image count and the source's transparent colour
// unchanged.
TEST_F(HotImages, FailedCopyGivesBackItsPictureAndRestoresTheSource) {
  THotImage sheet("sheet");
  TKV8ImageData* src = sheet.GetSurface();
  const int before = Library.Images.Count();
  EXPECT_EQ(FailureOf<KV8Exception>([&] { THotImage(*src, Rect{0, 0, 65000, 65000}); }), "Build: picture too large");
  EXPECT_EQ(Library.Images.Count(), before);
  EXPECT_EQ(src->TransparentColor(), 7);
}

}  // namespace
}  // namespace orv
