/*
 * Keeps the quiz answer history as a text file of JSON lines, one answer per line, with the
 * members in a fixed order. Reading splits the text at line feeds, checks each line strictly, and
 * sorts valid answers from damaged lines, keeping the first problem with its line number. Load
 * moves damaged lines into a set-aside file and rewrites the history without them. Appends go
 * through AppendDurably, which writes, syncs and cuts a failed write back. THistoryRecorder keeps
 * answers that failed to be written and retries them with the next Record.
 */
#include "learning/History.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "foundation/Exceptions.h"
#include "foundation/Stream.h"
#include "maproom/MapTables.h"

namespace orv {

namespace {

using nlohmann::json;

// A line longer than this is damage, not an answer: it is set aside without being parsed.
constexpr size_t kLongestLine = 4096;
// The only two values accepted for "round"; any other text marks the line as damaged.
constexpr const char* kFullRound = "full";
constexpr const char* kPractice = "practice";

// Message shared by all file failures: the action, the quoted name, and the system's text for the
// error number.
std::string FileProblem(const char* what, const std::string& fileName, int error) {
  return std::string(what) + " \"" + fileName + "\": " + std::strerror(error);
}

// A linear search of the built-in list, returning -1 for an unknown name. The file stores names
// rather than indexes.
int CountryByName(const std::string& name) {
  for (int i = 0; i < CountryCount; ++i)
    if (name == CountryNames[i]) return i;
  return -1;
}

// Any index outside the list, including -1 for none, becomes null, which ReadCountry accepts as
// none.
nlohmann::ordered_json CountryValue(int index) {
  if (index >= 0 && index < CountryCount) return CountryNames[index];
  return nullptr;
}

// A country member: its built-in name, or null for none. False for anything else.
bool ReadCountry(const json& object, const char* member, int& index, std::string& problem) {
  const auto found = object.find(member);
  if (found == object.end() || !(found->is_null() || found->is_string())) {
    problem = std::string("\"") + member + "\" is missing or no country";
    return false;
  }
  index = found->is_null() ? -1 : CountryByName(found->get<std::string>());
  if (found->is_string() && index < 0) {
    problem = std::string("\"") + member + "\" is not a country of the list";
    return false;
  }
  return true;
}

// create_directories returns false both when the folder exists and when it fails, so only a set
// error counts. A file_exists error is reported as ENOTDIR.
void MakeFolderOf(const std::string& fileName) {
  const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  std::error_code error;
  if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
    const int code = error == std::errc::file_exists ? ENOTDIR : error.value();
    throw FileException(FileProblem("Cannot create file", fileName, code));
  }
}

// Best effort: syncing the folder makes a new file's directory entry durable. If the folder cannot
// be opened, nothing happens.
void SyncFolderOf(const std::string& fileName) {
  std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Appends the text in one write and syncs it. A tail left without its line feed (by a write cut
// short that could not be cut back) gets one first, so that it spoils no new line. A failed
// write is cut back off: the file keeps the length it had.
void AppendDurably(const std::string& fileName, std::string text) {
  MakeFolderOf(fileName);
  const int fd = ::open(fileName.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw FileException(FileProblem("Cannot open file", fileName, errno));
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    throw FileException(FileProblem("Cannot open file", fileName, error));
  }
  // A failed write is cut back to this length.
  const off_t before = status.st_size;
  char last = '\n';
  // An empty file or a failed read leaves last as a line feed, so nothing is added. Example: a
  // file ending in "}" with no line feed gets "\n" in front of the new text.
  if (before > 0 && ::pread(fd, &last, 1, before - 1) == 1 && last != '\n') text.insert(0, 1, '\n');
  size_t done = 0;
  int error = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // An interrupted write is retried. A write of 0 bytes counts as ENOSPC, so the loop cannot
    // spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // Success is reported only after the data has reached storage.
  if (error == 0 && ::fdatasync(fd) != 0) error = errno;
  if (error != 0) {
    // Whatever part of the text reached the file goes again.
    if (S_ISREG(status.st_mode) && ::ftruncate(fd, before) == 0) ::fdatasync(fd);
    ::close(fd);
    throw FileException(FileProblem("Cannot write file", fileName, error));
  }
  ::close(fd);
  // A new file's name is made to last as well as its lines.
  if (before == 0) SyncFolderOf(fileName);
}

}  // namespace

std::string HistoryLine(const TAnswerRecord& answer) {
  // Written member by member, in this order, so that a line reads the same in every version.
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = TimeText(answer.At);
  line["subject"] = answer.Subject;
  line["kind"] = QuizKindKey(answer.Kind);
  line["round"] = answer.Practice ? kPractice : kFullRound;
  line["asked"] = CountryValue(answer.Asked);
  line["given"] = CountryValue(answer.Given);
  line["right"] = answer.Right;
  // Negative durations are written as 0. Milliseconds become seconds with a fraction; for example,
  // 1500 becomes 1.5.
  line["seconds"] = static_cast<double>(std::max<long long>(0, answer.Taken.count())) / 1000.0;
  return line.dump() + "\n";
}

std::optional<TAnswerRecord> ReadHistoryLine(std::string_view text, std::string& problem) {
  // Checks stop at the first failure, so their order decides which problem a line reports. Length
  // is checked before any parsing.
  if (text.size() > kLongestLine) {
    problem = "a line is too long";
    return std::nullopt;
  }
  // Parsing runs with exceptions off, so bad JSON gives a discarded value instead of throwing.
  const json line = json::parse(text.begin(), text.end(), nullptr, false);
  if (line.is_discarded() || !line.is_object()) {
    problem = "a line is no JSON object";
    return std::nullopt;
  }
  TAnswerRecord answer;
  // Yields a pointer only for a string member, so a number or null where text belongs counts as
  // missing.
  const auto text_of = [&line](const char* member) -> const std::string* {
    const auto found = line.find(member);
    return found != line.end() && found->is_string() ? found->get_ptr<const std::string*>() : nullptr;
  };
  const std::string* time = text_of("time");
  if (!time || !ParseTimeText(*time, answer.At)) {
    problem = "\"time\" is missing or no time";
    return std::nullopt;
  }
  const std::string* subject = text_of("subject");
  if (!subject || subject->empty()) {
    problem = "\"subject\" is missing";
    return std::nullopt;
  }
  answer.Subject = *subject;
  const std::string* kind = text_of("kind");
  const std::optional<TQuizKind> known = kind ? QuizKindOfKey(*kind) : std::nullopt;
  if (!known) {
    problem = "\"kind\" is missing or no quiz kind";
    return std::nullopt;
  }
  answer.Kind = *known;
  const std::string* round = text_of("round");
  if (!round || (*round != kFullRound && *round != kPractice)) {
    problem = "\"round\" is missing or neither \"full\" nor \"practice\"";
    return std::nullopt;
  }
  answer.Practice = *round == kPractice;
  if (!ReadCountry(line, "asked", answer.Asked, problem) || !ReadCountry(line, "given", answer.Given, problem))
    return std::nullopt;
  const auto right = line.find("right");
  if (right == line.end() || !right->is_boolean()) {
    problem = "\"right\" is missing or not true or false";
    return std::nullopt;
  }
  answer.Right = right->get<bool>();
  const auto seconds = line.find("seconds");
  // The negated comparisons reject any value that fails them, NaN included, so only [0, 1e9)
  // seconds pass.
  if (seconds == line.end() || !seconds->is_number() || !(seconds->get<double>() >= 0) ||
      !(seconds->get<double>() < 1e9)) {
    problem = "\"seconds\" is missing or no time taken";
    return std::nullopt;
  }
  // Rounded to the nearest millisecond; for example, 0.25 becomes 250.
  answer.Taken = std::chrono::milliseconds(std::llround(seconds->get<double>() * 1000.0));
  return answer;
}

// Lines are numbered from 1 with empty lines counted, so the number in Problem matches the file. A
// final piece without a line feed counts as damage without being parsed. Every damaged line is
// collected, but only the first problem is kept.
THistoryReading ReadHistoryText(std::string_view text) {
  THistoryReading reading;
  size_t lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    const size_t end = text.find('\n');
    const bool whole = end != std::string_view::npos;
    const std::string_view line = text.substr(0, whole ? end : text.size());
    text.remove_prefix(whole ? end + 1 : text.size());
    // Empty lines are nothing, not damage.
    if (line.empty()) continue;
    std::string problem;
    std::optional<TAnswerRecord> answer;
    if (whole)
      answer = ReadHistoryLine(line, problem);
    else
      problem = "the last line is cut short";
    if (answer) {
      reading.Answers.push_back(std::move(*answer));
      continue;
    }
    reading.Damaged.emplace_back(line);
    if (reading.Problem.empty()) reading.Problem = "line " + std::to_string(lineNumber) + ": " + problem;
  }
  return reading;
}

namespace {

// A file that is missing, or whose existence cannot be checked, reads as an empty history, and
// exists reports which case applied.
THistoryReading ReadHistoryFile(const std::string& name, bool& exists) {
  std::error_code error;
  exists = std::filesystem::exists(name, error);
  if (!exists) return {};
  const std::vector<uint8_t> bytes = ReadWholeFile(name);
  return ReadHistoryText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

// Damaged lines are dropped here and nothing is rewritten.
std::vector<TAnswerRecord> THistoryFile::ReadAll() const {
  bool exists = false;
  return ReadHistoryFile(Name, exists).Answers;
}

THistoryLoad THistoryFile::Load() {
  THistoryLoad load;
  bool exists = false;
  THistoryReading reading = ReadHistoryFile(Name, exists);
  load.Answers = std::move(reading.Answers);
  load.DamagedLines = static_cast<int>(reading.Damaged.size());
  load.Problem = reading.Problem;
  if (reading.Damaged.empty()) return load;
  // The damaged lines are kept before the history is written again without them; when they
  // cannot be kept, nothing is changed.
  std::string damaged;
  for (const std::string& line : reading.Damaged) damaged += line + "\n";
  // A FileException from either step is added to Problem instead of escaping. SetAsideName is set
  // only after both steps succeed, so its presence tells the caller the history was rewritten.
  try {
    AppendDurably(SetAsideName(), damaged);
    std::string kept;
    for (const TAnswerRecord& answer : load.Answers) kept += HistoryLine(answer);
    WriteWholeFile(Name, std::vector<uint8_t>(kept.begin(), kept.end()));
    load.SetAsideName = SetAsideName();
  } catch (const FileException& e) {
    load.Problem += std::string("; ") + e.what();
  }
  return load;
}

// All lines go through one AppendDurably call, so they share one sync and one cut-back on failure.
// For an empty list nothing is written, and a missing file is not created.
void THistoryFile::Append(const std::vector<TAnswerRecord>& answers) {
  std::string text;
  for (const TAnswerRecord& answer : answers) text += HistoryLine(answer);
  if (!text.empty()) AppendDurably(Name, std::move(text));
}

// The answer joins Pending, and the whole of Pending is appended. On success Pending is cleared;
// on failure it stays for the next Record, so earlier answers land before later ones. Only the
// first failure is stored, and none is stored once a problem has been taken.
void THistoryRecorder::Record(const TAnswerRecord& answer) {
  Pending.push_back(answer);
  try {
    File.Append(Pending);
    Pending.clear();
  } catch (const FileException& e) {
    if (!ProblemTold && !Problem) Problem = e.what();
  }
}

// Hands out the stored problem once and marks it told, which stops Record from storing any later
// one.
std::optional<std::string> THistoryRecorder::TakeProblem() {
  if (!Problem) return std::nullopt;
  ProblemTold = true;
  return std::exchange(Problem, std::nullopt);
}

// Pending answers follow those read from the file, so the result includes answers not yet written.
std::vector<TAnswerRecord> THistoryRecorder::Everything() const {
  std::vector<TAnswerRecord> all = File.ReadAll();
  all.insert(all.end(), Pending.begin(), Pending.end());
  return all;
}

}  // namespace orv
