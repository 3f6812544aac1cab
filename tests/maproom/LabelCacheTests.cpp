// The translated labels' layout kept in the cache folder: a second start reads it instead of
// laying out again, the labels are the same with and without it, and a damaged, stale or foreign
// file is never used but laid out again and written anew.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "IsoCountryNames.h"
#include "foundation/Stream.h"
#include "images/KV8Library.h"
#include "maproom/LabelCache.h"
#include "maproom/MapTables.h"
#include "surface/KV8ImageData.h"

namespace orv {
namespace {

// Walks all LabelCount slots and returns false at the first difference. Two slots match when both
// are empty, or when both are filled with equal Place, Width, Height and Ink.
bool SamePlan(const TLabelPlan& a, const TLabelPlan& b) {
  for (int k = 0; k < LabelCount; ++k) {
    const auto& x = a.Labels[static_cast<size_t>(k)];
    const auto& y = b.Labels[static_cast<size_t>(k)];
    if (x.has_value() != y.has_value()) return false;
    // y is dereferenced only after the line above has shown it is filled whenever x is.
    if (x && (!(x->Place == y->Place) || x->Width != y->Width || x->Height != y->Height || x->Ink != y->Ink)) return false;
  }
  return true;
}

// Searches the table linearly by code and returns a reference into the static table. An unknown
// code throws, and gtest reports that as a failed test.
const std::vector<std::string>& NamesOf(const std::string& language) {
  for (const auto& l : test::IsoCountryNames())
    if (l.Language == language) return l.Names;
  throw std::logic_error("no such language");
}

class LabelCache : public ::testing::Test {
 protected:
  // Runs once before the suite. It opens the library from the source tree, loads the three images
  // and locks the two sheets so NationsSheet and NamesSheet can be read. It then lays out the
  // German labels as the reference every test compares against.
  static void SetUpTestSuite() {
    Library = new TKV8Library;
    Library->Open(std::string(ORVANTO_SOURCE_DIR) + "/data/orvanto.kv8");
    Map = Library->LoadImage(MapImageName);
    Nations = Library->LoadImage(NationsImageName);
    Names = Library->LoadImage(NamesImageName);
    NationsData = Library->LockSurface(Nations);
    NamesData = Library->LockSurface(Names);
    // Fresh is built with PlanCountryLabels directly, not through the cache, so it never depends
    // on a cache folder.
    Fresh = new TLabelPlan(PlanCountryLabels(NamesOf("de"), LabelGroundFrom(NationsSheet(), NamesSheet(), Width(), Height())));
  }
  // Undoes SetUpTestSuite: the surfaces are unlocked before their images are released, and the
  // library is deleted last.
  static void TearDownTestSuite() {
    Library->UnlockSurface(Nations);
    Library->UnlockSurface(Names);
    for (TImageNode* node : {Map, Nations, Names}) Library->ReleaseImage(node);
    delete Fresh;
    delete Library;
  }
  // The folder name joins the process id and the test name, so concurrent runs and separate tests
  // never share a cache file.
  void SetUp() override {
    Folder = std::filesystem::temp_directory_path() /
             ("orvanto-label-cache-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Removing leftovers from an earlier run keeps a first start from finding a file and reporting
    // Read.
    std::filesystem::remove_all(Folder);
    // Not made beforehand: the first write makes it.
    SetLabelCacheFolder((Folder / "Orvanto").string());
  }
  // The cache folder is global state: clearing it stops anything run after this test from writing
  // into the folder about to be removed.
  void TearDown() override {
    SetLabelCacheFolder("");
    std::filesystem::remove_all(Folder);
  }

  static TKV8ImageData& NationsSheet() { return *NationsData; }
  static TKV8ImageData& NamesSheet() { return *NamesData; }
  static int Width() { return Map->Image->Width(); }
  static int Height() { return Map->Image->Height(); }
  // One program start: a cached layout with the fixture's sheets and map size. use reports what
  // the cache did.
  static TLabelPlan Start(const std::vector<std::string>& names, TLabelCacheUse& use) {
    return CachedCountryLabels(names, NationsSheet(), NamesSheet(), Width(), Height(), &use);
  }
  // The path the cache uses for these names on this map, keyed by the map digest.
  static std::string FileOf(const std::vector<std::string>& names) {
    return LabelCacheFile(names, LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height()));
  }

  static inline TKV8Library* Library = nullptr;
  static inline TImageNode* Map = nullptr;
  static inline TImageNode* Nations = nullptr;
  static inline TImageNode* Names = nullptr;
  static inline TKV8ImageData* NationsData = nullptr;
  static inline TKV8ImageData* NamesData = nullptr;
  // Owned by the suite and deleted in TearDownTestSuite.
  static inline TLabelPlan* Fresh = nullptr;
  // Each test's temporary folder; the cache itself lives in its "Orvanto" subfolder.
  std::filesystem::path Folder;
};

TEST_F(LabelCache, SecondStartReadsTheFirstStartsLayout) {
  TLabelCacheUse use{};
  const TLabelPlan first = Start(NamesOf("de"), use);
  EXPECT_EQ(use, TLabelCacheUse::Written);
  const std::string file = FileOf(NamesOf("de"));
  // rfind with position 0 finds only a match at the very start, so this checks that the path
  // begins with the cache folder's "labels-" prefix.
  EXPECT_EQ(file.rfind((Folder / "Orvanto" / "labels-").string(), 0), 0u) << file;
  ASSERT_TRUE(FileExists(file));
  const TLabelPlan second = Start(NamesOf("de"), use);
  EXPECT_EQ(use, TLabelCacheUse::Read);
  EXPECT_TRUE(SamePlan(first, *Fresh));
  EXPECT_TRUE(SamePlan(second, *Fresh));
  // At least one label is placed, so the SamePlan checks above cannot pass on two empty plans.
  EXPECT_TRUE(std::any_of(second.Labels.begin(), second.Labels.end(), [](const auto& l) { return l.has_value(); }));
}

TEST_F(LabelCache, EachLanguageKeepsItsOwnFile) {
  TLabelCacheUse use{};
  // German is written first. French must then get a file of its own, and German is still read
  // afterwards, so French did not overwrite it.
  Start(NamesOf("de"), use);
  const TLabelPlan french = Start(NamesOf("fr"), use);
  EXPECT_EQ(use, TLabelCacheUse::Written);
  EXPECT_NE(FileOf(NamesOf("de")), FileOf(NamesOf("fr")));
  EXPECT_TRUE(SamePlan(french, PlanCountryLabels(NamesOf("fr"), LabelGroundFrom(NationsSheet(), NamesSheet(), Width(), Height()))));
  Start(NamesOf("de"), use);
  EXPECT_EQ(use, TLabelCacheUse::Read);
}

TEST_F(LabelCache, NoFolderLaysOutEveryTime) {
  SetLabelCacheFolder("");
  TLabelCacheUse use{};
  EXPECT_TRUE(SamePlan(Start(NamesOf("de"), use), *Fresh));
  EXPECT_EQ(use, TLabelCacheUse::NoCache);
  // With no folder set, nothing is created on disk.
  EXPECT_FALSE(std::filesystem::exists(Folder));
}

// Each way a file can be damaged: the labels are laid out again and the file written anew.
TEST_F(LabelCache, DamagedFileIsLaidOutAgainAndRewritten) {
  const std::vector<std::string>& names = NamesOf("de");
  const uint64_t digest = LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height());
  // The bytes a healthy German cache file holds, used both to make damaged copies and to check the
  // rewrite.
  const std::vector<uint8_t> good = EncodeLabelPlan(*Fresh, names, digest);
  std::filesystem::create_directories(Folder / "Orvanto");
  struct TDamage {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  std::vector<TDamage> damages = {{"empty", {}}, {"cut short", {good.begin(), good.begin() + static_cast<long>(good.size() / 2)}},
                                  {"one byte more", good}, {"not ours", std::vector<uint8_t>(good.size(), 'x')}};
  // "one byte more" starts as a copy of good, and a trailing zero byte is appended here.
  damages[2].Bytes.push_back(0);
  // Offsets at the start, 9, 20, the middle and the last byte; each copy flips bit 4 (xor 0x10) at
  // that single place.
  for (size_t at : {size_t{0}, size_t{9}, size_t{20}, good.size() / 2, good.size() - 1}) {
    std::vector<uint8_t> flipped = good;
    flipped[at] ^= 0x10;
    damages.push_back({"one bit flipped", flipped});
  }
  for (const TDamage& damage : damages) {
    SCOPED_TRACE(damage.What);
    // Each damaged copy is written under the real file name, so the cache really opens it.
    WriteWholeFile(FileOf(names), damage.Bytes);
    TLabelCacheUse use{};
    EXPECT_TRUE(SamePlan(Start(names, use), *Fresh));
    EXPECT_EQ(use, TLabelCacheUse::Written);
    // The rewritten file equals good byte for byte, so encoding the same plan gives the same
    // bytes.
    EXPECT_EQ(ReadWholeFile(FileOf(names)), good);
    // A following start reads the repaired file.
    Start(names, use);
    EXPECT_EQ(use, TLabelCacheUse::Read);
  }
}

// A well-formed file written for other names or another map is never taken for this one, even
// under this one's file name.
TEST_F(LabelCache, StaleFileIsNotUsed) {
  const std::vector<std::string>& names = NamesOf("de");
  const uint64_t digest = LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height());
  std::filesystem::create_directories(Folder / "Orvanto");
  std::vector<std::string> otherNames = names;
  // Index 5 ("Bulgarien") becomes "Anderland": a names list differing in one entry.
  otherNames[5] = "Anderland";
  const TLabelPlan french = PlanCountryLabels(NamesOf("fr"), LabelGroundFrom(NationsSheet(), NamesSheet(), Width(), Height()));
  // Two well-formed stale files: the French layout tagged with the changed names and the true
  // digest, and tagged with the true names but digest + 1. Each must be refused when decoded, and
  // replaced by a fresh layout when found on disk.
  for (const std::vector<uint8_t>& stale : {EncodeLabelPlan(french, otherNames, digest), EncodeLabelPlan(french, names, digest + 1)}) {
    EXPECT_FALSE(DecodeLabelPlan(stale, names, digest, Width(), Height()).has_value());
    WriteWholeFile(FileOf(names), stale);
    TLabelCacheUse use{};
    EXPECT_TRUE(SamePlan(Start(names, use), *Fresh));
    EXPECT_EQ(use, TLabelCacheUse::Written);
  }
  // Labels that would lie off a smaller map.
  EXPECT_TRUE(DecodeLabelPlan(EncodeLabelPlan(*Fresh, names, digest), names, digest, Width(), Height()).has_value());
  // The same bytes that decode at the true size are refused for a 100 by 100 map.
  EXPECT_FALSE(DecodeLabelPlan(EncodeLabelPlan(*Fresh, names, digest), names, digest, 100, 100).has_value());
}

TEST_F(LabelCache, MapDigestFollowsTheSheets) {
  const uint64_t digest = LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height());
  EXPECT_EQ(digest, LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height()));
  // The map size is part of the digest: one row fewer gives another value.
  EXPECT_NE(digest, LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height() - 1));
  TKV8ImageData& sheet = NationsSheet();
  const Point p{sheet.Width / 2, sheet.Height / 2};
  // StartLine gives the address of the sheet pixel at the sheet's centre, and one byte there is
  // changed.
  uint8_t* pixel = sheet.StartLine(p.X, p.Y);
  const uint8_t was = *pixel;
  *pixel = static_cast<uint8_t>(was + 1);
  EXPECT_NE(digest, LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height()));
  *pixel = was;
  EXPECT_EQ(digest, LabelMapDigest(NationsSheet(), NamesSheet(), Width(), Height()));
}

// A folder that takes no file: the labels are still laid out, and the program goes on.
TEST_F(LabelCache, UnwritableFolderStillLaysOut) {
  std::filesystem::create_directories(Folder);
  // create_directories cannot make the "Orvanto" folder while a file has that name, so the cache
  // reports Unwritten.
  WriteWholeFile((Folder / "Orvanto").string(), {1, 2, 3});  // a file where the folder should be
  TLabelCacheUse use{};
  EXPECT_TRUE(SamePlan(Start(NamesOf("de"), use), *Fresh));
  EXPECT_EQ(use, TLabelCacheUse::Unwritten);
}

}  // namespace
}  // namespace orv
