// kv8 pack / list / export, run as a program: round trips and error lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Stream.h"
#include "tools/png/IndexedPng.h"

namespace fs = std::filesystem;

namespace {

// Exit status, standard output and standard error of one run of the tool.
struct TRun {
  int Status = 0;
  std::string Out;
  std::string Err;
};

class Kv8Tool : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs of different tests apart, and remove_all clears
    // what an earlier run may have left.
    Dir = fs::temp_directory_path() / ("kv8_tool_test_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string Path(const std::string& name) const { return (Dir / name).string(); }

  static std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  TRun Run(const std::string& args) const {
    const std::string out = Path("stdout.txt"), err = Path("stderr.txt");
    // Only the tool path and the redirections are quoted here; args go to the shell as written, so
    // callers quote their own paths.
    const std::string command = std::string("'") + KV8_TOOL + "' " + args + " >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    TRun r;
    // A run that did not exit normally, such as one killed by a signal, gets status -1 so that it
    // never matches an expected status.
    r.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.Out = Slurp(out);
    r.Err = Slurp(err);
    return r;
  }

  fs::path Dir;
};

orv::TIndexedPng Picture(int kind, uint32_t w, uint32_t h) {
  orv::TIndexedPng p;
  p.Width = w;
  p.Height = h;
  // 256 colours, so the exported palette, which always has 256 entries, can compare equal to this
  // one.
  for (int i = 0; i < 256; ++i)
    p.Palette.push_back(orv::TPngColour{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i)});
  // Seeded from the size, so each noisy picture is the same on every run.
  std::mt19937 rng(w * 977 + h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      uint8_t v = 0;
      switch (kind) {
        case 0: v = 200; break;                                               // flat
        case 1: v = static_cast<uint8_t>((x / 2 + y) % 3 * 50); break;        // striped
        case 2: v = static_cast<uint8_t>(rng()); break;                       // noisy
        default:                                                              // map-like
          // The unsigned differences wrap below the centre, but their squares modulo 2^32 equal
          // the true squares at these sizes, so the region really is round around (w/2, h/3).
          v = ((x - w / 2) * (x - w / 2) + (y - h / 3) * (y - h / 3) < w * h / 5) ? static_cast<uint8_t>(20 + (x / 40 + y / 33) % 30) : 10;
          if ((x + 2 * y) % 53 == 0) v = 250;
          break;
      }
      p.Pixels.push_back(v);
    }
  return p;
}

TEST_F(Kv8Tool, PackAndExportGiveEveryPixelBack) {
  std::string packArgs = "pack '" + Path("out.kv8") + "'";
  std::vector<std::pair<std::string, orv::TIndexedPng>> pictures;
  const char* kinds[] = {"flat", "stripe", "noise", "map"};
  for (int kind = 0; kind < 4; ++kind)
    for (uint32_t w = 1; w <= 5; ++w) pictures.push_back({std::string(kinds[kind]) + std::to_string(w), Picture(kind, w, 3 + w)});
  pictures.push_back({"bigmap", Picture(3, 560, 674)});
  pictures.push_back({"bignoise", Picture(2, 300, 250)});
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string file = Path(pictures[i].first + ".png");
    orv::WriteIndexedPng(file, pictures[i].second);
    // Only the second picture, flat2, gets ":7", which the list line for it must show.
    packArgs += " '" + pictures[i].first + "=" + file + (i == 1 ? ":7'" : "'");
  }
  const TRun pack = Run(packArgs);
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  EXPECT_EQ(pack.Err, "");

  const TRun list = Run("list '" + Path("out.kv8") + "'");
  ASSERT_EQ(list.Status, 0) << list.Err;
  std::istringstream lines(list.Out);
  std::string line;
  std::vector<std::string> got;
  while (std::getline(lines, line)) got.push_back(line);
  ASSERT_EQ(got.size(), pictures.size());
  // flat1 is 1 x 4 with no transparent index, so the last column is a dash.
  EXPECT_EQ(got[0], "flat1 1 4 1 1 -");
  EXPECT_EQ(got[1], "flat2 2 5 1 1 7");
  // Entry 20 is bigmap, right after the twenty small ones; 560 x 674 = 377440 pixel bytes, more
  // than five segments of 65280 bytes hold, so six.
  EXPECT_EQ(got[20], "bigmap 560 674 1 6 -");

  for (const auto& [name, picture] : pictures) {
    SCOPED_TRACE(name);
    const std::string out = Path(name + ".out.png");
    const TRun exp = Run("export '" + Path("out.kv8") + "' " + name + " '" + out + "'");
    ASSERT_EQ(exp.Status, 0) << exp.Err;
    const orv::TIndexedPng back = orv::ReadIndexedPng(out);
    EXPECT_EQ(back.Width, picture.Width);
    EXPECT_EQ(back.Height, picture.Height);
    // The whole palette is compared, so any change of colour order in the table shows here.
    EXPECT_EQ(back.Palette, picture.Palette);
    EXPECT_TRUE(back.Pixels == picture.Pixels);
  }
}

TEST_F(Kv8Tool, ErrorsAreOneLineNamingTheFile) {
  // 2000 zero bytes are neither a valid library nor a PNG, so the same file serves both failures
  // below.
  std::vector<uint8_t> bad(2000, 0);
  orv::WriteWholeFile(Path("bad.kv8"), bad);
  orv::TIndexedPng rgbLike = Picture(0, 4, 4);
  orv::WriteIndexedPng(Path("ok.png"), rgbLike);
  // A real one-picture library named "Map", the base for broken.kv8 and for the lookup errors.
  const TRun pack = Run("pack '" + Path("lib.kv8") + "' 'Map=" + Path("ok.png") + "'");
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  // A library whose one picture has a line code that needs a previous line on its first line.
  std::vector<uint8_t> lib = orv::ReadWholeFile(Path("lib.kv8"));
  const size_t entry = 1030, storedStart = entry + 18 + 4 + 3;
  lib[entry + 13] = 1;                 // coded
  lib[storedStart - 1] = 8;            // compressed, line coded
  lib[storedStart] = 7;                // code 7 on line 0
  orv::WriteWholeFile(Path("broken.kv8"), lib);

  // The export of "map" reaches the decoder because names are matched without case against "Map".
  const struct { std::string Args; std::string Err; } cases[] = {
      {"list '" + Path("bad.kv8") + "'", "kv8: " + Path("bad.kv8") + ": ValidateKV8FileHeader: header invalid\n"},
      {"list '" + Path("none.kv8") + "'", "kv8: " + Path("none.kv8") + ": No such file or directory\n"},
      {"export '" + Path("lib.kv8") + "' zz '" + Path("x.png") + "'", "kv8: " + Path("lib.kv8") + ": Image \"zz\" does not exist\n"},
      {"export '" + Path("broken.kv8") + "' map '" + Path("x.png") + "'", "kv8: " + Path("broken.kv8") + ": Decode: invalid line code\n"},
      {"pack '" + Path("o.kv8") + "' 'a=" + Path("none.png") + "'", "kv8: " + Path("none.png") + ": No such file or directory\n"},
      {"pack '" + Path("o.kv8") + "' 'a=" + Path("bad.kv8") + "'", "kv8: " + Path("bad.kv8") + ": not a PNG file\n"},
      {"pack '" + Path("o.kv8") + "' 'a=" + Path("ok.png") + ":300'", "kv8: a=" + Path("ok.png") + ":300: transparent index must be 0 to 255\n"},
      {"pack '" + Path("o.kv8") + "' 'ninechars=" + Path("ok.png") + "'", "kv8: ninechars=" + Path("ok.png") + ": name longer than 8 characters\n"},
  };
  for (const auto& c : cases) {
    const TRun r = Run(c.Args);
    EXPECT_EQ(r.Status, 1) << c.Args;
    EXPECT_EQ(r.Err, c.Err) << c.Args;
  }
  // None of the failing packs may leave an output file behind.
  EXPECT_FALSE(fs::exists(Path("o.kv8")));
}

}  // namespace
