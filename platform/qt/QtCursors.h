#pragma once
// Cursors by number, the way rooms and hit boxes name them: -1 no visible cursor, 0 the
// default arrow, and positive numbers for the cursors the program registers from its own
// pictures. A number that was never registered shows the arrow.
#include <QCursor>

namespace orv {

// Registers (or replaces) the cursor shown for a positive number.
void RegisterCursor(int number, const QCursor& cursor);
// Whether a cursor is registered under the number.
bool IsCursorRegistered(int number);
// The cursor for the number.
QCursor CursorFromNumber(int number);
// Forgets every registered cursor (end of the program, tests).
void ClearRegisteredCursors();

// A monochrome cursor from a picture drawn as text: each string is one row, '#' is black,
// 'o' is white, anything else is transparent. Rows and columns beyond the text are
// transparent; the cursor is size x size pixels with the hot spot at (hotX, hotY). On a screen
// scaled by a whole factor the cursor comes in that form (scale): every pixel of the picture an
// exact scale x scale block, the same size on the screen as the unscaled cursor on an unscaled one.
QCursor CursorFromRows(const char* const* rows, int rowCount, int size, int hotX, int hotY, int scale = 1);

}  // namespace orv
