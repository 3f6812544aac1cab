#pragma once
// The arguments of the program's own translated texts, which number their places %1, %2... so
// that a translation can put them in the order its language needs. They are filled in one pass
// by FillNumbered, as the string table's translations are: an argument's own "%1" or "%s" (a
// file name, a problem's wording) comes out as written.
#include <QString>
#include <string>

#include "app/ProgramTexts.h"
#include "platform/qt/QtDialogs.h"

namespace orv {

inline QString TextArg(const QString& text) { return text; }
inline QString TextArg(const std::string& text) { return ToQString(text); }
inline QString TextArg(const char* text) { return ToQString(text ? std::string(text) : std::string()); }
inline QString TextArg(int number) { return QString::number(number); }

// The text with the first argument in place of %1, the second of %2, and so on.
template <class... Args>
std::string FillText(const QString& text, const Args&... args) {
  static_assert(sizeof...(Args) > 0, "a text without arguments needs no filling");
  return FillNumbered(FromQString(text), {FromQString(TextArg(args))...});
}

template <class... Args>
QString FillQText(const QString& text, const Args&... args) {
  return ToQString(FillText(text, args...));
}

}  // namespace orv
