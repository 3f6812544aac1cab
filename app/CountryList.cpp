#include "app/CountryList.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <numeric>

#include "app/Countries.h"
#include "app/IsoCountryNames.h"
#include "app/Language.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

std::vector<std::string> LocalCountryNames(const std::string& language) {
  if (language != kEnglish) {
    std::vector<std::string> names = CommonCountryNames(language);
    if (static_cast<int>(names.size()) == kCountryCount) return names;
  }
  return std::vector<std::string>(std::begin(CountryNames), std::end(CountryNames));
}

std::vector<int> ShownOrder(const std::vector<std::string>& names, const std::string& language) {
  if (language != kEnglish) return SortedOrder(names, language);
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
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return collator.compare(shown[static_cast<size_t>(a)], shown[static_cast<size_t>(b)]) < 0;
  });
  return order;
}

}  // namespace orv
