// Prints the cursor the X server shows now (XFixes): "size WxH hot X,Y", then one row of text
// per line of the picture, '#' for black, 'o' for white, '.' for transparent, '?' for any
// other colour.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_cursor_probe: cannot open the display\n");
    return 1;
  }
  XFixesCursorImage* image = XFixesGetCursorImage(display);
  if (!image) {
    std::fprintf(stderr, "x_cursor_probe: the server gives no cursor image\n");
    return 1;
  }
  std::printf("size %dx%d hot %d,%d\n", image->width, image->height, image->xhot, image->yhot);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = image->pixels[y * image->width + x];
      const unsigned long alpha = (pixel >> 24) & 0xff;
      const unsigned long colour = pixel & 0xffffff;
      std::putchar(alpha == 0 ? '.' : colour == 0 ? '#' : colour == 0xffffff ? 'o' : '?');
    }
    std::putchar('\n');
  }
  XFree(image);
  XCloseDisplay(display);
  return 0;
}
