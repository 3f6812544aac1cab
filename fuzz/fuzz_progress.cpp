// Feeds arbitrary bytes to the progress file reader. Whatever it reads must write back to a
// text that reads again to the same progress without a problem.
#include <cstdint>
#include <string_view>

#include "learning/Progress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const orv::TProgressReading reading =
      orv::ReadProgressText(std::string_view(reinterpret_cast<const char*>(data), size));
  const orv::TProgressReading again = orv::ReadProgressText(orv::ProgressText(reading.Progress));
  if (!again.Problems.empty() || !(again.Progress == reading.Progress)) __builtin_trap();
  return 0;
}
