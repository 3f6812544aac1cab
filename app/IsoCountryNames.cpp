#include "app/IsoCountryNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <libintl.h>
#include <locale.h>

#include <cstdlib>
#include <exception>
#include <map>
#include <optional>

#include "foundation/Stream.h"

// glibc's counter of catalogue changes: raising it makes gettext forget the translations it has
// looked up, which it must after LANGUAGE changes.
extern "C" int _nl_msg_cat_cntr;

namespace orv {

const char* const kCountryIsoCodes[kCountryCount] = {
    "AL", "AT", "BY", "BE", "BA", "BG", "HR", "CZ", "DK", "EE", "FI", "FR", "DE",
    "GR", "HU", "IS", "IE", "IT", "LV", "LT", "LU", "MK", "MD", "ME", "NL", "NO",
    "PL", "PT", "RO", "RU", "RS", "SK", "SI", "ES", "SE", "CH", "TR", "UA", "GB"};

namespace {

constexpr const char* kDomain = "iso_3166-1";

// Names the translations of iso-codes (4.15, Debian 12) leave out: ISO renamed Turkey
// "Türkiye" in 2022, and the French, Spanish and Italian translations have no name for it yet.
struct TOwnName {
  const char* Language;
  const char* Code;
  const char* Name;
};
constexpr TOwnName kOwnNames[] = {
    {"fr", "TR", "Turquie"},
    {"es", "TR", "Turquía"},
    {"it", "TR", "Turchia"},
};

std::optional<std::string> OwnName(const std::string& language, const std::string& code) {
  for (const TOwnName& own : kOwnNames)
    if (language == own.Language && code == own.Code) return std::string(own.Name);
  return std::nullopt;
}

// The English ISO name of each alpha-2 code: the common name where there is one. Empty when
// the list cannot be read.
std::map<std::string, std::string> IsoEnglishNames(const std::string& listFile) {
  std::map<std::string, std::string> names;
  try {
    const std::vector<uint8_t> bytes = ReadWholeFile(listFile);
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    const QJsonValue entries = document.object().value(QStringLiteral("3166-1"));
    if (!entries.isArray()) return {};
    for (const QJsonValue entry : entries.toArray()) {
      const QJsonValue code = entry.toObject().value(QStringLiteral("alpha_2"));
      QJsonValue name = entry.toObject().value(QStringLiteral("common_name"));
      if (!name.isString()) name = entry.toObject().value(QStringLiteral("name"));
      if (code.isString() && name.isString()) names[code.toString().toStdString()] = name.toString().toStdString();
    }
  } catch (const std::exception&) {
    return {};
  }
  return names;
}

// Looks up translations of the domain in one language, whatever the process's locale: gettext
// takes the language from LANGUAGE, which it heeds under any locale but "C", so the lookups run
// under the built-in C.UTF-8 locale (for this thread only) with LANGUAGE set for the time being.
class TCatalogueLookup {
 public:
  TCatalogueLookup(const std::string& language, const std::string& localeFolder) {
    const char* old = std::getenv("LANGUAGE");
    if (old) OldLanguage = old;
    ::bindtextdomain(kDomain, localeFolder.c_str());
    ::bind_textdomain_codeset(kDomain, "UTF-8");
    Messages = ::newlocale(LC_MESSAGES_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (Messages) Previous = ::uselocale(Messages);
    ::setenv("LANGUAGE", language.c_str(), 1);
    ++_nl_msg_cat_cntr;
  }
  ~TCatalogueLookup() {
    if (OldLanguage)
      ::setenv("LANGUAGE", OldLanguage->c_str(), 1);
    else
      ::unsetenv("LANGUAGE");
    ++_nl_msg_cat_cntr;
    if (Messages) {
      ::uselocale(Previous);
      ::freelocale(Messages);
    }
  }
  TCatalogueLookup(const TCatalogueLookup&) = delete;
  TCatalogueLookup& operator=(const TCatalogueLookup&) = delete;

  bool Works() const { return Messages != nullptr; }
  // The translation, or nothing when the catalogue has none.
  std::optional<std::string> Translate(const std::string& message) const {
    const char* translated = ::dgettext(kDomain, message.c_str());
    if (translated == message.c_str() || message == translated) return std::nullopt;
    return std::string(translated);
  }

 private:
  std::optional<std::string> OldLanguage;
  locale_t Messages = nullptr;
  locale_t Previous = nullptr;
};

}  // namespace

std::string NaturalNameOrder(const std::string& isoName) {
  const size_t comma = isoName.find(", ");
  if (comma == std::string::npos || isoName.find(", ", comma + 2) != std::string::npos) return isoName;
  return isoName.substr(comma + 2) + " " + isoName.substr(0, comma);
}

std::vector<std::string> IsoCountryNames(const std::string& language, const TIsoCodes& isoCodes) {
  const std::string catalogue = isoCodes.LocaleFolder + "/" + language + "/LC_MESSAGES/" + kDomain + ".mo";
  if (language.empty() || !FileExists(catalogue)) return {};
  const std::map<std::string, std::string> english = IsoEnglishNames(isoCodes.ListFile);
  if (english.empty()) return {};
  const TCatalogueLookup lookup(language, isoCodes.LocaleFolder);
  if (!lookup.Works()) return {};
  std::vector<std::string> names;
  for (int i = 0; i < kCountryCount; ++i) {
    const std::string code = kCountryIsoCodes[i];
    const auto isoName = english.find(code);
    std::optional<std::string> name;
    if (isoName != english.end()) name = lookup.Translate(isoName->second);
    if (name)
      names.push_back(NaturalNameOrder(*name));
    else if (std::optional<std::string> own = OwnName(language, code))
      names.push_back(*own);
    else
      names.push_back(CountryNames[i]);
  }
  return names;
}

}  // namespace orv
