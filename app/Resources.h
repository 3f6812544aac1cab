#pragma once
// The program's own pictures: the two cursors (resources 3000 and 3001), the help button's two
// glyphs and the About box picture. All are drawn here; nothing is loaded from files.
#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace orv {

constexpr int kCursorResourcePointingHand = 3000;  // cursor 1, hot spot 12, 5
constexpr int kCursorResourceCuffedHand = 3001;    // cursor 2, hot spot 13, 7

// The cursor resource of that number, in its form for a screen scaled by that whole factor;
// false when the program has no such resource.
bool LoadCursorResource(int resource, QCursor& cursor, int scale = 1);
// The rows of a cursor resource's picture ('#' black, 'o' white, '.' transparent) and its hot
// spot; nullptr when there is no such resource.
const char* const* CursorResourceRows(int resource, int& hotX, int& hotY);

// The help button's glyph (19 x 19 window pixels): the normal look, or the look of the
// disabled button. Both pictures are drawn for a screen scaled by the whole factor scale, so
// that their text and edges are as sharp as the window's own.
QPixmap HelpGlyph(bool enabled, int scale = 1);
// The help button's icon: the glyph is drawn for a screen's scale when a screen first asks for
// it, so the start draws only the one it shows.
QIcon HelpGlyphIcon();
// The 64 x 64 picture of the About box.
QPixmap AboutPicture(int scale = 1);

}  // namespace orv
