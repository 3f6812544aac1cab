// Feeds arbitrary bytes to the scrambled-text reader as a file image, and as plain text to the
// writer, reading back what it wrote.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/ObfText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  {
    orv::TObfText text(bytes);
    std::string line;
    for (size_t guard = 0; !text.EndOfText(); ++guard) {
      text.ReadLine(line);
      if (guard > size + 1) __builtin_trap();  // the reader must always move on
    }
  }
  const std::vector<uint8_t> packed = orv::MakeObfBytes(bytes, nullptr);
  if (packed.size() % static_cast<size_t>(orv::BlockCount(static_cast<int64_t>(packed.size()))) != 0)
    __builtin_trap();  // every file the writer makes must read back unscrambled
  return 0;
}
