// tiram-screen-frames: the window benchmark's eye. It watches everything drawn on the X screen
// (the DAMAGE extension) and prints the wall-clock time of each drawing, in milliseconds since
// the epoch, one line each (drawings in the same millisecond give one line), until it is ended.
// Its first line, "watching", comes once every drawing is seen: a program started after it
// misses none. Exit status 1 when there is no display with the extension.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  int damage_event = 0, damage_error = 0;
  if (display == nullptr || !XDamageQueryExtension(display, &damage_event, &damage_error)) {
    std::fprintf(stderr, "tiram-screen-frames: no X display with the DAMAGE extension\n");
    return 1;
  }
  XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  XSync(display, False);
  std::printf("watching\n");
  std::fflush(stdout);
  long long printed = 0;
  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    if (event.type != damage_event + XDamageNotify) continue;
    const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    if (now == printed) continue;
    printed = now;
    std::printf("%lld\n", now);
    std::fflush(stdout);
  }
}
