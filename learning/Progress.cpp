#include "learning/Progress.h"

#include <algorithm>

#include "learning/Json.h"

namespace orv {

namespace {

constexpr const char* kFormatName = "Orvanto learning progress";
constexpr int kVersion = 1;

struct TKindName {
  TQuizKind Kind;
  const char* Name;
};
constexpr TKindName kKindNames[] = {{TQuizKind::Find, "find"}, {TQuizKind::Identify, "identify"}};

int CountryByName(std::string_view name) {
  for (int i = 0; i < CountryCount; ++i)
    if (name == CountryNames[i]) return i;
  return -1;
}

// One country's entry; false (and a problem) when it cannot be read.
bool ReadCard(const std::string& kindName, const std::string& country, const TJsonValue& entry, TLeitnerCard& card,
              std::vector<std::string>& problems) {
  const std::string where = kindName + " \"" + country + "\": ";
  const TJsonValue* box = entry.Find("box");
  const TJsonValue* due = entry.Find("due");
  if (!entry.IsObject() || !box || !due || entry.Object.size() != 2) {
    problems.push_back(where + "an entry needs a box and a due time, and nothing else");
    return false;
  }
  if (!box->IsInteger() || box->Number < 1 || box->Number > TProgress::kTopBox) {
    problems.push_back(where + "the box is not a whole number from 1 to 5");
    return false;
  }
  TClockTime dueTime;
  if (due->Kind != TJsonValue::TKind::String || !ParseTimeText(due->String, dueTime)) {
    problems.push_back(where + "the due time is not a date and time");
    return false;
  }
  card.Box = static_cast<uint8_t>(box->Number);
  card.Due = dueTime;
  return true;
}

}  // namespace

int TProgress::DaysAfterRight(int box) { return 1 << (std::clamp(box, 1, kTopBox) - 1); }

void TProgress::Record(TQuizKind kind, int country, bool right, TClockTime now) {
  if (country < 0 || country >= CountryCount) return;
  TLeitnerCard& card = Card(kind, country);
  if (!right) {
    card.Box = 1;
    // Whole seconds, as the file keeps it.
    card.Due = std::chrono::floor<std::chrono::seconds>(now);
    return;
  }
  const int from = card.Asked() ? card.Box : 1;
  card.Box = static_cast<uint8_t>(std::min(from + 1, kTopBox));
  card.Due = LocalDayStart(now, DaysAfterRight(from));
}

TLeitnerCard& TProgress::Card(TQuizKind kind, int country) {
  return Cards[KindSlot(kind)][static_cast<size_t>(std::clamp(country, 0, CountryCount - 1))];
}

const TLeitnerCard& TProgress::Card(TQuizKind kind, int country) const {
  return Cards[KindSlot(kind)][static_cast<size_t>(std::clamp(country, 0, CountryCount - 1))];
}

std::vector<int> TProgress::DueCountries(TQuizKind kind, TClockTime now) const {
  std::vector<int> due;
  for (int i = 0; i < CountryCount; ++i) {
    const TLeitnerCard& card = Card(kind, i);
    if (card.Asked() && card.Due <= now) due.push_back(i);
  }
  return due;
}

std::optional<TClockTime> TProgress::NextDue(TQuizKind kind) const {
  std::optional<TClockTime> next;
  for (int i = 0; i < CountryCount; ++i) {
    const TLeitnerCard& card = Card(kind, i);
    if (card.Asked() && (!next || card.Due < *next)) next = card.Due;
  }
  return next;
}

std::string ProgressText(const TProgress& progress) {
  TJsonValue root = TJsonValue::MakeObject();
  root.Add("format", TJsonValue::MakeString(kFormatName));
  root.Add("version", TJsonValue::MakeNumber(kVersion));
  for (const TKindName& kind : kKindNames) {
    TJsonValue& cards = root.Add(kind.Name, TJsonValue::MakeObject());
    for (int i = 0; i < CountryCount; ++i) {
      const TLeitnerCard& card = progress.Card(kind.Kind, i);
      if (!card.Asked()) continue;
      TJsonValue& entry = cards.Add(CountryNames[i], TJsonValue::MakeObject());
      entry.Add("box", TJsonValue::MakeNumber(card.Box));
      entry.Add("due", TJsonValue::MakeString(TimeText(card.Due)));
    }
  }
  return WriteJson(root);
}

TProgressReading ReadProgressText(std::string_view text) {
  TProgressReading reading;
  TJsonValue root;
  try {
    root = ParseJson(text);
  } catch (const JsonException& e) {
    reading.Problems.push_back(e.what());
    return reading;
  }
  const TJsonValue* format = root.Find("format");
  const TJsonValue* version = root.Find("version");
  if (!format || format->Kind != TJsonValue::TKind::String || format->String != kFormatName) {
    reading.Problems.push_back("not a progress file of this program");
    return reading;
  }
  if (!version || !version->IsInteger() || version->Number != kVersion) {
    reading.Problems.push_back("a progress file of another version");
    return reading;
  }
  std::vector<std::string> kindsSeen;
  for (const auto& [name, value] : root.Object) {
    if (name == "format" || name == "version") continue;
    const TKindName* kind = nullptr;
    for (const TKindName& k : kKindNames)
      if (name == k.Name) kind = &k;
    if (!kind || !value.IsObject() || std::count(kindsSeen.begin(), kindsSeen.end(), name) > 0) {
      reading.Problems.push_back("\"" + name + "\": not a quiz kind of this program, or named twice");
      continue;
    }
    kindsSeen.push_back(name);
    std::array<bool, CountryCount> seen{};
    for (const auto& [country, entry] : value.Object) {
      const int index = CountryByName(country);
      if (index < 0 || seen[static_cast<size_t>(index)]) {
        reading.Problems.push_back(name + " \"" + country + "\": " +
                                   (index < 0 ? "not a country of the list" : "named twice"));
        continue;
      }
      seen[static_cast<size_t>(index)] = true;
      ReadCard(name, country, entry, reading.Progress.Card(kind->Kind, index), reading.Problems);
    }
  }
  return reading;
}

}  // namespace orv
