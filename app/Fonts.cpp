#include "app/Fonts.h"

namespace orv {

void InstallFontSubstitutes() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

namespace {
QFont MakeFont(const char* family, int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
  // Whole-pixel glyph advances, as the layouts were measured with: a text is exactly as wide
  // as its label.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}
}  // namespace

QFont ArialFont(int pixelSize, bool bold) { return MakeFont("Liberation Sans", pixelSize, bold); }
QFont TimesFont(int pixelSize, bool bold) { return MakeFont("Liberation Serif", pixelSize, bold); }

}  // namespace orv
