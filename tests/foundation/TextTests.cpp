/*
 * Tests the text helpers: splitting a token off a line, strict integer parsing, reading a
 * rectangle from text, reading filtered lines from a stream, looking up resource texts,
 * printf-like formatting and half-open rectangle geometry. Each case table is checked one row at a
 * time, with the input streamed into the failure message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/Exceptions.h"
#include "foundation/ResText.h"
#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "tests/support/FailureOf.h"

namespace orv {
namespace {

using test::FailureOf;

// Only a space ends a token: a tab stays inside it and quotes do not group words. Blanks after the
// token are dropped from the rest, and a leading space gives an empty token.
TEST(NextToken, SplitsOnBlanksOnly) {
  struct Case {
    std::string text, token, rest;
  } cases[] = {
      {"WORD   rest of it", "WORD", "rest of it"},
      {"one", "one", ""},
      {" lead", "", "lead"},
      {"a\tb c", "a\tb", "c"},
      {"\"quoted text\" x", "\"quoted", "text\" x"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    // The token starts as "junk", so each case also shows it is overwritten, even with an empty
    // result.
    std::string text = c.text, token = "junk";
    NextToken(text, token);
    EXPECT_EQ(token, c.token) << c.text;
    EXPECT_EQ(text, c.rest) << c.text;
  }
}

// The rest of the line is cut to 255 characters. SkipLeadingBlanks drops spaces only, so the tab
// stays.
TEST(NextToken, KeepsAtMost255CharactersAfterTheBlank) {
  std::string text = "X " + std::string(300, 'y');
  std::string token;
  NextToken(text, token);
  EXPECT_EQ(token, "X");
  EXPECT_EQ(text, std::string(255, 'y'));
  EXPECT_EQ(SkipLeadingBlanks("  \ta "), "\ta ");
}

// "$" and "x"/"0x" (either case) mark hex. Any value outside int32 is refused, so "$80000000"
// fails even though it fits 32 bits. Surrounding blanks, a lone prefix and trailing junk also
// fail.
TEST(StrToInt, AcceptsSignDecimalAndHexOnly) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  } cases[] = {
      {"0", true, 0},           {"42", true, 42},
      {"-17", true, -17},       {"+5", true, 5},
      {"$10", true, 16},        {"x1f", true, 31},
      {"X1F", true, 31},        {"0x7fffffff", true, 2147483647},
      {"0XA", true, 10},        {"-$10", true, -16},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0}, {"-2147483649", false, 0},
      {"$80000000", false, 0},  {"99999999999999999999", false, 0},
      {"", false, 0},           {"-", false, 0},
      {"$", false, 0},          {"0x", false, 0},
      {" 1", false, 0},         {"1 ", false, 0},
      {"12a", false, 0},        {"1.5", false, 0},
      {"--1", false, 0},        {"ten", false, 0},
  };
  for (const Case& c : cases) {
    int32_t value = 0;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // StrToInt throws where TryStrToInt would return false, and the message quotes the text.
  EXPECT_EQ(FailureOf<ConvertException>([] { StrToInt("12a"); }), "'12a' is not a valid integer value");
}

// The third and fourth numbers are width and height: 10 20 30 40 gives right 10+30=40 and bottom
// 20+40=60. The text after the four numbers is kept.
TEST(ExtractRect, ReadsFourNumbersAndKeepsTheRest) {
  std::string text = "10 20 30 40 tail end";
  Rect r;
  ExtractRect(text, r);
  EXPECT_EQ(r, (Rect{10, 20, 40, 60}));
  EXPECT_EQ(text, "tail end");

  text = "$10 0 1 1";
  ExtractRect(text, r);
  EXPECT_EQ(r, (Rect{16, 0, 17, 1}));
}

// Negative sizes, missing or malformed numbers and sums past int32 all fail: 2147483647+1
// overflows the right edge, $7FFFFFF0+$10 the bottom.
TEST(ExtractRect, RejectsBadRectangles) {
  for (const char* bad : {"10 20 -30 40", "10 20 30 -1", "10 20 30", "a 1 2 3", "1 2 3 4x", "", "2147483647 0 1 1",
                          "0 $7FFFFFF0 1 $10"}) {
    std::string text = bad;
    Rect r;
    EXPECT_EQ(FailureOf<IxoException>([&] { ExtractRect(text, r); }), "ExtractBounds: invalid rectangle") << bad;
  }
}

TEST(ReadStreamLine, FiltersBytesAndDropsAnUnfinishedLine) {
  // A tab turns into a space and CR is dropped. Bytes below 32 and 0x7f..0x9f are dropped, while
  // 0xa0..0xff are kept.
  const std::string bytes = std::string("A\tB\r\n") + "\x01x\x7f\x80\x9fy\xa0\xff\n" + "last";
  TMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::string line;
  ReadStreamLine(stream, line);
  EXPECT_EQ(line, "A B");
  ReadStreamLine(stream, line);
  EXPECT_EQ(line, "xy\xa0\xff");
  // The last line has no newline, so reading it throws and the line keeps its previous value.
  line = "unchanged";
  EXPECT_THROW(ReadStreamLine(stream, line), AbortException);
  EXPECT_EQ(line, "unchanged");
}

// Bytes past 255 are discarded up to the newline, so the next read starts at the next line.
TEST(ReadStreamLine, CutsLongLinesTo255Bytes) {
  const std::string bytes = std::string(300, 'z') + "\nnext\n";
  TMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::string line;
  ReadStreamLine(stream, line);
  EXPECT_EQ(line, std::string(255, 'z'));
  ReadStreamLine(stream, line);
  EXPECT_EQ(line, "next");
}

TEST(ResText, HoldsEveryUserTextExactly) {
  EXPECT_EQ(GetResText(1024), "\"This game\" cannot be played on a monochrome display.'");
  EXPECT_EQ(GetResText(1346), "Caught an attempt to run an unknown script called \"%s\" (sender = \"%s\")");
  EXPECT_EQ(GetResText(1600),
            "Explore the map with your mouse, or click country names in the list.\n"
            "Click \"Find countries\" or \"Identify countries\" to start a quiz.");
  EXPECT_EQ(GetResText(1604), "Sorry - you clicked %s instead of %s.");
  EXPECT_EQ(GetResText(1608), "You have finished the Identify Countries quiz.");
  // An unknown number gives an empty string.
  EXPECT_EQ(GetResText(9999), "");
  for (int n : {1024, 1025, 1345, 1346, 1349, 1350, 1353, 1600, 1601, 1602, 1603, 1604, 1605, 1606,
                     1607, 1608}) {
    EXPECT_FALSE(GetResText(static_cast<uint16_t>(n)).empty()) << n;
    EXPECT_LE(GetResText(static_cast<uint16_t>(n)).size(), 255u) << n;
  }
}

// %d and %s take the arguments in order. A placeholder with no argument becomes empty, %% becomes
// %, and an unknown % code is copied as is.
TEST(Format, FillsPlaceholdersInOrder) {
  EXPECT_EQ(Format(GetResText(kResFindQuestion), 3, "France"), "3. Click France on the map.");
  EXPECT_EQ(Format("%s (GoRoom.A%d)", "boom", 2), "boom (GoRoom.A2)");
  EXPECT_EQ(Format("100%% %s %d", "x"), "100% x ");
  EXPECT_EQ(Format("%q"), "%q");
}

TEST(Geometry, HelpersKeepHalfOpenRectangles) {
  // Width is right minus left, so it is negative when right is smaller.
  EXPECT_EQ(RectWidth(Rect{5, 0, 2, 0}), -3);
  EXPECT_EQ(RectAdd(Rect{1, 2, 3, 4}, Point{10, 20}), (Rect{11, 22, 13, 24}));
  EXPECT_EQ(RectAtPoint(Rect{1, 2, 4, 6}, Point{0, 0}), (Rect{0, 0, 3, 4}));
  Rect r{1, 2, 4, 6};
  MoveRectTo(r, 10, 10);
  EXPECT_EQ(r, (Rect{10, 10, 13, 14}));
  EXPECT_EQ(PointSub(Point{5, 5}, Point{2, 7}), (Point{3, -2}));
  Rect out{9, 9, 9, 9};
  // Rectangles are half-open, so edges that only touch do not meet. The output is then cleared to
  // an empty Rect and the call returns false.
  EXPECT_FALSE(IntersectRect(out, Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}));  // touching edges
  EXPECT_EQ(out, Rect{});
  EXPECT_TRUE(IntersectRect(out, Rect{0, 0, 10, 10}, Rect{5, -5, 20, 5}));
  EXPECT_EQ(out, (Rect{5, 0, 10, 5}));
  EXPECT_TRUE(PtInRect(Rect{0, 0, 2, 2}, Point{1, 1}));
  // The right edge lies outside, so x=2 is not in a rectangle whose right is 2.
  EXPECT_FALSE(PtInRect(Rect{0, 0, 2, 2}, Point{2, 1}));
}

}  // namespace
}  // namespace orv
