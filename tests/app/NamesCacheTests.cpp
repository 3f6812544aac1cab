// The country names of the learner's language kept between starts: a file is used only when it
// was written whole, for the same language and the same sources; anything else makes the names
// again and writes the file anew, and a cache that cannot be written costs nothing but time.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/Countries.h"
#include "app/NamesCache.h"
#include "foundation/Stream.h"

namespace orv::test {
namespace {

// Tests the cache of the learner's country names: EncodeLocalNames and DecodeLocalNames must
// round-trip, and any damaged or mismatched text must decode to nothing. NamesSources must change
// when a source file appears, but only for that language's catalogue. CachedLocalNames writes the
// file once, reads it until the sources differ or the bytes are damaged, and otherwise just
// returns the names made. It reports which of these happened through TNamesCacheUse. Odd language
// codes, names that cannot be kept and folders that cannot be made leave the disk untouched.
TLocalNames SomeNames() {
  TLocalNames names;
  for (int i = 0; i < kCountryCount; ++i) names.Names.push_back("Land " + std::to_string(i) + " \xc3\xa4");
  names.Order.resize(static_cast<size_t>(kCountryCount));
  // Fills Order with kCountryCount-1 down to 0, so the order is not the identity and its last
  // entry is 0.
  std::iota(names.Order.rbegin(), names.Order.rend(), 0);
  return names;
}

// Only the first occurrence is replaced; text without it comes back unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(NamesCache, ATextWrittenWholeForTheSameLanguageAndSourcesIsReadBack) {
  const TLocalNames names = SomeNames();
  const std::string text = EncodeLocalNames(names, "de", "iso-codes 1:2");
  const std::optional<TLocalNames> read = DecodeLocalNames(text, "de", "iso-codes 1:2");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, names);

  // Drops the final " 0" entry, leaving the order one index short.
  const std::string order38 = Replaced(text, " 0\n", "\n");
  struct TCase {
    const char* What;
    std::string Text;
    std::string Language = "de";
    std::string Sources = "iso-codes 1:2";
  };
  // Language and sources default to the ones used for encoding, so each case differs from the good
  // text in just the one way its name gives.
  const TCase cases[] = {
      {"another language", text, "fr"},
      {"other sources", text, "de", "iso-codes 1:3"},
      {"cut short", text.substr(0, text.size() - 1)},
      {"cut at a line", text.substr(0, text.find("order"))},
      {"empty", ""},
      {"another first line", Replaced(text, "names 1", "names 2")},
      {"a name missing", Replaced(text, "Land 7 \xc3\xa4\n", "")},
      {"an empty name", Replaced(text, "Land 7 \xc3\xa4", "")},
      {"a line too many", text + "order 1\n"},
      {"a letter changed", Replaced(text, "Land 7", "land 7")},
      {"no check", text.substr(0, text.find("check"))},
      {"an index missing", order38},
      {"an index twice", Replaced(text, " 0\n", " 1\n")},
      {"an index out of range", Replaced(text, " 0\n", " 39\n")},
      {"a negative index", Replaced(text, " 0\n", " -0\n")},
      {"two spaces", Replaced(text, "order ", "order  ")},
      {"a carriage return", Replaced(text, "Land 7", "Land\r7")},
  };
  // SCOPED_TRACE puts the case's name on any failure inside the loop.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_FALSE(DecodeLocalNames(c.Text, c.Language, c.Sources).has_value());
  }
}

TEST(NamesCache, SourcesNameTheFilesTheNamesComeFromAndChangeWithThem) {
  const std::string folder = MakeTestFolder("names-sources");
  TIsoCodes iso{folder + "iso_3166-1.json", folder + "locale"};
  const std::string absent = NamesSources("de", iso);
  WriteWholeFile(iso.ListFile, std::vector<uint8_t>{'{', '}'});
  const std::string withList = NamesSources("de", iso);
  EXPECT_NE(withList, absent);
  std::filesystem::create_directories(folder + "locale/de/LC_MESSAGES");
  WriteWholeFile(folder + "locale/de/LC_MESSAGES/iso_3166-1.mo", std::vector<uint8_t>{1, 2, 3});
  EXPECT_NE(NamesSources("de", iso), withList);
  EXPECT_EQ(NamesSources("fr", iso), withList) << "another language's catalogue is no source of German names";
}

TEST(NamesCache, TheFileIsWrittenOnceThenReadUntilItsSourcesChangeOrItIsDamaged) {
  const std::string folder = MakeTestFolder("names-cache") + "cache/";
  int made = 0;
  TLocalNames names = SomeNames();
  // Counting calls tells a read from the file apart from names made anew.
  const auto make = [&] {
    ++made;
    return names;
  };
  TNamesCacheUse use{};
  EXPECT_EQ(CachedLocalNames(folder, "de", "one", make, &use), names);
  EXPECT_EQ(use, TNamesCacheUse::Written);
  const std::string file = NamesCacheFile(folder, "de");
  EXPECT_EQ(file, folder + "names-de.txt");
  const std::vector<uint8_t> written = ReadWholeFile(file);

  EXPECT_EQ(CachedLocalNames(folder, "de", "one", make, &use), names);
  EXPECT_EQ(use, TNamesCacheUse::Read);
  EXPECT_EQ(made, 1);

  // New sources: the names are made again, and kept for them.
  names.Names[3] = "Neu";
  // The file was written for sources "one", so asking with "two" makes the names again and
  // rewrites the file.
  EXPECT_EQ(CachedLocalNames(folder, "de", "two", make, &use).Names[3], "Neu");
  EXPECT_EQ(use, TNamesCacheUse::Written);
  EXPECT_EQ(made, 2);

  // A damaged file is made anew, whole.
  std::vector<uint8_t> damaged = ReadWholeFile(file);
  const std::vector<uint8_t> good = damaged;
  // Flipping bit 0x20 of the middle byte changes one character, which the decoder must reject.
  damaged[damaged.size() / 2] ^= 0x20;
  WriteWholeFile(file, damaged);
  EXPECT_EQ(CachedLocalNames(folder, "de", "two", make, &use), names);
  EXPECT_EQ(made, 3);
  // The rewrite is whole: the file matches what a good write gives. It differs from the first file
  // because a name and the sources have changed since.
  EXPECT_EQ(ReadWholeFile(file), good);
  EXPECT_NE(good, written);
}

TEST(NamesCache, NoFileIsMadeForAnOddLanguageCodeOrANamesListThatCannotBeKept) {
  const std::string folder = MakeTestFolder("names-odd");
  TNamesCacheUse use{};
  // Codes with a path separator, a dot, or no text at all get no file name, so nothing is read or
  // written.
  for (const char* language : {"../de", "de/x", "", "de.txt"}) {
    SCOPED_TRACE(language);
    EXPECT_EQ(NamesCacheFile(folder, language), "");
    EXPECT_EQ(CachedLocalNames(folder, language, "one", SomeNames, &use), SomeNames());
    EXPECT_EQ(use, TNamesCacheUse::NoCache);
  }
  // An empty folder also yields no file name.
  EXPECT_EQ(NamesCacheFile("", "de"), "");
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  // A name with a line break, or a short list, is returned as made and not written.
  TLocalNames broken = SomeNames();
  // A line break inside a name cannot be kept, so these names are returned without being written.
  broken.Names[0] = "Zwei\nZeilen";
  EXPECT_EQ(CachedLocalNames(folder, "de", "one", [&] { return broken; }, &use), broken);
  EXPECT_EQ(use, TNamesCacheUse::Unwritten);
  TLocalNames shortList = SomeNames();
  shortList.Names.pop_back();
  EXPECT_EQ(CachedLocalNames(folder, "de", "one", [&] { return shortList; }, &use), shortList);
  EXPECT_EQ(use, TNamesCacheUse::Unwritten);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(NamesCache, AFolderThatCannotBeMadeStillGivesTheNames) {
  // A file where the folder should be: no account can make the folder or write in it.
  const std::string blocker = MakeTestFolder("names-blocked") + "cache";
  WriteWholeFile(blocker, std::vector<uint8_t>{'x'});
  TNamesCacheUse use{};
  EXPECT_EQ(CachedLocalNames(blocker + "/", "de", "one", SomeNames, &use), SomeNames());
  EXPECT_EQ(use, TNamesCacheUse::Unwritten);
  // The file in the way is left as it was.
  EXPECT_EQ(ReadWholeFile(blocker), std::vector<uint8_t>{'x'});
}

}  // namespace
}  // namespace orv::test
