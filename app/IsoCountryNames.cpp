#include "app/IsoCountryNames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <libintl.h>
#include <locale.h>
#include <unicode/locid.h>
#include <unicode/udata.h>
#include <unicode/ures.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <set>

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
// the list cannot be read. Codes whose name is a common name go into commonNames when given.
std::map<std::string, std::string> IsoEnglishNames(const std::string& listFile,
                                                   std::set<std::string>* commonNames = nullptr) {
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
      const bool common = name.isString();
      if (!common) name = entry.toObject().value(QStringLiteral("name"));
      if (code.isString() && name.isString()) {
        names[code.toString().toStdString()] = name.toString().toStdString();
        if (common && commonNames) commonNames->insert(code.toString().toStdString());
      }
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

namespace {

// What iso-codes says of each country in one language: the translation of its English ISO
// name (in natural order), and whether that name is a common name. Empty when iso-codes
// cannot be read or has no translation into the language.
struct TIsoEntry {
  std::optional<std::string> Name;
  bool Common = false;
};
std::vector<TIsoEntry> IsoEntries(const std::string& language, const TIsoCodes& isoCodes) {
  const std::string catalogue = isoCodes.LocaleFolder + "/" + language + "/LC_MESSAGES/" + kDomain + ".mo";
  if (language.empty() || !FileExists(catalogue)) return {};
  std::set<std::string> common;
  const std::map<std::string, std::string> english = IsoEnglishNames(isoCodes.ListFile, &common);
  if (english.empty()) return {};
  const TCatalogueLookup lookup(language, isoCodes.LocaleFolder);
  if (!lookup.Works()) return {};
  std::vector<TIsoEntry> entries(kCountryCount);
  for (int i = 0; i < kCountryCount; ++i) {
    const std::string code = kCountryIsoCodes[i];
    const auto isoName = english.find(code);
    if (isoName == english.end()) continue;
    if (std::optional<std::string> name = lookup.Translate(isoName->second)) {
      entries[static_cast<size_t>(i)].Name = NaturalNameOrder(*name);
      entries[static_cast<size_t>(i)].Common = common.count(code) > 0;
    }
  }
  return entries;
}

// The languages whose iso-codes names are the ones people use, so that they come before
// CLDR's. Dutch: CLDR has the newer official "Belarus"; most speakers, and iso-codes, still say
// "Wit-Rusland". Every other Dutch name is the same in both.
bool IsoCodesFirst(const std::string& language) { return language == "nl"; }

}  // namespace

std::vector<std::string> IsoCountryNames(const std::string& language, const TIsoCodes& isoCodes) {
  const std::vector<TIsoEntry> entries = IsoEntries(language, isoCodes);
  if (entries.empty()) return {};
  std::vector<std::string> names;
  for (int i = 0; i < kCountryCount; ++i) {
    if (const std::optional<std::string>& name = entries[static_cast<size_t>(i)].Name)
      names.push_back(*name);
    else if (std::optional<std::string> own = OwnName(language, kCountryIsoCodes[i]))
      names.push_back(*own);
    else
      names.push_back(CountryNames[i]);
  }
  return names;
}

namespace {

// Whether ICU has region names in that language: for one it has no data for, ICU would answer
// in the default locale's language. Opening that one bundle costs far less than listing every
// locale ICU knows.
bool IcuSpeaks(const std::string& language) {
  if (language.empty()) return false;
  UErrorCode status = U_ZERO_ERROR;
  UResourceBundle* names = ::ures_open(U_ICUDATA_NAME U_TREE_SEPARATOR_STRING "region", language.c_str(), &status);
  // A fallback to a parent or to the root bundle is no data of the language's own.
  const bool own = U_SUCCESS(status) && status != U_USING_DEFAULT_WARNING && status != U_USING_FALLBACK_WARNING;
  ::ures_close(names);
  return own;
}

std::optional<std::string> CldrName(const icu::Locale& inLanguage, const std::string& code) {
  icu::UnicodeString shown;
  icu::Locale("", code.c_str()).getDisplayCountry(inLanguage, shown);
  std::string name;
  shown.toUTF8String(name);
  // ICU gives the code back when it knows no name.
  if (name.empty() || name == code) return std::nullopt;
  return name;
}

}  // namespace

std::optional<std::string> CldrCountryName(const std::string& language, const std::string& code) {
  if (!IcuSpeaks(language)) return std::nullopt;
  return CldrName(icu::Locale(language.c_str()), code);
}

std::vector<std::string> CommonCountryNames(const std::string& language, const TIsoCodes& isoCodes) {
  if (language.empty()) return {};
  const std::vector<TIsoEntry> iso = IsoEntries(language, isoCodes);
  const bool cldrKnown = IcuSpeaks(language);
  const icu::Locale inLanguage(language.c_str());
  std::vector<std::string> names;
  bool known = !iso.empty();
  for (int i = 0; i < kCountryCount; ++i) {
    const std::string code = kCountryIsoCodes[i];
    const TIsoEntry entry = iso.empty() ? TIsoEntry{} : iso[static_cast<size_t>(i)];
    const std::optional<std::string> cldr = cldrKnown ? CldrName(inLanguage, code) : std::nullopt;
    known = known || cldr.has_value();
    std::optional<std::string> name;
    // iso-codes marks a few names as the common ones ("Moldova", where ISO writes "Moldova,
    // Republic of"): their translations are the names people use, where CLDR may give the
    // official form ("Republik Moldau").
    if (entry.Name && entry.Common)
      name = entry.Name;
    else if (IsoCodesFirst(language))
      name = entry.Name ? entry.Name : cldr;
    else
      name = cldr ? cldr : entry.Name;
    if (!name) name = OwnName(language, code);
    names.push_back(name ? *name : std::string(CountryNames[i]));
  }
  if (!known) return {};
  return names;
}

}  // namespace orv
