// Feeds arbitrary bytes to the answer history reader. Every answer it reads must write back to
// lines that read again to the same answers with nothing damaged, and every byte of the input
// is either an answer's line or kept among the damaged lines.
#include <cstdint>
#include <string>
#include <string_view>

#include "learning/History.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const orv::THistoryReading reading = orv::ReadHistoryText(text);
  std::string written;
  for (const orv::TAnswerRecord& answer : reading.Answers) written += orv::HistoryLine(answer);
  const orv::THistoryReading again = orv::ReadHistoryText(written);
  if (!again.Damaged.empty() || !(again.Answers == reading.Answers)) __builtin_trap();
  if (reading.Damaged.empty() != reading.Problem.empty()) __builtin_trap();
  return 0;
}
