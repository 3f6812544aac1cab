#pragma once
// The facts the quiz, the map room and the world share: the quiz modes, how many countries the
// list holds, how its list indexes map onto the map's nations, and the size of the map. The
// room engine sits below both the map room and the program, so they live here, once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orv {

// The quiz modes; the numbers are the radio buttons' tags and what "SET_MODE" carries.
enum TQuizMode : uint8_t {
  QuizModeExplore = 0,
  QuizModeFind = 1,
  QuizModeIdentify = 2,
  // Listen and find: the country's name is spoken, not written, and found on the map. The map
  // plays it as Find and is never told this number.
  QuizModeListen = 3,
};
// The modes the map knows (what "SET_MODE" carries).
constexpr bool IsQuizMode(int mode) { return mode >= QuizModeExplore && mode <= QuizModeIdentify; }
// The map's mode for a quiz mode.
constexpr int MapModeOf(int mode) { return mode == QuizModeListen ? QuizModeFind : mode; }

// What the quiz asks about a country: the country itself on the map, its capital or its flag.
// Countries is the program's first and default subject.
enum class TSubject : uint8_t { Countries, Capitals, Flags };
inline constexpr TSubject kSubjects[] = {TSubject::Countries, TSubject::Capitals, TSubject::Flags};

// The subject's name in files and settings: "countries", "capitals", "flags".
constexpr const char* SubjectKey(TSubject subject) {
  switch (subject) {
    case TSubject::Capitals: return "capitals";
    case TSubject::Flags: return "flags";
    case TSubject::Countries: break;
  }
  return "countries";
}
// The subject of a key, or none for a text that names none.
constexpr std::optional<TSubject> SubjectOfKey(std::string_view key) {
  for (const TSubject subject : kSubjects)
    if (key == SubjectKey(subject)) return subject;
  return std::nullopt;
}

// Countries of the list (list indexes 0..38).
constexpr int CountryCount = 39;
// Map nations 0..41; 9, 13 and 32 are second parts of 8, 12 and 31 and have no list index.
constexpr int NationCount = 42;

// The map picture, in pixels; also the default extent of a room.
constexpr int MapPictureWidth = 560;
constexpr int MapPictureHeight = 674;

// List index -> nation: each test is made on the value after the previous step.
constexpr int NationOfListIndex(int listIndex) {
  int n = listIndex;
  if (n > 8) n += 1;
  if (n > 12) n += 1;
  if (n >= 32) n += 1;
  return n;
}

// Nation -> list index; a second part maps to its country (9 -> 8, 13 -> 11, 32 -> 29).
constexpr int ListIndexOfNation(int nation) {
  int n = nation;
  if (n >= 32) n -= 1;
  if (n > 12) n -= 1;
  if (n > 8) n -= 1;
  return n;
}

// ListIndexOfNation as a table, by nation.
constexpr std::array<uint8_t, NationCount> MakeNationListIndex() {
  std::array<uint8_t, NationCount> table{};
  for (int n = 0; n < NationCount; ++n) table[static_cast<std::size_t>(n)] = static_cast<uint8_t>(ListIndexOfNation(n));
  return table;
}
inline constexpr std::array<uint8_t, NationCount> NationListIndex = MakeNationListIndex();

}  // namespace orv
