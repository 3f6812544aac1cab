#pragma once
// The arguments of the program's own translated texts, which number their places %1, %2... so
// that a translation can put them in the order its language needs. Every argument goes in with
// one QString::arg call, which reads the text once: an argument's own "%1" or "%s" (a file
// name, a problem's wording) comes out as written.
#include <QString>
#include <string>

#include "platform/qt/QtDialogs.h"

namespace orv {

inline QString TextArg(const QString& text) { return text; }
inline QString TextArg(const std::string& text) { return ToQString(text); }
inline QString TextArg(const char* text) { return ToQString(text ? std::string(text) : std::string()); }
inline QString TextArg(int number) { return QString::number(number); }

// The text with the first argument in place of %1, the second of %2, and so on. QString::arg
// gives the n-th argument to the n-th lowest number present, so a text (and its translations,
// which the tests hold to the English places) uses every number from %1 up to the last.
template <class... Args>
QString FillQText(const QString& text, const Args&... args) {
  static_assert(sizeof...(Args) > 0, "a text without arguments needs no filling");
  return text.arg(TextArg(args)...);
}

template <class... Args>
std::string FillText(const QString& text, const Args&... args) {
  return FromQString(FillQText(text, args...));
}

}  // namespace orv
