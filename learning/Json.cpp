/*
 * Parses JSON text into TJsonValue trees and writes such trees back as text. A TJsonReader makes
 * one pass over a string_view, keeping a single byte offset, Pos. It goes down recursively through
 * ReadValue, ReadObject and ReadArray, carrying a depth count, and throws JsonException at the
 * first fault. ParseJson builds a fresh reader for each call. WriteJson renders a tree through
 * WriteValue, which uses WriteString for escapes and WriteNumber, built on to_chars, for numbers.
 */
#include "learning/Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orv {

namespace {

// The document is read at depth 0 and each element one deeper, so any value at depth 33 fails;
// this keeps the recursion, and with it the stack, bounded whatever the input.
constexpr int kMaxDepth = 32;

class TJsonReader {
 public:
  explicit TJsonReader(std::string_view text) : Text(text) {}

  // Only blanks may follow the one value: "1 2" fails with "text after the end of the value" at
  // byte 2.
  TJsonValue ReadDocument() {
    TJsonValue value = ReadValue(0);
    SkipBlanks();
    if (Pos != Text.size()) Fail("text after the end of the value");
    return value;
  }

 private:
  // The offset is wherever Pos stands when the fault is found, which for escapes and numbers is
  // already past the bytes taken.
  [[noreturn]] void Fail(const std::string& problem) const {
    throw JsonException("JSON: " + problem + " at byte " + std::to_string(Pos));
  }
  void SkipBlanks() {
    while (Pos < Text.size() && (Text[Pos] == ' ' || Text[Pos] == '\t' || Text[Pos] == '\n' || Text[Pos] == '\r'))
      ++Pos;
  }
  // Pos never passes Text.size(), so substr does not throw; a tail shorter than the word simply
  // compares unequal.
  bool TakeWord(std::string_view word) {
    if (Text.substr(Pos, word.size()) != word) return false;
    Pos += word.size();
    return true;
  }

  // The first byte picks the kind of value. The containers pass depth on so that their elements
  // are checked one level deeper.
  TJsonValue ReadValue(int depth) {
    if (depth > kMaxDepth) Fail("values nested too deeply");
    SkipBlanks();
    if (Pos >= Text.size()) Fail("missing value");
    TJsonValue value;
    const char c = Text[Pos];
    if (c == '{') {
      ReadObject(value, depth);
    } else if (c == '[') {
      ReadArray(value, depth);
    } else if (c == '"') {
      value.Kind = TJsonValue::TKind::String;
      value.String = ReadString();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      value.Kind = TJsonValue::TKind::Number;
      value.Number = ReadNumber();
    } else if (TakeWord("true")) {
      value.Kind = TJsonValue::TKind::Bool;
      value.Bool = true;
    } else if (TakeWord("false")) {
      // Bool already defaults to false, so only the kind is set.
      value.Kind = TJsonValue::TKind::Bool;
    } else if (!TakeWord("null")) {
      Fail("unexpected character");
    }
    return value;
  }

  // The elements of an object or an array up to its closing character, separated by commas.
  template <class F>
  void ReadElements(char close, F readElement) {
    // The caller leaves Pos on the opening bracket. An empty container is closed at once, without
    // calling readElement.
    ++Pos;  // the opening bracket
    SkipBlanks();
    if (Pos < Text.size() && Text[Pos] == close) {
      ++Pos;
      return;
    }
    for (;;) {
      readElement();
      SkipBlanks();
      // After a comma another element is required: "[1,]" fails in ReadValue with "unexpected
      // character", and an object with a trailing comma fails with "member name expected".
      if (Pos < Text.size() && Text[Pos] == ',') {
        ++Pos;
        continue;
      }
      if (Pos < Text.size() && Text[Pos] == close) {
        ++Pos;
        return;
      }
      Fail(close == '}' ? "',' or '}' expected" : "',' or ']' expected");
    }
  }

  void ReadObject(TJsonValue& value, int depth) {
    value.Kind = TJsonValue::TKind::Object;
    // Members are appended in file order and duplicates are kept; Find later returns the first of
    // a name.
    ReadElements('}', [&] {
      SkipBlanks();
      if (Pos >= Text.size() || Text[Pos] != '"') Fail("member name expected");
      std::string name = ReadString();
      SkipBlanks();
      if (Pos >= Text.size() || Text[Pos] != ':') Fail("':' expected");
      ++Pos;
      value.Object.push_back(TJsonMember{std::move(name), ReadValue(depth + 1)});
    });
  }

  void ReadArray(TJsonValue& value, int depth) {
    value.Kind = TJsonValue::TKind::Array;
    ReadElements(']', [&] { value.Array.push_back(ReadValue(depth + 1)); });
  }

  // Pos never exceeds Text.size(), so the subtraction cannot wrap. For example, "00e9" gives 0xE9.
  unsigned ReadHex4() {
    if (Text.size() - Pos < 4) Fail("short \\u escape");
    unsigned code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = Text[Pos++];
      code <<= 4;
      if (h >= '0' && h <= '9')
        code |= static_cast<unsigned>(h - '0');
      else if (h >= 'a' && h <= 'f')
        code |= static_cast<unsigned>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F')
        code |= static_cast<unsigned>(h - 'A' + 10);
      else
        Fail("bad \\u escape");
    }
    return code;
  }

  // Encodes a code point of at most 0x10FFFF. For example, 0xE9 takes the two-byte branch: 0xC0|3
  // gives 0xC3, and 0x80|0x29 gives 0xA9.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  std::string ReadString() {
    ++Pos;  // the opening quote
    std::string out;
    for (;;) {
      if (Pos >= Text.size()) Fail("unterminated string");
      // Bytes from 0x20 upward are copied as they stand; only bytes below 0x20 are refused.
      const unsigned char c = static_cast<unsigned char>(Text[Pos++]);
      if (c == '"') return out;
      if (c < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (Pos >= Text.size()) Fail("unterminated string");
      const char e = Text[Pos++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = ReadHex4();
          if (code >= 0xD800 && code < 0xDC00) {
            // A high surrogate must be followed by its low half.
            if (!TakeWord("\\u")) Fail("lone surrogate");
            const unsigned low = ReadHex4();
            if (low < 0xDC00 || low >= 0xE000) Fail("lone surrogate");
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          } else if (code >= 0xDC00 && code < 0xE000) {
            Fail("lone surrogate");
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          Fail("unknown escape");
      }
    }
  }

  double ReadNumber() {
    // The JSON number grammar first (from_chars alone would take "01", ".5" or "1."), then the
    // conversion.
    const size_t start = Pos;
    if (Text[Pos] == '-') ++Pos;
    auto digits = [this] {
      const size_t from = Pos;
      while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9') ++Pos;
      return Pos - from;
    };
    // A leading zero takes no further digits: for the document "01", the number ends after the 0,
    // and ReadDocument then fails at byte 1.
    if (Pos < Text.size() && Text[Pos] == '0') {
      ++Pos;
    } else if (digits() == 0) {
      Fail("digit expected");
    }
    if (Pos < Text.size() && Text[Pos] == '.') {
      ++Pos;
      if (digits() == 0) Fail("digit expected");
    }
    if (Pos < Text.size() && (Text[Pos] == 'e' || Text[Pos] == 'E')) {
      ++Pos;
      if (Pos < Text.size() && (Text[Pos] == '+' || Text[Pos] == '-')) ++Pos;
      if (digits() == 0) Fail("digit expected");
    }
    double number = 0;
    const auto [end, error] = std::from_chars(Text.data() + start, Text.data() + Pos, number);
    // from_chars reports result_out_of_range for text such as "1e999". The end check makes sure
    // every byte that passed the grammar was converted.
    if (error != std::errc() || end != Text.data() + Pos) Fail("number out of range");
    return number;
  }

  std::string_view Text;
  size_t Pos = 0;
};

void WriteString(std::string& out, const std::string& text) {
  out += '"';
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  out += '"';
}

void WriteNumber(std::string& out, double number) {
  // JSON has no NaN or infinity, so these are written as null and read back as Null, not as
  // Number.
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  char buffer[32];
  // to_chars with no format gives the shortest text that reads back as the same double, and a
  // shortest double fits in 32 bytes.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  out.append(buffer, result.ptr);
}

// Nested values are written at indent + 2, and empty containers stay on one line. For example,
// {"a":[1]} comes out as {, then  "a": [, then    1, then  ], then }, each on its own line.
void WriteValue(std::string& out, const TJsonValue& value, int indent) {
  const std::string inner(static_cast<size_t>(indent + 2), ' ');
  const std::string outer(static_cast<size_t>(indent), ' ');
  switch (value.Kind) {
    case TJsonValue::TKind::Null:
      out += "null";
      break;
    case TJsonValue::TKind::Bool:
      out += value.Bool ? "true" : "false";
      break;
    case TJsonValue::TKind::Number:
      WriteNumber(out, value.Number);
      break;
    case TJsonValue::TKind::String:
      WriteString(out, value.String);
      break;
    case TJsonValue::TKind::Array:
      if (value.Array.empty()) {
        out += "[]";
        break;
      }
      out += "[\n";
      for (size_t i = 0; i < value.Array.size(); ++i) {
        out += inner;
        WriteValue(out, value.Array[i], indent + 2);
        out += i + 1 < value.Array.size() ? ",\n" : "\n";
      }
      out += outer + "]";
      break;
    case TJsonValue::TKind::Object:
      if (value.Object.empty()) {
        out += "{}";
        break;
      }
      out += "{\n";
      for (size_t i = 0; i < value.Object.size(); ++i) {
        out += inner;
        WriteString(out, value.Object[i].Name);
        out += ": ";
        WriteValue(out, value.Object[i].Value, indent + 2);
        out += i + 1 < value.Object.size() ? ",\n" : "\n";
      }
      out += outer + "}";
      break;
  }
}

}  // namespace

TJsonValue TJsonValue::MakeNumber(double number) {
  TJsonValue value;
  value.Kind = TKind::Number;
  value.Number = number;
  return value;
}

TJsonValue TJsonValue::MakeString(std::string text) {
  TJsonValue value;
  value.Kind = TKind::String;
  value.String = std::move(text);
  return value;
}

TJsonValue TJsonValue::MakeObject() {
  TJsonValue value;
  value.Kind = TKind::Object;
  return value;
}

// A linear search that returns the first member of the name; a pointer into Object stays valid
// only until Object grows.
const TJsonValue* TJsonValue::Find(std::string_view name) const {
  if (Kind != TKind::Object) return nullptr;
  for (const TJsonMember& member : Object)
    if (member.Name == name) return &member.Value;
  return nullptr;
}

// Kind is neither checked nor set here, so the value must already be an object (for example from
// MakeObject) or Find will not see the member. The reference returned is invalidated by the next
// Add.
TJsonValue& TJsonValue::Add(std::string name, TJsonValue value) {
  Object.push_back(TJsonMember{std::move(name), std::move(value)});
  return Object.back().Value;
}

// 4.0 counts as an integer, but 2147483648 does not; for NaN, trunc(NaN) == NaN is false, so it
// does not either.
bool TJsonValue::IsInteger() const {
  return Kind == TKind::Number && std::trunc(Number) == Number &&
         Number >= static_cast<double>(std::numeric_limits<int>::min()) &&
         Number <= static_cast<double>(std::numeric_limits<int>::max());
}

TJsonValue ParseJson(std::string_view text) { return TJsonReader(text).ReadDocument(); }

std::string WriteJson(const TJsonValue& value) {
  std::string out;
  WriteValue(out, value, 0);
  out += '\n';
  return out;
}

}  // namespace orv
