// Listens to the X server's root window for startup notification messages, as a launcher does:
// prints "ready" once it listens, then each whole message on a line of its own ("remove:
// ID=..."), and ends after the number of seconds given as its argument (10 by default).
// A message comes in pieces of 20 bytes, the first of type _NET_STARTUP_INFO_BEGIN and the
// others _NET_STARTUP_INFO, from one sender window, ended by a zero byte.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <sys/select.h>

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_startup_probe: cannot open the display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
  const Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
  XSelectInput(display, root, PropertyChangeMask);
  XSync(display, False);
  std::printf("ready\n");
  std::fflush(stdout);

  std::map<Window, std::string> pending;
  const std::time_t end = std::time(nullptr) + seconds;
  while (std::time(nullptr) < end) {
    if (XPending(display) == 0) {
      const int fd = ConnectionNumber(display);
      fd_set read;
      FD_ZERO(&read);
      FD_SET(fd, &read);
      timeval wait{0, 100000};
      select(fd + 1, &read, nullptr, nullptr, &wait);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != ClientMessage || event.xclient.format != 8) continue;
    if (event.xclient.message_type != begin && event.xclient.message_type != more) continue;
    std::string& message = pending[event.xclient.window];
    if (event.xclient.message_type == begin) message.clear();
    for (int i = 0; i < 20; ++i) {
      const char c = event.xclient.data.b[i];
      if (c == '\0') {
        std::printf("%s\n", message.c_str());
        std::fflush(stdout);
        message.clear();
        break;
      }
      message += c;
    }
  }
  XCloseDisplay(display);
  return 0;
}
