// kv8 pack / list / export, run as a program: round trips, transparency, names, palettes and
// the one-line error messages.
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/Stream.h"
#include "images/KV8Library.h"
#include "images/KV8Writer.h"
#include "tests/tools/ToolTestSupport.h"
#include "tools/png/IndexedPng.h"

namespace orv::tooltest {
namespace {

namespace fs = std::filesystem;

// Runs the built kv8 program at KV8_PATH with the given arguments and returns its TRun, whose
// Status, Out and Err the tests check.
TRun Kv8(const std::vector<std::string>& args, const TRunOptions& options = {}) {
  return RunProgram(KV8_PATH, args, options);
}

// Builds a deterministic test picture with all 256 palette entries, where entry i is (i, i*3 cut
// to a byte, 255-i). For example, entry 17 is 17,51,238 and entry 16 is 16,48,239, the colours the
// palette error messages below expect.
TIndexedPng Picture(int kind, uint32_t w, uint32_t h) {
  TIndexedPng p;
  p.Width = w;
  p.Height = h;
  for (int i = 0; i < 256; ++i)
    p.Palette.push_back(TPngColour{static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), static_cast<uint8_t>(255 - i)});
  // Seeding from the size makes the noisy kind give the same pixels on every run for a given width
  // and height.
  std::mt19937 rng(w * 977 + h);
  for (uint32_t y = 0; y < h; ++y)
    for (uint32_t x = 0; x < w; ++x) {
      uint8_t v = 0;
      switch (kind) {
        case 0: v = 200; break;                                               // flat
        // Gives only the values 0, 50 and 100, and each value runs two pixels wide along a row.
        case 1: v = static_cast<uint8_t>((x / 2 + y) % 3 * 50); break;        // striped
        case 2: v = static_cast<uint8_t>(rng()); break;                       // noisy
        default:                                                              // map-like
          // Inside a round region the values are 20 to 49, changing in blocks of 40 x 33 pixels.
          // Outside that region they are 10.
          v = ((x - w / 2) * (x - w / 2) + (y - h / 3) * (y - h / 3) < w * h / 5) ? static_cast<uint8_t>(20 + (x / 40 + y / 33) % 30) : 10;
          // Draws a diagonal line of index 250 wherever x + 2y is a multiple of 53.
          if ((x + 2 * y) % 53 == 0) v = 250;
          break;
      }
      p.Pixels.push_back(v);
    }
  return p;
}

// PNG files as odd as a test needs, chunk by chunk.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  // Writes the value most significant byte first, since PNG stores lengths and CRCs big-endian.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Appends one PNG chunk: its length, its four-letter type, its data, then a CRC taken over the
// type and data but not the length.
void AddChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  Put32(png, static_cast<uint32_t>(data.size()));
  // Records where the type starts so the CRC covers type and data only.
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  Put32(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// An 8-bit indexed PNG of width x height pixels of index 0, with a grey palette of the given
// size; rows = false leaves the image data out.
std::vector<uint8_t> RawPng(uint32_t width, uint32_t height, int colours, bool rows = true) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  Put32(header, width);
  Put32(header, height);
  // Sets bit depth 8, colour type 3 (indexed) and compression, filter and interlace methods 0.
  header.insert(header.end(), {8, 3, 0, 0, 0});
  AddChunk(png, "IHDR", header);
  std::vector<uint8_t> palette;
  // Palette entry i is the grey i,i,i.
  for (int i = 0; i < colours; ++i) palette.insert(palette.end(), 3, static_cast<uint8_t>(i));
  AddChunk(png, "PLTE", palette);
  if (rows) {
    // Each row is a filter byte 0 followed by one zero index per pixel. A 16 x 16 picture
    // therefore needs 16 * 17 = 272 bytes before compression.
    const std::vector<uint8_t> raw(static_cast<size_t>(height) * (width + 1), 0);
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(size);
    compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
    packed.resize(size);
    AddChunk(png, "IDAT", packed);
  }
  AddChunk(png, "IEND", {});
  return png;
}

// A ToolTest fixture that adds a helper for writing pictures as PNG files in the test's directory.
class Kv8Tool : public ToolTest {
 protected:
  // A small picture written as NAME.png; returns its path.
  std::string Png(const std::string& name, const TIndexedPng& picture) const {
    WriteIndexedPng(Path(name + ".png"), picture);
    return Path(name + ".png");
  }
};

// Packs 20 small pictures (four kinds, widths 1 to 5, height 3 + width) and two large ones. It
// then checks the listing and exports each picture back pixel for pixel.
TEST_F(Kv8Tool, PackAndExportGiveEveryPixelBack) {
  std::vector<std::string> packArgs = {"pack", Path("out.kv8")};
  std::vector<std::pair<std::string, TIndexedPng>> pictures;
  const char* kinds[] = {"flat", "stripe", "noise", "map"};
  for (int kind = 0; kind < 4; ++kind)
    for (uint32_t w = 1; w <= 5; ++w) pictures.push_back({std::string(kinds[kind]) + std::to_string(w), Picture(kind, w, 3 + w)});
  pictures.push_back({"bigmap", Picture(3, 560, 674)});
  pictures.push_back({"bignoise", Picture(2, 300, 250)});
  for (size_t i = 0; i < pictures.size(); ++i)
    packArgs.push_back(pictures[i].first + "=" + Png(pictures[i].first, pictures[i].second) + (i == 1 ? ":7" : ""));
  const TRun pack = Kv8(packArgs);
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  EXPECT_EQ(pack.Err, "");

  const TRun list = Kv8({"list", Path("out.kv8")});
  ASSERT_EQ(list.Status, 0) << list.Err;
  const std::vector<std::string> got = Lines(list.Out);
  ASSERT_EQ(got.size(), pictures.size());
  // A listing row holds the name, width and height, two further columns, and the transparent index
  // or "-". flat1 is 1 x (3 + 1) = 1 x 4.
  EXPECT_EQ(got[0], "flat1 1 4 1 1 -");
  EXPECT_EQ(got[1], "flat2 2 5 1 1 7");
  // Row 20 is bigmap because the 20 small pictures were packed first.
  EXPECT_EQ(got[20], "bigmap 560 674 1 6 -");

  // The palette must come back whole as well as the pixels and size.
  for (const auto& [name, picture] : pictures) {
    SCOPED_TRACE(name);
    const std::string out = Path(name + ".out.png");
    const TRun exp = Kv8({"export", Path("out.kv8"), name, out});
    ASSERT_EQ(exp.Status, 0) << exp.Err;
    const TIndexedPng back = ReadIndexedPng(out);
    EXPECT_EQ(back.Width, picture.Width);
    EXPECT_EQ(back.Height, picture.Height);
    EXPECT_EQ(back.Palette, picture.Palette);
    EXPECT_TRUE(back.Pixels == picture.Pixels);
  }
}

// The tool asks the compressor for the shortest coding, which the compressor does not give
// unless asked: a one-colour picture is stored as runs only, not as a fill and copies.
TEST_F(Kv8Tool, PackStoresTheShortestCoding) {
  const TIndexedPng flat = Picture(0, 40, 30);
  ASSERT_EQ(Kv8({"pack", Path("flat.kv8"), "flat=" + Png("flat", flat)}).Status, 0);
  const std::vector<uint8_t> file = ReadWholeFile(Path("flat.kv8"));
  // The file must hold more than the bytes before the first entry, or the stored entry below would
  // be empty.
  ASSERT_GT(file.size(), kKV8FirstEntry);
  const std::vector<uint8_t> stored(file.begin() + kKV8FirstEntry, file.end());
  TKV8LibraryEntry entry;
  entry.Name = "flat";
  entry.Width = 40;
  entry.Height = 30;
  entry.Pixels = flat.Pixels;
  // The same entry coded with MakeKV8Entry's default coding, which the test expects the stored
  // entry to differ from.
  const std::vector<uint8_t> greedy = MakeKV8Entry(entry);
  entry.Coding = TKV8Coding::Shortest;
  EXPECT_EQ(stored, MakeKV8Entry(entry));
  EXPECT_NE(stored, greedy);
  // Offset 24 into the entry is the byte the broken library in a later test overwrites as
  // storedStart - 1.
  EXPECT_EQ(stored[18 + 4 + 2], kSegCompressed | kSegRunsOnly);
}

TEST_F(Kv8Tool, TheTransparentIndexTravelsAsPngTransparency) {
  // A striped 6 x 5 picture, packed twice from one PNG: once with transparent index 50 and once
  // without.
  const TIndexedPng picture = Picture(1, 6, 5);
  ASSERT_EQ(Kv8({"pack", Path("a.kv8"), "clear=" + Png("p", picture) + ":50", "solid=" + Path("p.png")}).Status, 0);
  ASSERT_EQ(Kv8({"export", Path("a.kv8"), "clear", Path("clear.png")}).Status, 0);
  ASSERT_EQ(Kv8({"export", Path("a.kv8"), "solid", Path("solid.png")}).Status, 0);
  // The exported alpha runs from entry 0 through the transparent entry: 51 values, all opaque
  // except entry 50.
  std::vector<uint8_t> alpha(51, 255);
  alpha[50] = 0;
  EXPECT_EQ(ReadIndexedPng(Path("clear.png")).Alpha, alpha);
  EXPECT_TRUE(ReadIndexedPng(Path("solid.png")).Alpha.empty());

  // Packed again without ":T", the exported pictures keep their transparency; ":T" still wins.
  const TRun pack = Kv8({"pack", Path("b.kv8"), "clear=" + Path("clear.png"), "solid=" + Path("solid.png"),
                         "other=" + Path("clear.png") + ":3"});
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  // clear picks up 50 from its PNG transparency, solid stays "-", and other's ":3" overrides the
  // 50 in clear.png.
  EXPECT_EQ(Kv8({"list", Path("b.kv8")}).Out, "clear 6 5 1 1 50\nsolid 6 5 1 1 -\nother 6 5 1 1 3\n");
}

TEST_F(Kv8Tool, ListQuotesNamesThatWouldBlurTheColumns) {
  // One 2 x 2 flat picture is packed under six names, so the names are the only thing that changes
  // between rows.
  const std::string png = Png("p", Picture(0, 2, 2));
  const TRun pack = Kv8({"pack", Path("n.kv8"), "a b=" + png, "x\"y=" + png, " lead=" + png, "plain=" + png,
                         "back\\=" + png, "tab\tx=" + png});
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  // Names with a space, a quote, a leading space, a backslash or a tab are quoted. Quotes and
  // backslashes get a backslash before them and a tab is written as \x09. A plain name is left
  // bare.
  EXPECT_EQ(Kv8({"list", Path("n.kv8")}).Out,
            "\"a b\" 2 2 1 1 -\n"
            "\"x\\\"y\" 2 2 1 1 -\n"
            "\" lead\" 2 2 1 1 -\n"
            "plain 2 2 1 1 -\n"
            "\"back\\\\\" 2 2 1 1 -\n"
            "\"tab\\x09x\" 2 2 1 1 -\n");
}

TEST_F(Kv8Tool, PackRefusesNamesGivenTwiceAndPalettesThatDiffer) {
  // base is a 3 x 3 striped picture with the full 256-entry palette. The copies below change only
  // the palette and the pixels.
  const TIndexedPng base = Picture(1, 3, 3);
  TIndexedPng recoloured = base;
  // Two entries differ, but the expected message names only entry 17, the lower one.
  recoloured.Palette[17] = TPngColour{1, 2, 3};
  recoloured.Palette[40] = TPngColour{4, 5, 6};
  TIndexedPng shorter = base;
  // 60 entries that agree with base. Every pixel uses entry 59, the last one the palette still
  // has.
  shorter.Palette.resize(60);
  shorter.Pixels.assign(9, 59);
  TIndexedPng small = base;
  // 16 entries that agree with base. Every pixel uses entry 15, the last one the palette still
  // has.
  small.Palette.resize(16);
  small.Pixels.assign(9, 15);
  const std::string a = Png("a", base), b = Png("b", recoloured), c = Png("c", shorter), s = Png("s", small);
  // Each case gives the NAME=PICTURE arguments and the exact stderr expected, or "" if the pack
  // should succeed.
  const struct {
    std::vector<std::string> Pictures;
    std::string Err;  // "" when the pack succeeds
  } kCases[] = {
      {{"map=" + a, "MAP=" + c}, "kv8: MAP=" + c + ": the name \"MAP\" is taken by map=" + a + " (names are compared without case)\n"},
      {{"Map=" + a, "other=" + a, "mAp=" + a}, "kv8: mAp=" + a + ": the name \"mAp\" is taken by Map=" + a + " (names are compared without case)\n"},
      {{"one=" + a, "two=" + b}, "kv8: " + b + ": palette entry 17 is 1,2,3 where the first picture (" + a + ") has 17,51,238\n"},
      {{"one=" + s, "two=" + a}, "kv8: " + a + ": palette entry 16 is 16,48,239 where the first picture (" + s + ") has only 16 colours\n"},
      // A shorter palette that agrees as far as it goes, or a longer one that only adds black, is the same palette.
      {{"one=" + a, "two=" + c}, ""},
      {{"one=" + c, "two=" + s}, ""},
  };
  // A failing case must exit with 1 and write no library. out.kv8 is removed after each case so no
  // case sees a file left by another.
  for (const auto& k : kCases) {
    std::vector<std::string> args = {"pack", Path("out.kv8")};
    args.insert(args.end(), k.Pictures.begin(), k.Pictures.end());
    const TRun r = Kv8(args);
    // k.Pictures[1] is streamed so a failure shows which case it came from.
    EXPECT_EQ(r.Err, k.Err) << k.Pictures[1];
    EXPECT_EQ(r.Status, k.Err.empty() ? 0 : 1) << k.Pictures[1];
    EXPECT_EQ(fs::exists(Path("out.kv8")), k.Err.empty()) << k.Pictures[1];
    fs::remove(Path("out.kv8"));
  }
}

TEST_F(Kv8Tool, PicturesComeFromPipesAndFileNamesWithColons) {
  const TIndexedPng picture = Picture(1, 7, 3);
  // The directory "a:b" and the file "odd:png" have colons in their paths that must not be read as
  // a ":T" suffix.
  fs::create_directories(Dir / "a:b");
  WriteIndexedPng(Path("a:b/p.png"), picture);
  WriteIndexedPng(Path("odd:png"), picture);
  const std::vector<uint8_t> bytes = ReadWholeFile(Path("a:b/p.png"));
  // piped reads its PNG from stdin, fed by the first TRunOptions field. Only both and piped have a
  // real ":T" suffix, as the listing confirms.
  const TRun pack = Kv8({"pack", Path("c.kv8"), "piped=/dev/stdin:9", "colon=" + Path("a:b/p.png"),
                         "odd=" + Path("odd:png"), "both=" + Path("a:b/p.png") + ":4"},
                        TRunOptions{std::string(bytes.begin(), bytes.end()), ""});
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  EXPECT_EQ(Kv8({"list", Path("c.kv8")}).Out, "piped 7 3 1 1 9\ncolon 7 3 1 1 -\nodd 7 3 1 1 -\nboth 7 3 1 1 4\n");

  // A library read from a pipe lists and exports too.
  const std::vector<uint8_t> library = ReadWholeFile(Path("c.kv8"));
  const std::string text(library.begin(), library.end());
  // The library bytes themselves are fed on stdin, and /dev/stdin serves as the library's file
  // name.
  EXPECT_EQ(Kv8({"list", "/dev/stdin"}, TRunOptions{text, ""}).Out, "piped 7 3 1 1 9\ncolon 7 3 1 1 -\nodd 7 3 1 1 -\nboth 7 3 1 1 4\n");
  ASSERT_EQ(Kv8({"export", "/dev/stdin", "colon", Path("back.png")}, TRunOptions{text, ""}).Status, 0);
  EXPECT_TRUE(ReadIndexedPng(Path("back.png")).Pixels == picture.Pixels);
}

TEST_F(Kv8Tool, ErrorsAreOneLineNamingTheFileAndTheRealProblem) {
  // 2000 zero bytes make a file the header check must reject.
  std::vector<uint8_t> bad(2000, 0);
  WriteWholeFile(Path("bad.kv8"), bad);
  const std::string ok = Png("ok", Picture(0, 4, 4));
  // A one-picture library named "Map". The cases below export it as "map", so lookup by name
  // ignores case.
  const TRun pack = Kv8({"pack", Path("lib.kv8"), "Map=" + ok});
  ASSERT_EQ(pack.Status, 0) << pack.Err;
  // A library whose one picture has a line code that needs a previous line on its first line.
  std::vector<uint8_t> lib = ReadWholeFile(Path("lib.kv8"));
  // Position 1030 is the entry this test patches. The flags byte at storedStart - 1 is at entry +
  // 24, the same offset the shortest-coding test checks.
  const size_t entry = 1030, storedStart = entry + 18 + 4 + 3;
  lib[entry + 13] = 1;                 // coded
  lib[storedStart - 1] = 8;            // compressed, line coded
  lib[storedStart] = 7;                // code 7 on line 0
  WriteWholeFile(Path("broken.kv8"), lib);
  // Pictures the format cannot hold are refused from their header, before any decoding: these
  // carry no image data at all, so a decoder would fail on that instead.
  WriteWholeFile(Path("tall.png"), RawPng(1, 70000, 4, false));
  // 65280 x 4096 is 267,386,880 bytes, far more than 255 segments of 65280 bytes (16,646,400).
  WriteWholeFile(Path("many.png"), RawPng(65280, 4096, 4, false));
  // One pixel wider than the 65280 the format allows in a row.
  WriteWholeFile(Path("wide.png"), RawPng(65281, 1, 4, false));
  WriteWholeFile(Path("cut.png"), RawPng(16, 16, 4, true));
  std::vector<uint8_t> cut = ReadWholeFile(Path("cut.png"));
  // IEND takes 12 bytes (length, type, CRC), so cutting 20 bytes also cuts into the IDAT chunk.
  cut.resize(cut.size() - 20);
  WriteWholeFile(Path("cut.png"), cut);
  // Transparency PNG can say but a KV8 picture cannot.
  TIndexedPng twoClear = Picture(0, 2, 2);
  // Entries 1 and 3 are both fully transparent, which a KV8 picture cannot hold.
  twoClear.Alpha = {255, 0, 255, 0};
  TIndexedPng halfClear = Picture(0, 2, 2);
  // Entry 1 has alpha 128, neither opaque nor fully transparent.
  halfClear.Alpha = {255, 128};
  const std::string two = Png("two", twoClear), half = Png("half", halfClear);
  // A pixel of an entry the palette does not have (PNG readers let it through).
  std::vector<uint8_t> past = RawPng(3, 2, 4, true);
  const size_t idat = std::string(past.begin(), past.end()).find("IDAT");
  // Two rows of 3 pixels, each starting with filter byte 0. The second row uses index 9 against a
  // 4-colour palette.
  const std::vector<uint8_t> rows = {0, 1, 2, 3, 0, 3, 9, 0};
  uLongf size = compressBound(static_cast<uLong>(rows.size()));
  std::vector<uint8_t> packed(size);
  compress(packed.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
  packed.resize(size);
  // Cuts back to just before the old IDAT chunk's length field, dropping that IDAT and the IEND
  // after it. The two are then appended again with the new rows.
  past.resize(idat - 4);
  AddChunk(past, "IDAT", packed);
  AddChunk(past, "IEND", {});
  WriteWholeFile(Path("past.png"), past);
  fs::create_directories(Dir / "folder");

  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } kCases[] = {
      {{"list", Path("bad.kv8")}, "kv8: " + Path("bad.kv8") + ": ValidateKV8FileHeader: header invalid\n"},
      {{"list", Path("none.kv8")}, "kv8: " + Path("none.kv8") + ": No such file or directory\n"},
      {{"list", Path("folder")}, "kv8: " + Path("folder") + ": Is a directory\n"},
      {{"list", ""}, "kv8: \"\": empty file name\n"},
      {{"export", Path("lib.kv8"), "zz", Path("x.png")}, "kv8: " + Path("lib.kv8") + ": Image \"zz\" does not exist\n"},
      {{"export", Path("broken.kv8"), "map", Path("x.png")}, "kv8: " + Path("broken.kv8") + ": Decode: invalid line code\n"},
      {{"export", Path("lib.kv8"), "map", ""}, "kv8: \"\": empty file name\n"},
      {{"export", Path("lib.kv8"), "map", Path("folder")}, "kv8: " + Path("folder") + ": Is a directory\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("none.png")}, "kv8: " + Path("none.png") + ": No such file or directory\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("folder")}, "kv8: " + Path("folder") + ": Is a directory\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("bad.kv8")}, "kv8: " + Path("bad.kv8") + ": not a PNG file\n"},
      {{"pack", Path("o.kv8"), "a=" + ok + ":300"}, "kv8: a=" + ok + ":300: transparent index must be 0 to 255\n"},
      {{"pack", Path("o.kv8"), "a=" + ok + ":-1"}, "kv8: a=" + ok + ":-1: transparent index must be 0 to 255\n"},
      {{"pack", Path("o.kv8"), "ninechars=" + ok}, "kv8: ninechars=" + ok + ": name longer than 8 characters\n"},
      {{"pack", Path("o.kv8"), "a="}, "kv8: a=: empty file name\n"},
      {{"pack", Path("o.kv8"), "a=:5"}, "kv8: a=:5: empty file name\n"},
      {{"pack", Path("o.kv8"), "=" + ok}, "kv8: =" + ok + ": expected NAME=PICTURE.png[:T]\n"},
      {{"pack", "", "a=" + ok}, "kv8: \"\": empty file name\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("tall.png")},
       "kv8: " + Path("tall.png") + ": picture of 1 x 70000 pixels is too large (at most 65535 x 65535)\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("many.png")},
       "kv8: " + Path("many.png") + ": picture of 65280 x 4096 pixels is too large for a KV8 picture (at most 255 segments of 65280 bytes)\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("wide.png")},
       "kv8: " + Path("wide.png") + ": picture of 65281 x 1 pixels is too wide for a KV8 picture (at most 65280)\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("cut.png")}, "kv8: " + Path("cut.png") + ": the file ends early\n"},
      {{"pack", Path("o.kv8"), "a=" + two},
       "kv8: " + two + ": palette entries 1 and 3 are both transparent; a KV8 picture has one transparent colour\n"},
      {{"pack", Path("o.kv8"), "a=" + Path("past.png")},
       "kv8: " + Path("past.png") + ": palette entry 9 is used but the palette has only 4 colours\n"},
      {{"pack", Path("o.kv8"), "a=" + half},
       "kv8: " + half + ": palette entry 1 is partly transparent; a KV8 picture has one fully transparent colour\n"},
  };
  // Every case must fail with status 1, print exactly one error line, and print nothing on stdout.
  for (const auto& c : kCases) {
    const TRun r = Kv8(c.Args);
    EXPECT_EQ(r.Status, 1) << c.Args[1];
    EXPECT_EQ(r.Err, c.Err) << c.Args[1];
    EXPECT_EQ(r.Out, "") << c.Args[1];
  }
  // None of the failing runs may leave an output file behind, whether a library or an exported
  // PNG.
  EXPECT_FALSE(fs::exists(Path("o.kv8")));
  EXPECT_FALSE(fs::exists(Path("x.png")));
  // A transparent index given with ":T" settles what the file's transparency cannot.
  EXPECT_EQ(Kv8({"pack", Path("o.kv8"), "a=" + two + ":1", "b=" + half + ":0"}).Status, 0);
}

}  // namespace
}  // namespace orv::tooltest
