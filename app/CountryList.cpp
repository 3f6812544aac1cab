/*
 * Gives the country names for a language and the order the list shows them in. LocalCountryNames
 * fetches non-English names through the names cache and keeps the last result in a shared static.
 * That lets ShownOrder return the stored order unchanged instead of collating again.
 */
#include "app/CountryList.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "app/Countries.h"
#include "app/IsoCountryNames.h"
#include "app/Language.h"
#include "app/NamesCache.h"
#include "maproom/LabelCache.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

std::vector<std::string> BuiltInNames() { return std::vector<std::string>(std::begin(CountryNames), std::end(CountryNames)); }

// The names and order LocalCountryNames found last, so that the list's order of the same names
// needs no collation.
struct TLastNames {
  std::string Language;
  TLocalNames Names;
};
TLastNames& LastNames() {
  static TLastNames last;
  return last;
}

}  // namespace

std::vector<std::string> LocalCountryNames(const std::string& language) {
  // English bypasses the cache and leaves the remembered names untouched.
  if (language == kEnglish) return BuiltInNames();
  // The lambda makes a fresh entry: when the common names are not exactly kCountryCount, the
  // built-in names are used, but they are still sorted for the language.
  const TLocalNames local = CachedLocalNames(LabelCacheFolder(), language, NamesSources(language), [&] {
    TLocalNames made{CommonCountryNames(language), {}};
    if (static_cast<int>(made.Names.size()) != kCountryCount) made.Names = BuiltInNames();
    made.Order = SortedOrder(made.Names, language);
    return made;
  });
  LastNames() = TLastNames{language, local};
  return local.Names;
}

std::vector<int> ShownOrder(const std::vector<std::string>& names, const std::string& language) {
  if (language != kEnglish) {
    const TLastNames& last = LastNames();
    // Names that differ, such as ones read from a countries file, are collated anew.
    if (last.Language == language && last.Names.Names == names) return last.Names.Order;
    return SortedOrder(names, language);
  }
  std::vector<int> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  return order;
}

std::vector<int> SortedOrder(const std::vector<std::string>& names, const std::string& language) {
  std::vector<int> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  QCollator collator{QLocale(ToQString(language))};
  std::vector<QString> shown;
  for (const std::string& name : names) shown.push_back(ToQString(name));
  // A stable sort keeps names that collate equal in list index order: names b, a, a give the order
  // 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return collator.compare(shown[static_cast<size_t>(a)], shown[static_cast<size_t>(b)]) < 0;
  });
  return order;
}

}  // namespace orv
