#pragma once
// A reader and writer for the small JSON files the program keeps for the learner: objects,
// arrays, strings, numbers, true, false and null. The reader takes exactly one JSON value
// (blanks around it allowed) and throws JsonException, with the byte offset of the fault, on
// anything else; nesting deeper than 32 levels is refused, so that no input can exhaust the
// stack. Numbers are read and written without regard to the C locale.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class JsonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TJsonMember;

struct TJsonValue {
  enum class TKind { Null, Bool, Number, String, Array, Object };

  TKind Kind = TKind::Null;
  bool Bool = false;
  double Number = 0;
  std::string String;
  std::vector<TJsonValue> Array;
  // Members in file order.
  std::vector<TJsonMember> Object;

  static TJsonValue MakeNumber(double number);
  static TJsonValue MakeString(std::string text);
  static TJsonValue MakeObject();

  bool IsObject() const { return Kind == TKind::Object; }
  // The first member of that name, or nullptr (also when this is no object).
  const TJsonValue* Find(std::string_view name) const;
  // Appends a member (objects only).
  TJsonValue& Add(std::string name, TJsonValue value);
  // True when this is a number without a fraction that fits in an int.
  bool IsInteger() const;
};

struct TJsonMember {
  std::string Name;
  TJsonValue Value;
};

TJsonValue ParseJson(std::string_view text);
// The value as JSON text, two blanks of indentation a level, ending in a line break.
std::string WriteJson(const TJsonValue& value);

}  // namespace orv
