#include "app/Countries.h"

#include <QCoreApplication>

#include "foundation/Stream.h"
#include "foundation/Text.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

std::vector<std::string> ReadCountryLines(const std::string& fileName) {
  const std::vector<uint8_t> bytes = ReadWholeFile(fileName);
  std::vector<std::string> lines;
  std::string line;
  for (uint8_t byte : bytes) {
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    } else {
      line.push_back(static_cast<char>(byte));
    }
  }
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // Editors often end a file with empty lines; they name no country.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string WrongCountryCountMessage(const std::string& fileName, int lineCount) {
  return Format(FromQString(QCoreApplication::translate(
                    "MainWindow",
                    "The country names file \"%s\" holds %d lines, but the list needs exactly %d names in the "
                    "built-in order. The built-in country names are used instead.")),
                fileName, lineCount, kCountryCount);
}

}  // namespace orv
