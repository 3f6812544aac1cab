/*
 * Caches one language's country names in a text file. The file carries a sources line built from
 * the iso-codes files' stamps, the ICU and Qt versions and the rules number, so a change in any of
 * them makes the cache unusable. EncodeLocalNames writes a header, one name per line, an order
 * line and a checksum. DecodeLocalNames accepts only text that encodes back to the same bytes.
 * CachedLocalNames uses the file when it decodes, and otherwise calls make and writes the result
 * if it is complete.
 */
#include "app/NamesCache.h"

#include <QtGlobal>
#include <sys/stat.h>
#include <unicode/uversion.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "app/Countries.h"
#include "foundation/Stream.h"

namespace orv {

namespace {

// Existing cache files whose first line differs from this are rejected and made again.
constexpr const char* kFirstLine = "orvanto country names 1";

// "<size>:<modification time in nanoseconds>", or "absent".
std::string FileStamp(const std::string& file) {
  struct stat info {};
  // A missing file still gives a stamp, so the file appearing later changes the sources line.
  if (::stat(file.c_str(), &info) != 0) return "absent";
  return std::to_string(info.st_size) + ':' + std::to_string(info.st_mtim.tv_sec) + '.' +
         std::to_string(info.st_mtim.tv_nsec);
}

// Letters, '_' and '-' only, at most 16 characters, so the code cannot bring a '/' or '.' into the
// cache file's name.
bool PlainLanguageCode(const std::string& language) {
  return !language.empty() && language.size() <= 16 &&
         std::all_of(language.begin(), language.end(), [](char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-';
         });
}

// A name a line can hold and give back as it was.
bool LineSafe(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; });
}

// FNV-1a over the text, in 16 hex digits: a byte changed anywhere shows.
std::string Check(const std::string& text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 0x100000001b3ull;
  char hex[17];
  // "%016llx" pads to 16 hex digits; the 17th char of the buffer holds the terminating null.
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// True only for a permutation of 0 to kCountryCount - 1: the right length, every index in range,
// none repeated.
bool IsWholeOrder(const std::vector<int>& order) {
  if (static_cast<int>(order.size()) != kCountryCount) return false;
  std::vector<bool> seen(static_cast<size_t>(kCountryCount), false);
  for (const int index : order) {
    if (index < 0 || index >= kCountryCount || seen[static_cast<size_t>(index)]) return false;
    seen[static_cast<size_t>(index)] = true;
  }
  return true;
}

}  // namespace

std::string NamesSources(const std::string& language, const TIsoCodes& isoCodes) {
  UVersionInfo icu;
  u_getVersion(icu);
  char icuText[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(icu, icuText);
  return "iso-codes " + FileStamp(isoCodes.ListFile) + " catalogue " +
         FileStamp(isoCodes.LocaleFolder + "/" + language + "/LC_MESSAGES/iso_3166-1.mo") + " icu " + icuText +
         " qt " + qVersion() + " rules " + std::to_string(kCountryNameRules);
}

std::string NamesCacheFile(const std::string& folder, const std::string& language) {
  // "" means no cache: there is no folder, or the code is unfit for a file name.
  if (folder.empty() || !PlainLanguageCode(language)) return std::string();
  return folder + "names-" + language + ".txt";
}

std::string EncodeLocalNames(const TLocalNames& names, const std::string& language, const std::string& sources) {
  std::string text = std::string(kFirstLine) + "\nlanguage " + language + "\nsources " + sources + "\n";
  for (const std::string& name : names.Names) text += name + "\n";
  text += "order";
  for (const int index : names.Order) {
    text += ' ';
    text += std::to_string(index);
  }
  text += "\n";
  // The checksum covers everything above it, the order line's newline included.
  return text + "check " + Check(text) + "\n";
}

std::optional<TLocalNames> DecodeLocalNames(const std::string& text, const std::string& language,
                                            const std::string& sources) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    if (end == std::string::npos) return std::nullopt;  // a file cut short
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  // The header's three lines, kCountryCount names, then the order and check lines make
  // kCountryCount + 5 lines.
  if (lines.size() != static_cast<size_t>(kCountryCount) + 5 || lines[0] != kFirstLine ||
      lines[1] != "language " + language || lines[2] != "sources " + sources)
    return std::nullopt;
  TLocalNames names;
  names.Names.assign(lines.begin() + 3, lines.begin() + 3 + kCountryCount);
  if (!std::all_of(names.Names.begin(), names.Names.end(), LineSafe)) return std::nullopt;
  const std::string& orderLine = lines[lines.size() - 2];
  if (orderLine.rfind("order ", 0) != 0) return std::nullopt;
  std::istringstream order(orderLine.substr(6));
  std::string word;
  while (order >> word) {
    // At most two digits keeps stoi on small values; anything wider is rejected rather than
    // parsed.
    if (word.size() > 2 || !std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    names.Order.push_back(std::stoi(word));
  }
  // Written by EncodeLocalNames and nothing else: one space before each index.
  if (!IsWholeOrder(names.Order) || EncodeLocalNames(names, language, sources) != text) return std::nullopt;
  return names;
}

TLocalNames CachedLocalNames(const std::string& folder, const std::string& language, const std::string& sources,
                             const std::function<TLocalNames()>& make, TNamesCacheUse* use) {
  const std::string file = NamesCacheFile(folder, language);
  // With no file to use, the names are made on every call.
  if (file.empty()) {
    if (use) *use = TNamesCacheUse::NoCache;
    return make();
  }
  try {
    if (FileExists(file)) {
      const std::vector<uint8_t> bytes = ReadWholeFile(file);
      if (std::optional<TLocalNames> kept =
              DecodeLocalNames(std::string(bytes.begin(), bytes.end()), language, sources)) {
        if (use) *use = TNamesCacheUse::Read;
        return std::move(*kept);
      }
    }
  } catch (const std::exception&) {
    // An unreadable file is made again and written anew, as a damaged one is.
  }
  TLocalNames made = make();
  TNamesCacheUse how = TNamesCacheUse::Unwritten;
  // Only whole, line-safe names are written, so that no name can break the file's
  // one-name-per-line layout.
  if (static_cast<int>(made.Names.size()) == kCountryCount && IsWholeOrder(made.Order) &&
      std::all_of(made.Names.begin(), made.Names.end(), LineSafe)) {
    try {
      std::error_code error;
      // The error is ignored here; if the write that follows throws, the names are returned and
      // marked Unwritten.
      std::filesystem::create_directories(folder, error);
      const std::string text = EncodeLocalNames(made, language, sources);
      WriteWholeFile(file, std::vector<uint8_t>(text.begin(), text.end()));
      how = TNamesCacheUse::Written;
    } catch (const std::exception&) {
    }
  }
  if (use) *use = how;
  return made;
}

}  // namespace orv
