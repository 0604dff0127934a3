// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small X11 helper for the end-to-end scripts: waits for a window manager, finds the program's
// windows by title, measures the frame the window manager gave one, reads a pixel of one, and asks
// one to close as a window manager would (WM_DELETE_WINDOW).
//
//   corvane_x11_probe wait-wm TIMEOUT_MS             returns once a window manager runs
//   corvane_x11_probe screen                         prints the root window's WIDTH HEIGHT
//   corvane_x11_probe wait-window TITLE TIMEOUT_MS   prints the window's id once it is viewable
//   corvane_x11_probe wait-gone ID TIMEOUT_MS        returns once the window is no longer viewable
//   corvane_x11_probe frame ID                       prints X Y WIDTH HEIGHT of the window's frame
//                                                    (its top-level ancestor, borders included)
//   corvane_x11_probe pixel ID X Y                   prints RRGGBB of the window's pixel
//   corvane_x11_probe close ID                       sends the close request
// Exit code 0 on success, 1 on a time-out or failure, 2 on bad arguments.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Windows come and go while we look: a window that vanished is simply not there.
int IgnoreErrors(Display*, XErrorEvent*) {
  return 0;
}

bool Viewable(Display* d, Window w) {
  XWindowAttributes a;
  return XGetWindowAttributes(d, w, &a) != 0 && a.map_state == IsViewable;
}

std::string Title(Display* d, Window w) {
  char* name = nullptr;
  std::string title;
  if (XFetchName(d, w, &name) != 0 && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

Window Find(Display* d, Window root, const std::string& title) {
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(d, root, &rootReturn, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) {
    if (Title(d, children[i]) == title && Viewable(d, children[i])) {
      found = children[i];
    } else {
      found = Find(d, children[i], title);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// The window's ancestor that is a child of the root: the window manager's frame, or the window
// itself when nothing framed it.
Window TopLevel(Display* d, Window w) {
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return 0;
    if (children != nullptr) XFree(children);
    if (parent == root || parent == 0) return w;
    w = parent;
  }
}

// A window manager announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
bool WindowManagerRuns(Display* d) {
  const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const bool found = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW,
                                        &type, &format, &items, &after, &data) == Success &&
                     type == XA_WINDOW && items == 1;
  if (data != nullptr) XFree(data);
  return found;
}

template <typename Done>
bool WaitFor(int timeoutMs, Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) {
    std::fprintf(stderr, "corvane_x11_probe: no display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreErrors);
  const std::string command = argv[1];
  if (command == "wait-wm" && argc == 3) {
    return WaitFor(std::atoi(argv[2]), [&] { return WindowManagerRuns(d); }) ? 0 : 1;
  }
  if (command == "screen") {
    std::printf("%d %d\n", DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
    return 0;
  }
  if (command == "wait-window" && argc == 4) {
    Window w = 0;
    const bool ok = WaitFor(std::atoi(argv[3]), [&] {
      w = Find(d, DefaultRootWindow(d), argv[2]);
      return w != 0;
    });
    if (ok) std::printf("%lu\n", w);
    return ok ? 0 : 1;
  }
  if (argc < 3) return 2;
  const Window w = std::strtoul(argv[2], nullptr, 0);
  if (command == "wait-gone" && argc == 4) {
    return WaitFor(std::atoi(argv[3]), [&] { return !Viewable(d, w); }) ? 0 : 1;
  }
  if (command == "frame" && argc == 3) {
    const Window frame = TopLevel(d, w);
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (frame == 0 ||
        XGetGeometry(d, frame, &root, &x, &y, &width, &height, &border, &depth) == 0) {
      return 1;
    }
    std::printf("%d %d %u %u\n", x, y, width + 2 * border, height + 2 * border);
    return 0;
  }
  if (command == "pixel" && argc == 5) {
    XImage* image =
        XGetImage(d, w, std::atoi(argv[3]), std::atoi(argv[4]), 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    const unsigned long p = XGetPixel(image, 0, 0);
    std::printf("%02lX%02lX%02lX\n", (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    XDestroyImage(image);
    return 0;
  }
  if (command == "close" && argc == 3) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    return 0;
  }
  return 2;
}
