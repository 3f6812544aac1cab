#include "app/ProgramTexts.h"

#include <QCoreApplication>

#include "app/Language.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

std::optional<std::string> TranslatedResText(uint16_t number) {
  if (SpeaksEnglish()) return std::nullopt;
  const std::string english = GetResText(number);
  if (english.empty()) return std::nullopt;
  // Qt gives back the English when the translation has no such text; its %s and %d are the
  // table's to fill, not a translation's numbered places.
  const QString translated = QCoreApplication::translate(kResTextContext, english.c_str());
  if (translated == QString::fromStdString(english)) return std::nullopt;
  return FromQString(translated);
}

std::string FillNumbered(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(text[i + 1] - '1');
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string ScoreLine(int right, int turns, int turnsLeft) {
  if (SpeaksEnglish())
    return Format("%d right out of %d turn%s, %d turn%s to go", right, turns, turns == 1 ? "" : "s", turnsLeft,
                  turnsLeft == 1 ? "" : "s");
  // The context is written out: the translation tools read it from the call.
  const QString taken = QCoreApplication::translate("Quiz", "%n turn(s)", "score line: the turns taken", turns);
  const QString left = QCoreApplication::translate("Quiz", "%n turn(s) to go", "score line: the turns left", turnsLeft);
  return FromQString(QCoreApplication::translate("Quiz", "%n right out of %1, %2",
                                                 "score line: the right answers; %1: the turns taken, %2: the turns left",
                                                 right)
                         .arg(taken, left));
}

}  // namespace orv
