/*
 * Reads a country names file into lines, and builds the translated message shown when the file's
 * line count is not the list's country count.
 */
#include "app/Countries.h"

#include <QCoreApplication>

#include "app/TextArgs.h"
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
  // A last line without a final line feed still counts, as if the feed were there.
  if (!line.empty()) {
    if (line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  // Editors often end a file with empty lines; they name no country.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Only trailing empty lines are dropped: an empty line between two names stays and counts toward
  // the total.
  return lines;
}

// FillText puts the file, its line count and kCountryCount into %1, %2 and %3, in that order.
std::string WrongCountryCountMessage(const std::string& fileName, int lineCount) {
  //: %1: the file, %2: its number of lines, %3: the number of countries
  return FillText(QCoreApplication::translate(
                      "MainWindow",
                      "The country names file \"%1\" holds %2 lines, but the list needs exactly %3 names in the "
                      "built-in order. The built-in country names are used instead."),
                  fileName, lineCount, kCountryCount);
}

}  // namespace orv
