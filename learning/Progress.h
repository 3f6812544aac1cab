#pragma once
// What the learner knows, kept from one session to the next: for each subject (the countries,
// their capitals, their flags), each country and each quiz kind a Leitner box. A country answered right when it is due (or never asked) moves up one box
// (at most box 5) and is due for practice again after 1, 2, 4, 8 or 16 days (by the box it was
// in), from the start of that local day; answered right before it is due, it keeps its box and
// due time. One answered wrong goes back to box 1 and is due at once. A country never asked is
// in no box and never due.
#include <algorithm>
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

// The quiz kinds, numbered as the quiz modes number them.
enum class TQuizKind : uint8_t { Find = QuizModeFind, Identify = QuizModeIdentify, Listen = QuizModeListen };
inline constexpr int QuizKindCount = 3;
// The kind a quiz mode's answers count for (Find for a mode that is no quiz kind).
constexpr TQuizKind QuizKindOfMode(int mode) {
  return mode == QuizModeIdentify ? TQuizKind::Identify : mode == QuizModeListen ? TQuizKind::Listen : TQuizKind::Find;
}
// The name of a kind in the learner's files (the progress file's members, the history's
// "kind": "find", "identify", "listen"), and back: none for a key that names no kind.
const char* QuizKindKey(TQuizKind kind);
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

  // One answer to a question of the subject about a country (list index 0..38; others are
  // ignored).
  void Record(TSubject subject, TQuizKind kind, int country, bool right, TClockTime now);
  TLeitnerCard& Card(TSubject subject, TQuizKind kind, int country);
  const TLeitnerCard& Card(TSubject subject, TQuizKind kind, int country) const;
  // The countries asked before in the subject whose due time has come, in list order.
  std::vector<int> DueCountries(TSubject subject, TQuizKind kind, TClockTime now) const;
  // The earliest due time of the countries asked before in the subject; none when none was asked.
  std::optional<TClockTime> NextDue(TSubject subject, TQuizKind kind) const;

  // The same for the subject Countries.
  void Record(TQuizKind kind, int country, bool right, TClockTime now) {
    Record(TSubject::Countries, kind, country, right, now);
  }
  TLeitnerCard& Card(TQuizKind kind, int country) { return Card(TSubject::Countries, kind, country); }
  const TLeitnerCard& Card(TQuizKind kind, int country) const { return Card(TSubject::Countries, kind, country); }
  std::vector<int> DueCountries(TQuizKind kind, TClockTime now) const {
    return DueCountries(TSubject::Countries, kind, now);
  }
  std::optional<TClockTime> NextDue(TQuizKind kind) const { return NextDue(TSubject::Countries, kind); }

  bool operator==(const TProgress&) const = default;

 private:
  static size_t KindSlot(TQuizKind kind);
  static size_t SubjectSlot(TSubject subject) { return std::min<size_t>(static_cast<size_t>(subject), 2); }
  std::array<std::array<std::array<TLeitnerCard, CountryCount>, QuizKindCount>, 3> Cards{};
};

// The progress file's text: a JSON object naming its format and version, with one member per
// subject and quiz kind that holds, by the country's built-in name, its box and due time. The
// countries' members are "find" and "identify", as they always were, and "listen"; another
// subject's are named after it ("capitals-find", "flags-identify"). A member other than "find"
// and "identify" is written only once it holds an answer, so that a file without one stays
// readable by earlier versions.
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
