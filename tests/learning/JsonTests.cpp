// The reader and writer of the learner's JSON files.
#include <gtest/gtest.h>

#include <string>

#include "learning/Json.h"

namespace orv {
namespace {

// One input holds every kind of JSON value, nested objects and arrays, and every string escape the
// reader knows.
TEST(Json, ReadsEveryKindOfValue) {
  const TJsonValue v = ParseJson(
      " {\"a\": [1, -2.5, 3e2, 0], \"b\": {\"t\": true, \"f\": false, \"n\": null},"
      " \"s\": \"q\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\ud83d\\ude00\", \"e\": {}, \"z\": []}\n");
  ASSERT_TRUE(v.IsObject());
  const TJsonValue* a = v.Find("a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->Array.size(), 4u);
  EXPECT_EQ(a->Array[0].Number, 1);
  EXPECT_EQ(a->Array[1].Number, -2.5);
  // An exponent is applied while reading, so 3e2 arrives as the number 300.
  EXPECT_EQ(a->Array[2].Number, 300);
  EXPECT_TRUE(a->Array[0].IsInteger());
  EXPECT_FALSE(a->Array[1].IsInteger());
  const TJsonValue* b = v.Find("b");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Find("t")->Kind, TJsonValue::TKind::Bool);
  EXPECT_TRUE(b->Find("t")->Bool);
  EXPECT_FALSE(b->Find("f")->Bool);
  EXPECT_EQ(b->Find("n")->Kind, TJsonValue::TKind::Null);
  EXPECT_EQ(v.Find("s")->String, "q\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_TRUE(v.Find("e")->IsObject());
  EXPECT_TRUE(v.Find("e")->Object.empty());
  EXPECT_EQ(v.Find("z")->Kind, TJsonValue::TKind::Array);
  EXPECT_EQ(v.Find("missing"), nullptr);
  // Find on a value that is not an object returns null rather than throwing.
  EXPECT_EQ(a->Find("a"), nullptr) << "an array has no members";
}

// Each case pairs a bad text with the byte offset its error must name; for "{\"a\":1,}" that is
// byte 7, the closing brace after the trailing comma.
TEST(Json, RefusesWhatIsNotOneJsonValueAndSaysWhere) {
  const struct {
    const char* Text;
    size_t At;
  } kCases[] = {
      {"", 0},
      {"   ", 3},
      {"{", 1},
      {"{\"a\" 1}", 5},
      {"{\"a\":1,}", 7},
      {"{a:1}", 1},
      {"[1 2]", 3},
      {"[1,]", 3},
      {"01", 1},
      {"1.", 2},
      {".5", 0},
      {"-", 1},
      {"1e", 2},
      {"1e999", 5},
      {"tru", 0},
      {"nul", 0},
      {"\"abc", 4},
      {"\"a\nb\"", 3},
      {"\"\\x\"", 3},
      {"\"\\u12g4\"", 6},
      {"\"\\ud800\"", 7},
      {"\"\\udc00\"", 7},
      {"\"\\ud800\\u0041\"", 13},
      {"{} {}", 3},
      {"[1] x", 4},
  };
  for (const auto& c : kCases) {
    try {
      ParseJson(c.Text);
      ADD_FAILURE() << "accepted: " << c.Text;
    } catch (const JsonException& e) {
      // Only "at byte N" must appear in the message, so the wording around it may change.
      EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(c.At)), std::string::npos)
          << c.Text << " -> " << e.what();
    }
  }
}

// Thirty-three nested brackets are accepted and thirty-four refused.
TEST(Json, RefusesNestingDeeperThanThirtyTwoLevels) {
  const std::string ok = std::string(33, '[') + std::string(33, ']');
  EXPECT_NO_THROW(ParseJson(ok));
  const std::string deep = std::string(34, '[') + std::string(34, ']');
  EXPECT_THROW(ParseJson(deep), JsonException);
  // Far too deep for the stack, if the reader recursed without a limit.
  EXPECT_THROW(ParseJson(std::string(1000000, '[')), JsonException);
}

// The expected text shows the writer's layout: two-space indent, members in the order they were
// added, an empty object as {}, and a final newline.
TEST(Json, WritesTextThatReadsBackTheSame) {
  TJsonValue root = TJsonValue::MakeObject();
  root.Add("name", TJsonValue::MakeString("Bosnia \"and\"\\ Herzegovina\n\x01\xC3\xA9"));
  root.Add("count", TJsonValue::MakeNumber(12));
  root.Add("ratio", TJsonValue::MakeNumber(0.1));
  root.Add("big", TJsonValue::MakeNumber(-12345678901.0));
  // Add returns a reference to the stored child, so inner is filled after it is placed in root.
  TJsonValue& inner = root.Add("inner", TJsonValue::MakeObject());
  inner.Add("empty", TJsonValue::MakeObject());
  const std::string text = WriteJson(root);
  EXPECT_EQ(text,
            "{\n"
            "  \"name\": \"Bosnia \\\"and\\\"\\\\ Herzegovina\\n\\u0001\xC3\xA9\",\n"
            "  \"count\": 12,\n"
            "  \"ratio\": 0.1,\n"
            "  \"big\": -12345678901,\n"
            "  \"inner\": {\n"
            "    \"empty\": {}\n"
            "  }\n"
            "}\n");
  const TJsonValue back = ParseJson(text);
  EXPECT_EQ(back.Find("name")->String, root.Find("name")->String);
  EXPECT_EQ(back.Find("ratio")->Number, 0.1);
  EXPECT_EQ(back.Find("big")->Number, -12345678901.0);
  EXPECT_FALSE(back.Find("big")->IsInteger()) << "outside the int range";
}

}  // namespace
}  // namespace orv
