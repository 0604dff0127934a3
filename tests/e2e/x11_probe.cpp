// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small X11 helper for the end-to-end scripts: waits for a window manager, finds the program's
// windows by title, measures the frame the window manager gave one, reads a pixel of one, reads
// the hints and actions a window manager works with, and asks a window to close or to minimise as
// a window manager or a task bar would. The scripts wait on conditions through it, never by a
// fixed pause; every wait has a time-out and fails when it runs out.
//
//   corvane_x11_probe wait-wm TIMEOUT_MS             returns once a window manager runs and
//                                                    manages the windows mapped from then on
//   corvane_x11_probe wait-wm-claim TIMEOUT_MS       returns once a window manager has claimed
//                                                    the screen (it may still be starting up)
//   corvane_x11_probe screen                         prints the root window's WIDTH HEIGHT
//   corvane_x11_probe wait-window TITLE TIMEOUT_MS   prints the window's id once it is viewable
//   corvane_x11_probe wait-gone ID TIMEOUT_MS        returns once the window is no longer viewable
//   corvane_x11_probe frame ID                       prints X Y WIDTH HEIGHT of the window's frame
//                                                    (its top-level ancestor, borders included)
//   corvane_x11_probe wait-centred ID TIMEOUT_MS     returns once that frame stands centred on the
//                                                    screen to within a pixel; prints the frame
//                                                    as `frame` does, the last one seen on failure
//   corvane_x11_probe pixel ID X Y                   prints RRGGBB of the window's pixel
//   corvane_x11_probe wait-pixel ID X Y RRGGBB TIMEOUT_MS
//                                                    returns once the pixel is RRGGBB; prints the
//                                                    last colour seen on failure
//   corvane_x11_probe wait-focus ID TIMEOUT_MS       returns once the keyboard focus is in the
//                                                    window
//   corvane_x11_probe cursor                         prints the serial of the cursor shown now
//   corvane_x11_probe wait-cursor-change SERIAL TIMEOUT_MS
//                                                    returns once another cursor is shown
//   corvane_x11_probe motif-hints ID                 prints FLAGS FUNCTIONS DECORATIONS of the
//                                                    window's _MOTIF_WM_HINTS, in hex
//   corvane_x11_probe wait-allowed-actions ID TIMEOUT_MS
//                                                    prints the actions the window manager allows
//                                                    on the window (_NET_WM_ALLOWED_ACTIONS, one
//                                                    a line) once it has set them
//   corvane_x11_probe close ID                       sends the close request
//   corvane_x11_probe minimise-and-wait-back ID TIMEOUT_MS
//                                                    asks for the window to be minimised (ICCCM's
//                                                    WM_CHANGE_STATE, as a task bar does); returns
//                                                    once it was taken away and is shown again
// Exit code 0 on success, 1 on a time-out or failure, 2 on bad arguments.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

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

// Whether the window manager has taken the top-level window W on: framed it, or marked it with
// the ICCCM state it keeps on the windows it manages.
bool Managed(Display* d, Window w) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return false;
  if (children != nullptr) XFree(children);
  if (parent != root) return true;
  const Atom state = XInternAtom(d, "WM_STATE", False);
  Atom type = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  const bool marked = XGetWindowProperty(d, w, state, 0, 2, False, state, &type, &format, &items,
                                         &after, &data) == Success &&
                      type == state && items > 0;
  if (data != nullptr) XFree(data);
  return marked;
}

// A window manager that has claimed the screen (its _NET_SUPPORTING_WM_CHECK is set) may still be
// starting up, and openbox then loses a map request: the window stays unmapped for good, and the
// program that mapped it waits for ever. So it counts as ready once it has managed a window of
// the probe's own, mapped again every 250 ms until it is (a lost request is asked again); the
// window goes at once after. Map requests are handled in order, so a window mapped from then on
// is managed.
bool WaitForManagingWindowManager(Display* d, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  if (!WaitFor(timeoutMs, [&] { return WindowManagerRuns(d); })) return false;
  const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XStoreName(d, w, "corvane_x11_probe: does the window manager manage windows?");
  bool managed = false;
  while (!managed && std::chrono::steady_clock::now() < end) {
    XMapWindow(d, w);
    XSync(d, False);
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    managed = WaitFor(static_cast<int>(std::min<long long>(250, remaining.count())),
                      [&] { return Managed(d, w); });
  }
  XDestroyWindow(d, w);
  XSync(d, False);
  return managed;
}

// The frame's geometry: X Y WIDTH HEIGHT, borders included.
struct TFrame {
  int X = 0, Y = 0;
  unsigned Width = 0, Height = 0;
};

bool FrameOf(Display* d, Window w, TFrame& f) {
  const Window frame = TopLevel(d, w);
  Window root = 0;
  unsigned int border = 0;
  unsigned int depth = 0;
  if (frame == 0 ||
      XGetGeometry(d, frame, &root, &f.X, &f.Y, &f.Width, &f.Height, &border, &depth) == 0) {
    return false;
  }
  f.Width += 2 * border;
  f.Height += 2 * border;
  return true;
}

void PrintFrame(const TFrame& f) {
  std::printf("%d %d %u %u\n", f.X, f.Y, f.Width, f.Height);
}

// The window's pixel as RRGGBB, or empty when it cannot be read.
std::string PixelOf(Display* d, Window w, int x, int y) {
  XImage* image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return {};
  const unsigned long p = XGetPixel(image, 0, 0);
  char text[8];
  std::snprintf(text, sizeof text, "%02lX%02lX%02lX", (p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  XDestroyImage(image);
  return text;
}

bool IsAncestorOrSelf(Display* d, Window ancestor, Window w) {
  while (w != 0) {
    if (w == ancestor) return true;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(d, w, &root, &parent, &children, &count) == 0) return false;
    if (children != nullptr) XFree(children);
    if (w == root) return false;
    w = parent;
  }
  return false;
}

// A property of 32-bit items, empty when the window does not have it with that type.
std::vector<unsigned long> Property32(Display* d, Window w, const char* name, Atom type) {
  Atom actual = 0;
  int format = 0;
  unsigned long items = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 64, False, type, &actual, &format,
                         &items, &after, &data) == Success &&
      actual == type && format == 32) {
    const auto* longs = reinterpret_cast<const unsigned long*>(data);
    values.assign(longs, longs + items);
  }
  if (data != nullptr) XFree(data);
  return values;
}

unsigned long CursorSerial(Display* d) {
  XFixesCursorImage* image = XFixesGetCursorImage(d);
  if (image == nullptr) return 0;
  const unsigned long serial = image->cursor_serial;
  XFree(image);
  return serial;
}

// Sends a client message to the root window, as ICCCM and EWMH have clients ask the window
// manager.
void AskWindowManager(Display* d, Window w, const char* type, long value) {
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, type, False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = value;
  XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
  XFlush(d);
}

// Waits for an UnmapNotify and then a MapNotify of w, selected before the request was sent.
bool WaitUnmappedThenMapped(Display* d, Window w, int timeoutMs) {
  bool unmapped = false;
  return WaitFor(timeoutMs, [&] {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == UnmapNotify && e.xunmap.window == w) unmapped = true;
      if (e.type == MapNotify && e.xmap.window == w && unmapped) return true;
    }
    return false;
  });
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
    return WaitForManagingWindowManager(d, std::atoi(argv[2])) ? 0 : 1;
  }
  if (command == "wait-wm-claim" && argc == 3) {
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
  if (command == "cursor" && argc == 2) {
    std::printf("%lu\n", CursorSerial(d));
    return 0;
  }
  if (argc < 3) return 2;
  const Window w = std::strtoul(argv[2], nullptr, 0);
  if (command == "wait-gone" && argc == 4) {
    return WaitFor(std::atoi(argv[3]), [&] { return !Viewable(d, w); }) ? 0 : 1;
  }
  if (command == "frame" && argc == 3) {
    TFrame f;
    if (!FrameOf(d, w, f)) return 1;
    PrintFrame(f);
    return 0;
  }
  if (command == "wait-centred" && argc == 4) {
    const int sw = DisplayWidth(d, DefaultScreen(d));
    const int sh = DisplayHeight(d, DefaultScreen(d));
    TFrame f;
    const bool centred = WaitFor(std::atoi(argv[3]), [&] {
      if (!FrameOf(d, w, f)) return false;
      const int dx2 = 2 * f.X + static_cast<int>(f.Width) - sw;
      const int dy2 = 2 * f.Y + static_cast<int>(f.Height) - sh;
      return std::abs(dx2) <= 2 && std::abs(dy2) <= 2;
    });
    PrintFrame(f);
    return centred ? 0 : 1;
  }
  if (command == "pixel" && argc == 5) {
    const std::string p = PixelOf(d, w, std::atoi(argv[3]), std::atoi(argv[4]));
    if (p.empty()) return 1;
    std::printf("%s\n", p.c_str());
    return 0;
  }
  if (command == "wait-pixel" && argc == 7) {
    std::string p;
    const bool ok = WaitFor(std::atoi(argv[6]), [&] {
      p = PixelOf(d, w, std::atoi(argv[3]), std::atoi(argv[4]));
      return p == argv[5];
    });
    if (!ok) std::printf("%s\n", p.empty() ? "unreadable" : p.c_str());
    return ok ? 0 : 1;
  }
  if (command == "wait-focus" && argc == 4) {
    return WaitFor(std::atoi(argv[3]),
                   [&] {
                     Window focus = 0;
                     int revert = 0;
                     XGetInputFocus(d, &focus, &revert);
                     return focus != None && focus != PointerRoot && IsAncestorOrSelf(d, w, focus);
                   })
               ? 0
               : 1;
  }
  if (command == "wait-cursor-change" && argc == 4) {
    const unsigned long before = std::strtoul(argv[2], nullptr, 0);
    return WaitFor(std::atoi(argv[3]), [&] { return CursorSerial(d) != before; }) ? 0 : 1;
  }
  if (command == "motif-hints" && argc == 3) {
    const Atom type = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    const std::vector<unsigned long> hints = Property32(d, w, "_MOTIF_WM_HINTS", type);
    if (hints.size() < 3) return 1;
    std::printf("0x%lx 0x%lx 0x%lx\n", hints[0], hints[1], hints[2]);
    return 0;
  }
  if (command == "wait-allowed-actions" && argc == 4) {
    std::vector<unsigned long> actions;
    const bool set = WaitFor(std::atoi(argv[3]), [&] {
      actions = Property32(d, w, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM);
      return !actions.empty();
    });
    for (unsigned long atom : actions) {
      char* name = XGetAtomName(d, atom);
      if (name == nullptr) continue;
      std::printf("%s\n", name);
      XFree(name);
    }
    return set ? 0 : 1;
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
  if (command == "minimise-and-wait-back" && argc == 4) {
    XSelectInput(d, w, StructureNotifyMask);
    AskWindowManager(d, w, "WM_CHANGE_STATE", IconicState);
    return WaitUnmappedThenMapped(d, w, std::atoi(argv[3])) ? 0 : 1;
  }
  return 2;
}
