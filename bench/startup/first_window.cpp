// Starts a program and times it to its first mapped top-level window on the X display in
// DISPLAY, then ends it. Prints "<nanoseconds> <CPU nanoseconds> <width> <height>": the time to
// that window, the CPU time the program spent till then (all its threads, the scheduler's count:
// what a busy machine changes least), and the window's size.
//
//   first_window [--timeout SECONDS] PROGRAM [ARG]...
//
// The watch on the root window is set before the program starts, so no map can be missed and
// no polling delay is counted. Exits 1 when no window maps in time or the program ends first.

#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <dirent.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec * 1e9 + (double)t.tv_nsec;
}

// The CPU time of every thread of the process so far.
static double CpuTime(pid_t pid) {
  char folder[64];
  snprintf(folder, sizeof folder, "/proc/%d/task", (int)pid);
  DIR* tasks = opendir(folder);
  if (!tasks) return 0;
  double total = 0;
  while (const struct dirent* task = readdir(tasks)) {
    if (task->d_name[0] == '.') continue;
    char file[sizeof folder + sizeof task->d_name + 16];
    snprintf(file, sizeof file, "%s/%s/schedstat", folder, task->d_name);
    if (FILE* f = fopen(file, "r")) {
      double ns = 0;
      if (fscanf(f, "%lf", &ns) == 1) total += ns;
      fclose(f);
    }
  }
  closedir(tasks);
  return total;
}

int main(int argc, char** argv) {
  int arg = 1;
  double timeout = 30;
  if (arg + 1 < argc && strcmp(argv[arg], "--timeout") == 0) {
    timeout = atof(argv[arg + 1]);
    arg += 2;
  }
  if (arg >= argc) {
    fprintf(stderr, "usage: first_window [--timeout SECONDS] PROGRAM [ARG]...\n");
    return 2;
  }
  xcb_connection_t* x = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(x)) {
    fprintf(stderr, "first_window: cannot open the display\n");
    return 2;
  }
  xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* error = xcb_request_check(x, xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask));
  if (error) {
    fprintf(stderr, "first_window: cannot watch the root window\n");
    return 2;
  }

  const double start = Now();
  pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execvp(argv[arg], argv + arg);
    perror("first_window: exec");
    _exit(127);
  }

  int status = 1;
  double mapped = 0;
  double cpu = 0;
  xcb_window_t window = 0;
  struct pollfd fd = {xcb_get_file_descriptor(x), POLLIN, 0};
  while (!window) {
    xcb_generic_event_t* event;
    while (!window && (event = xcb_poll_for_event(x)) != NULL) {
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const xcb_map_notify_event_t* map = (const xcb_map_notify_event_t*)event;
        if (map->event == root && !map->override_redirect) {
          mapped = Now();
          cpu = CpuTime(child);
          window = map->window;
        }
      }
      free(event);
    }
    if (window) break;
    if (xcb_connection_has_error(x) || waitpid(child, NULL, WNOHANG) == child) {
      fprintf(stderr, "first_window: %s ended before a window mapped\n", argv[arg]);
      return 1;
    }
    const double left = timeout * 1e9 - (Now() - start);
    if (left <= 0) break;
    poll(&fd, 1, left > 100e6 ? 100 : (int)(left / 1e6) + 1);
  }
  int width = 0, height = 0;
  if (window) {
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(x, xcb_get_geometry(x, window), NULL);
    if (g) {
      width = g->width;
      height = g->height;
      free(g);
    }
    printf("%.0f %.0f %d %d\n", mapped - start, cpu, width, height);
    status = 0;
  } else {
    fprintf(stderr, "first_window: no window mapped within %g s\n", timeout);
  }
  kill(child, SIGTERM);
  waitpid(child, NULL, 0);
  xcb_disconnect(x);
  return status;
}
