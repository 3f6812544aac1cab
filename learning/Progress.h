#pragma once
// What the learner knows, kept from one session to the next: for each country and each quiz
// kind a Leitner box. A country answered right when it is due (or never asked) moves up one box
// (at most box 5) and is due for practice again after 1, 2, 4, 8 or 16 days (by the box it was
// in), from the start of that local day; answered right before it is due, it keeps its box and
// due time. One answered wrong goes back to box 1 and is due at once. A country never asked is
// in no box and never due.
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/QuizFacts.h"
#include "learning/LocalTime.h"
#include "maproom/MapTables.h"

namespace orv {

// The two quiz kinds, numbered as the mode buttons number them.
enum class TQuizKind : uint8_t { Find = QuizModeFind, Identify = QuizModeIdentify };

// The quiz kinds as the learner's files name them (the progress file's members, the history's
// "kind"): the one place they are spelt.
struct TQuizKindKey {
  TQuizKind Kind;
  const char* Name;
};
inline constexpr TQuizKindKey kQuizKindKeys[] = {{TQuizKind::Find, "find"}, {TQuizKind::Identify, "identify"}};
const char* QuizKindKey(TQuizKind kind);
// The kind of a key, or none for a key that names no kind.
std::optional<TQuizKind> QuizKindOfKey(std::string_view key);

struct TLeitnerCard {
  uint8_t Box = 0;  // 1..5 once answered; 0: never asked
  TClockTime Due{};

  bool Asked() const { return Box > 0; }
  bool operator==(const TLeitnerCard&) const = default;
};

class TProgress {
 public:
  static constexpr int kTopBox = 5;
  // Days until a country answered right in that box is due again: 1, 2, 4, 8, 16.
  static int DaysAfterRight(int box);

  // One answer to a question about a country (list index 0..38; others are ignored).
  void Record(TQuizKind kind, int country, bool right, TClockTime now);
  TLeitnerCard& Card(TQuizKind kind, int country);
  const TLeitnerCard& Card(TQuizKind kind, int country) const;
  // The countries asked before whose due time has come, in list order.
  std::vector<int> DueCountries(TQuizKind kind, TClockTime now) const;
  // The earliest due time of the countries asked before; none when none was asked.
  std::optional<TClockTime> NextDue(TQuizKind kind) const;

  bool operator==(const TProgress&) const = default;

 private:
  static size_t KindSlot(TQuizKind kind) { return kind == TQuizKind::Identify ? 1 : 0; }
  std::array<std::array<TLeitnerCard, CountryCount>, 2> Cards{};
};

// The progress file's text: a JSON object naming its format and version, with one member per
// quiz kind ("find", "identify") that holds, by the country's built-in name, its box and due
// time.
std::string ProgressText(const TProgress& progress);

struct TProgressReading {
  TProgress Progress;
  // What could not be read, first fault first; empty when the whole text was understood.
  std::vector<std::string> Problems;
};
// Reads a progress file's text as far as it can: a text that is no progress file at all gives
// empty progress and one problem; a country entry that cannot be read is left out, and said; a
// text cut short or broken keeps every entry that was whole before the fault. Values nested
// more than 32 deep end the reading.
TProgressReading ReadProgressText(std::string_view text);

}  // namespace orv
