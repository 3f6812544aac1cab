#pragma once
// Fonts by the names the window layouts use. Arial and Times New Roman are shown in their
// metric twins, Liberation Sans and Liberation Serif, at the same pixel sizes.
#include <QColor>
#include <QFont>

namespace orv {

// Tells Qt's font matching to use the Liberation fonts for Arial and Times New Roman.
void InstallFontSubstitutes();

QFont ArialFont(int pixelSize, bool bold = false);
QFont TimesFont(int pixelSize, bool bold = false);

// The named colours of the window layouts.
inline QColor ClGray() { return QColor(128, 128, 128); }
inline QColor ClYellow() { return QColor(255, 255, 0); }
inline QColor ClMaroon() { return QColor(128, 0, 0); }
inline QColor ClNavy() { return QColor(0, 0, 128); }
inline QColor ClGreen() { return QColor(0, 128, 0); }

}  // namespace orv
