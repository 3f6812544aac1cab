#include "learning/Progress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace orv {

namespace {

using TJson = nlohmann::ordered_json;

constexpr const char* kFormatName = "Orvanto learning progress";
constexpr int kVersion = 1;
// The file itself nests three deep; anything much deeper is damage. The reading stops there, so
// that no file, however deep, costs more than a little time and memory.
constexpr int kMaxNesting = 32;

using TKindName = TQuizKindKey;
constexpr const auto& kKindNames = kQuizKindKeys;

int CountryByName(std::string_view name) {
  for (int i = 0; i < CountryCount; ++i)
    if (name == CountryNames[i]) return i;
  return -1;
}

// A whole number that fits in an int, whichever way the text wrote it ("4" or "4.0").
std::optional<int> WholeNumber(double number) {
  if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) ||
      std::trunc(number) != number)
    return std::nullopt;
  return static_cast<int>(number);
}

// The parser's complaint, short: "missing value at byte 73".
std::string SyntaxProblem(size_t position, size_t textSize, const std::string& what) {
  std::string problem = what;
  // "[json.exception.parse_error.101] parse error at line 1, column 74: syntax error while
  // parsing value - unexpected end of input; expected '[', '{', or a literal; last read: ..."
  if (const size_t column = problem.find(", column "); column != std::string::npos) {
    if (const size_t colon = problem.find(": ", column); colon != std::string::npos) problem.erase(0, colon + 2);
  } else if (const size_t bracket = problem.find("] "); bracket != std::string::npos) {
    problem.erase(0, bracket + 2);
  }
  if (problem.rfind("syntax error while parsing ", 0) == 0) {
    if (const size_t dash = problem.find(" - "); dash != std::string::npos) problem.erase(0, dash + 3);
  }
  // The bytes read last may be anything at all; the position says where.
  if (const size_t lastRead = problem.find("; last read:"); lastRead != std::string::npos) problem.erase(lastRead);
  if (problem.rfind("unexpected end of input; expected '[', '{', or a literal", 0) == 0) problem = "missing value";
  // The parser counts the characters it took, the one it stumbled on included.
  const size_t byte = std::min(position > 0 ? position - 1 : 0, textSize);
  return "JSON: " + problem + " at byte " + std::to_string(byte);
}

// Reads the progress file as the parser goes through it, so that a text cut short or broken
// later keeps every entry that was whole before the fault. Nothing of the text is kept but the
// progress: values of no use are passed over.
class TProgressSax final : public nlohmann::json_sax<TJson> {
 public:
  explicit TProgressSax(size_t textSize) : TextSize(textSize) {}

  TProgress Progress;
  std::vector<std::string> Problems;
  std::optional<std::string> Syntax;  // the fault that ended the reading
  bool RootIsObject = false;
  std::optional<bool> FormatRight;    // from the first "format" member
  std::optional<bool> VersionRight;   // from the first "version" member

  bool null() override { return Scalar(TValue{}); }
  bool boolean(bool) override { return Scalar(TValue{}); }
  bool number_integer(number_integer_t n) override { return Scalar(TValue{TValue::NumberValue, static_cast<double>(n)}); }
  bool number_unsigned(number_unsigned_t n) override { return Scalar(TValue{TValue::NumberValue, static_cast<double>(n)}); }
  bool number_float(number_float_t n, const string_t&) override { return Scalar(TValue{TValue::NumberValue, n}); }
  bool string(string_t& text) override { return Scalar(TValue{TValue::StringValue, 0, &text}); }
  bool binary(binary_t&) override { return Scalar(TValue{}); }
  bool start_object(std::size_t) override { return Open(true); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override;
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) override {
    Syntax = SyntaxProblem(position, TextSize, e.what());
    Problems.push_back(*Syntax);
    return false;
  }

 private:
  struct TValue {
    enum TKind { Other, NumberValue, StringValue } Kind = Other;
    double Number = 0;
    const std::string* Text = nullptr;
  };
  // What the value being read is for.
  enum class TTarget { Root, Skip, Format, Version, Kind, Entry, Box, Due };
  enum class TFrame { Skip, Root, Kind, Entry };
  struct TEntry {
    int Country = -1;
    int Members = 0;
    bool HasBox = false, HasDue = false;
    std::optional<int> Box;
    std::optional<std::string> Due;
  };

  bool Scalar(const TValue& value);
  bool Open(bool object);
  bool Close();
  TFrame Frame() const { return Frames.empty() ? TFrame::Skip : Frames.back(); }
  void EntryDone();

  size_t TextSize;
  std::vector<TFrame> Frames;
  TTarget Target = TTarget::Root;
  const TKindName* Kind = nullptr;        // the quiz kind being read
  std::string KindName;                   // its name, or the name of the root member now read
  std::vector<const TKindName*> KindsSeen;
  std::array<bool, CountryCount> CountriesSeen{};
  std::string CountryName;
  TEntry Entry;
};

bool TProgressSax::key(string_t& name) {
  switch (Frame()) {
    case TFrame::Root: {
      KindName = name;
      Kind = nullptr;
      if (name == "format") {
        Target = FormatRight ? TTarget::Skip : TTarget::Format;
        return true;
      }
      if (name == "version") {
        Target = VersionRight ? TTarget::Skip : TTarget::Version;
        return true;
      }
      for (const TKindName& k : kKindNames)
        if (name == k.Name) Kind = &k;
      if (!Kind || std::count(KindsSeen.begin(), KindsSeen.end(), Kind) > 0) {
        Problems.push_back("\"" + name + "\": not a quiz kind of this program, or named twice");
        Target = TTarget::Skip;
      } else {
        Target = TTarget::Kind;
      }
      return true;
    }
    case TFrame::Kind: {
      CountryName = name;
      const int index = CountryByName(name);
      if (index < 0 || CountriesSeen[static_cast<size_t>(index)]) {
        Problems.push_back(KindName + " \"" + name + "\": " + (index < 0 ? "not a country of the list" : "named twice"));
        Target = TTarget::Skip;
        return true;
      }
      CountriesSeen[static_cast<size_t>(index)] = true;
      Entry = TEntry{};
      Entry.Country = index;
      Target = TTarget::Entry;
      return true;
    }
    case TFrame::Entry:
      ++Entry.Members;
      // The first member of each name counts; a second one makes the member count wrong.
      if (name == "box" && !Entry.HasBox) {
        Entry.HasBox = true;
        Target = TTarget::Box;
      } else if (name == "due" && !Entry.HasDue) {
        Entry.HasDue = true;
        Target = TTarget::Due;
      } else {
        Target = TTarget::Skip;
      }
      return true;
    case TFrame::Skip:
      return true;
  }
  return true;
}

bool TProgressSax::Scalar(const TValue& value) {
  switch (Target) {
    case TTarget::Format:
      FormatRight = value.Kind == TValue::StringValue && *value.Text == kFormatName;
      break;
    case TTarget::Version:
      VersionRight = value.Kind == TValue::NumberValue && WholeNumber(value.Number) == kVersion;
      break;
    case TTarget::Kind:
      Problems.push_back("\"" + KindName + "\": not a quiz kind of this program, or named twice");
      break;
    case TTarget::Entry:
      Problems.push_back(KindName + " \"" + CountryName + "\": an entry needs a box and a due time, and nothing else");
      break;
    case TTarget::Box:
      if (value.Kind == TValue::NumberValue) Entry.Box = WholeNumber(value.Number);
      break;
    case TTarget::Due:
      if (value.Kind == TValue::StringValue) Entry.Due = *value.Text;
      break;
    case TTarget::Root:
    case TTarget::Skip:
      break;
  }
  Target = TTarget::Skip;
  return true;
}

bool TProgressSax::Open(bool object) {
  if (Frames.size() >= static_cast<size_t>(kMaxNesting)) {
    Syntax = "JSON: values nested too deeply";
    Problems.push_back(*Syntax);
    return false;
  }
  TFrame frame = TFrame::Skip;
  if (object) {
    switch (Target) {
      case TTarget::Root:
        RootIsObject = true;
        frame = TFrame::Root;
        break;
      case TTarget::Kind:
        KindsSeen.push_back(Kind);
        CountriesSeen = {};
        frame = TFrame::Kind;
        break;
      case TTarget::Entry:
        frame = TFrame::Entry;
        break;
      default:
        break;
    }
  }
  // An array, or an object where a single value belongs, is passed over; what it stood for is
  // judged as a scalar of no use.
  if (frame == TFrame::Skip && Target != TTarget::Skip && Target != TTarget::Root) Scalar(TValue{});
  Frames.push_back(frame);
  Target = TTarget::Skip;
  return true;
}

bool TProgressSax::Close() {
  const TFrame closed = Frame();
  if (!Frames.empty()) Frames.pop_back();
  if (closed == TFrame::Entry) EntryDone();
  Target = TTarget::Skip;
  return true;
}

void TProgressSax::EntryDone() {
  const std::string where = KindName + " \"" + CountryName + "\": ";
  if (!Entry.HasBox || !Entry.HasDue || Entry.Members != 2) {
    Problems.push_back(where + "an entry needs a box and a due time, and nothing else");
    return;
  }
  if (!Entry.Box || *Entry.Box < 1 || *Entry.Box > TProgress::kTopBox) {
    Problems.push_back(where + "the box is not a whole number from 1 to 5");
    return;
  }
  TClockTime due;
  if (!Entry.Due || !ParseTimeText(*Entry.Due, due)) {
    Problems.push_back(where + "the due time is not a date and time");
    return;
  }
  TLeitnerCard& card = Progress.Card(Kind->Kind, Entry.Country);
  card.Box = static_cast<uint8_t>(*Entry.Box);
  card.Due = due;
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
  // Answered right again before it was due, it stays where it is: only remembering across the
  // interval earns the next box.
  if (card.Asked() && card.Due > now) return;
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

const char* QuizKindKey(TQuizKind kind) {
  for (const TQuizKindKey& k : kQuizKindKeys)
    if (k.Kind == kind) return k.Name;
  return "";
}

std::optional<TQuizKind> QuizKindOfKey(std::string_view key) {
  for (const TQuizKindKey& k : kQuizKindKeys)
    if (key == k.Name) return k.Kind;
  return std::nullopt;
}

std::string ProgressText(const TProgress& progress) {
  TJson root = TJson::object();
  root["format"] = kFormatName;
  root["version"] = kVersion;
  for (const TKindName& kind : kKindNames) {
    TJson& cards = root[kind.Name] = TJson::object();
    for (int i = 0; i < CountryCount; ++i) {
      const TLeitnerCard& card = progress.Card(kind.Kind, i);
      if (!card.Asked()) continue;
      cards[CountryNames[i]] = TJson{{"box", card.Box}, {"due", TimeText(card.Due)}};
    }
  }
  return root.dump(2) + "\n";
}

TProgressReading ReadProgressText(std::string_view text) {
  TProgressSax reader(text.size());
  TJson::sax_parse(text.begin(), text.end(), &reader);
  TProgressReading reading;
  if (reader.RootIsObject && reader.FormatRight.value_or(false) && reader.VersionRight.value_or(false)) {
    reading.Progress = reader.Progress;
    reading.Problems = std::move(reader.Problems);
  } else if (reader.Syntax) {
    // Broken before it could even say what it is.
    reading.Problems.push_back(*reader.Syntax);
  } else if (!reader.RootIsObject || !reader.FormatRight.value_or(false)) {
    reading.Problems.push_back("not a progress file of this program");
  } else {
    reading.Problems.push_back("a progress file of another version");
  }
  return reading;
}

}  // namespace orv
