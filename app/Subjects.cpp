/*
 * Supplies the capitals and flags subjects: their English texts looked up through Qt's translation
 * and filled by number, the capitals table read from tab-separated text, and the flags drawn from
 * built-in SVG resources. ReadCapitalTable splits the text with SplitLines and SplitTabs and maps
 * each row's ISO code to a list index with CountryOfCode. BuiltInCapitals runs ReadCapitalTable
 * once on the built-in resource and keeps the result, and CapitalNames takes one language's column
 * from it.
 */
#include "app/Subjects.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <iterator>

#include "app/IsoCountryNames.h"
#include "app/Language.h"
#include "app/ProgramTexts.h"
#include "app/TextTable.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

namespace {

// The English texts. QT_TRANSLATE_NOOP marks them for the translation tools.
constexpr TTextEntry<TSubjectText> kTexts[] = {
    {TSubjectText::MenuCountries, QT_TRANSLATE_NOOP("Subjects", "&Countries")},
    {TSubjectText::MenuCapitals, QT_TRANSLATE_NOOP("Subjects", "C&apitals")},
    {TSubjectText::MenuFlags, QT_TRANSLATE_NOOP("Subjects", "Fla&gs")},
    {TSubjectText::CapitalsExplore,
     QT_TRANSLATE_NOOP("Subjects", "Point at a country on the map to see its capital, or click a capital in the list.")},
    {TSubjectText::CapitalPointed, QT_TRANSLATE_NOOP("Subjects", "The capital of %1 is %2.")},
    {TSubjectText::CapitalFindQuestion, QT_TRANSLATE_NOOP("Subjects", "%1. Click the country whose capital is %2.")},
    {TSubjectText::CapitalFindRight, QT_TRANSLATE_NOOP("Subjects", "Yes! %2 is the capital of %1.")},
    {TSubjectText::CapitalFindWrong, QT_TRANSLATE_NOOP("Subjects", "Sorry - %2 is the capital of %1.")},
    {TSubjectText::CapitalFindFinished, QT_TRANSLATE_NOOP("Subjects", "You have finished the Find Capitals quiz.")},
    {TSubjectText::CapitalIdentifyQuestion,
     QT_TRANSLATE_NOOP("Subjects", "%1. Pick the highlighted country's capital in the list.")},
    {TSubjectText::CapitalIdentifyRight, QT_TRANSLATE_NOOP("Subjects", "Yes! The capital of %1 is %2.")},
    {TSubjectText::CapitalIdentifyWrong, QT_TRANSLATE_NOOP("Subjects", "Sorry - the capital of %1 is %2.")},
    {TSubjectText::CapitalIdentifyFinished,
     QT_TRANSLATE_NOOP("Subjects", "You have finished the Identify Capitals quiz.")},
    {TSubjectText::FlagsExplore,
     QT_TRANSLATE_NOOP("Subjects", "Point at a country on the map to see its flag, or click a flag in the list.")},
    {TSubjectText::FlagPointed, QT_TRANSLATE_NOOP("Subjects", "The flag of %1.")},
    {TSubjectText::FlagFindQuestion, QT_TRANSLATE_NOOP("Subjects", "%1. Click the country of this flag.")},
    {TSubjectText::FlagFindRight, QT_TRANSLATE_NOOP("Subjects", "Yes! That was the flag of %1.")},
    {TSubjectText::FlagFindWrong, QT_TRANSLATE_NOOP("Subjects", "Sorry - that was the flag of %1.")},
    {TSubjectText::FlagFindFinished, QT_TRANSLATE_NOOP("Subjects", "You have finished the Find Flags quiz.")},
    {TSubjectText::FlagIdentifyQuestion,
     QT_TRANSLATE_NOOP("Subjects", "%1. Pick the highlighted country's flag in the list.")},
    {TSubjectText::FlagIdentifyRight, QT_TRANSLATE_NOOP("Subjects", "Yes! That is the flag of %1.")},
    {TSubjectText::FlagIdentifyWrong, QT_TRANSLATE_NOOP("Subjects", "Sorry - you picked the flag of %3.")},
    {TSubjectText::FlagIdentifyFinished, QT_TRANSLATE_NOOP("Subjects", "You have finished the Identify Flags quiz.")},
};

// Splits at '\n' and drops one '\r' before it, so "a\r\nb\n" gives "a" and "b". A final newline
// adds no empty line, and an empty text gives no lines. The views point into text, which must
// outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Always gives at least one field: "a\t\tb" gives "a", "" and "b", and a trailing tab gives an
// empty last field.
std::vector<std::string> SplitTabs(std::string_view line) {
  std::vector<std::string> fields;
  for (;;) {
    const size_t tab = line.find('\t');
    fields.emplace_back(line.substr(0, tab));
    if (tab == std::string_view::npos) return fields;
    line.remove_prefix(tab + 1);
  }
}

// A linear, case-sensitive search of kCountryIsoCodes. The position found is the list index, and
// -1 means there is no match.
int CountryOfCode(const std::string& code) {
  for (int i = 0; i < CountryCount; ++i)
    if (code == kCountryIsoCodes[i]) return i;
  return -1;
}

}  // namespace

QString SubjectQText(TSubjectText text) { return TableText("Subjects", kTexts, text); }

std::string SubjectText(TSubjectText text, const std::vector<std::string>& args) {
  return FillNumbered(FromQString(SubjectQText(text)), args);
}

// ---- capitals ----

TCapitalTable ReadCapitalTable(std::string_view text) {
  constexpr size_t kLanguages = std::size(kCapitalLanguages);
  TCapitalTable table;
  // One empty row per country. An empty row means the country has no accepted line yet, and both
  // the duplicate check and the closing missing-capital check rely on this.
  table.Names.assign(CountryCount, {});
  bool header = false;
  int lineNumber = 0;
  for (const std::string_view line : SplitLines(text)) {
    // Counted before blank and comment lines are skipped, so the line numbers in Problems are
    // those of the file.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    const std::vector<std::string> fields = SplitTabs(line);
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    // The first non-comment line is taken as the header whatever it holds. A mismatch is recorded,
    // and later lines are still read in the expected column order.
    if (!header) {
      header = true;
      std::vector<std::string> expected{"code"};
      expected.insert(expected.end(), std::begin(kCapitalLanguages), std::end(kCapitalLanguages));
      if (fields != expected) table.Problems.push_back(where + "the columns are not code, de, en, es, fr, it, nl, pl");
      continue;
    }
    const int country = CountryOfCode(fields.front());
    if (country < 0) {
      table.Problems.push_back(where + "\"" + fields.front() + "\" is not the code of a country of the list");
      continue;
    }
    std::vector<std::string>& names = table.Names[static_cast<size_t>(country)];
    // Checked before the line's shape, so the first well-formed line for a code wins. A malformed
    // first line leaves the row empty, and a later line can still fill it.
    if (!names.empty()) {
      table.Problems.push_back(where + fields.front() + " is named twice");
      continue;
    }
    // The line needs exactly the code plus one field per language, none of them empty: with seven
    // languages, that is eight fields.
    if (fields.size() != kLanguages + 1 ||
        std::any_of(fields.begin(), fields.end(), [](const std::string& f) { return f.empty(); })) {
      table.Problems.push_back(where + fields.front() + " needs one name in each of the 7 languages");
      continue;
    }
    names.assign(fields.begin() + 1, fields.end());
  }
  if (!header) table.Problems.push_back("no columns named");
  // Each country without an accepted line adds a problem, in list order, after all the problems
  // found in the lines.
  for (int i = 0; i < CountryCount; ++i)
    if (table.Names[static_cast<size_t>(i)].empty())
      table.Problems.push_back(std::string(kCountryIsoCodes[i]) + ": no capital");
  return table;
}

const TCapitalTable& BuiltInCapitals() {
  // Built on the first call and kept from then on. A resource that cannot be opened reads as empty
  // text, so every row of the table stays empty.
  static const TCapitalTable table = [] {
    QFile file(QStringLiteral(":/orvanto/capitals.tsv"));
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return ReadCapitalTable(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  }();
  return table;
}

std::vector<std::string> CapitalNames(const std::string& language) {
  const auto column = [](const std::string& code) {
    const auto found = std::find_if(std::begin(kCapitalLanguages), std::end(kCapitalLanguages),
                                    [&](const char* l) { return code == l; });
    return found == std::end(kCapitalLanguages) ? -1 : static_cast<int>(found - std::begin(kCapitalLanguages));
  };
  // A language outside kCapitalLanguages falls back to kEnglish's column.
  int at = column(language);
  if (at < 0) at = column(kEnglish);
  std::vector<std::string> names;
  for (const std::vector<std::string>& row : BuiltInCapitals().Names)
    names.push_back(static_cast<size_t>(at) < row.size() ? row[static_cast<size_t>(at)] : std::string());
  return names;
}

// ---- flags ----

QString FlagFile(int listIndex) {
  // An index out of range gives an empty path. Otherwise the code is lower-cased, so a code "DE"
  // names ":/orvanto/flags/de.svg".
  if (listIndex < 0 || listIndex >= CountryCount) return QString();
  return QStringLiteral(":/orvanto/flags/") + QString::fromLatin1(kCountryIsoCodes[listIndex]).toLower() +
         QStringLiteral(".svg");
}

QPixmap FlagPicture(int listIndex, int height, int scale) {
  QSvgRenderer renderer(FlagFile(listIndex));
  if (!renderer.isValid() || height <= 0) return QPixmap();
  scale = std::max(scale, 1);
  // The width is height * 4 / 3 rounded to the nearest pixel: height 20 gives 81 / 3 = 27.
  const QSize size((height * 4 + 1) / 3, height);
  QPixmap picture(size * scale);
  // Shapes that meet inside the flag leave a seam of half-covered pixels at their edges: on
  // white, not on nothing, so the flag stays opaque.
  picture.fill(Qt::white);
  {
    // The painter is scoped so that it ends before the pixmap's ratio is set and the pixmap is
    // returned.
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The SVG is stretched over the whole pixmap, whatever its own proportions.
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(picture.size())));
  }
  // The pixmap lays out at size while holding scale times as many pixels: height 20 at scale 2
  // gives 54 x 40 device pixels, shown as 27 x 20.
  picture.setDevicePixelRatio(scale);
  return picture;
}

}  // namespace orv
