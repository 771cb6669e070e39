/*
 * Asks the X server about the screen over a connection of its own, through functions looked up in
 * the libX11 already loaded. Each query starts in connected(), which on first use fills the shared
 * `screen` record with function pointers, display and atoms. Property queries then go through
 * readLongs, while xScreenChanged drains the events selected on the root window. The record and
 * the error flag have no lock, so calls belong on one thread.
 */
#include "platform/xscreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

namespace {

constexpr const char* XLIB_LIBRARY = "libX11.so.6";

// decltype takes each signature from the Xlib header without linking to the function.
struct Xlib {
    decltype(&XOpenDisplay) openDisplay;
    decltype(&XCloseDisplay) closeDisplay;
    decltype(&XGetGeometry) getGeometry;
    decltype(&XInternAtom) internAtom;
    decltype(&XGetWindowProperty) getWindowProperty;
    decltype(&XFree) free;
    decltype(&XSelectInput) selectInput;
    decltype(&XPending) pending;
    decltype(&XNextEvent) nextEvent;
    decltype(&XSetErrorHandler) setErrorHandler;
    decltype(&XSync) sync;
};

struct XScreen {
    bool tried = false;
    Xlib x{};
    Display* display = nullptr;
    Window root = 0;
    Atom workArea = 0;
    Atom wmCheck = 0;
    Atom frameExtents = 0;
};

XScreen screen;

template <typename Function>
bool find(void* library, const char* name, Function* out) {
    *out = reinterpret_cast<Function>(dlsym(library, name));
    return *out != nullptr;
}

bool loadXlib(Xlib* x) {
    void* library = dlopen(XLIB_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return false;
    bool found =
        find(library, "XOpenDisplay", &x->openDisplay) &&
        find(library, "XCloseDisplay", &x->closeDisplay) &&
        find(library, "XGetGeometry", &x->getGeometry) &&
        find(library, "XInternAtom", &x->internAtom) &&
        find(library, "XGetWindowProperty", &x->getWindowProperty) &&
        find(library, "XFree", &x->free) && find(library, "XSelectInput", &x->selectInput) &&
        find(library, "XPending", &x->pending) && find(library, "XNextEvent", &x->nextEvent) &&
        find(library, "XSetErrorHandler", &x->setErrorHandler) && find(library, "XSync", &x->sync);
    // SDL2 keeps the library loaded; only our reference goes.
    dlclose(library);
    return found;
}

// The connection, opened at the first query; null without X.
XScreen* connected() {
    if (!screen.tried) {
        // Set before the attempt, so a failure is remembered too and not retried until
        // xScreenClose.
        screen.tried = true;
        if (!loadXlib(&screen.x)) return nullptr;
        screen.display = screen.x.openDisplay(nullptr);
        if (screen.display == nullptr) return nullptr;
        screen.root = DefaultRootWindow(screen.display);
        // False creates a missing atom, so the value also matches a window manager that starts
        // later.
        screen.workArea = screen.x.internAtom(screen.display, "_NET_WORKAREA", False);
        screen.wmCheck = screen.x.internAtom(screen.display, "_NET_SUPPORTING_WM_CHECK", False);
        screen.frameExtents = screen.x.internAtom(screen.display, "_NET_FRAME_EXTENTS", False);
        // The root's size (RandR resizes it) and its properties (the work area).
        screen.x.selectInput(screen.display, screen.root, StructureNotifyMask | PropertyChangeMask);
    }
    return screen.display != nullptr ? &screen : nullptr;
}

// The first `count` longs of a window's property of `type`; 0 when it has
// fewer or none.
int readLongs(XScreen* s, Window window, Atom property, Atom type, long* out, int count) {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    int status = s->x.getWindowProperty(s->display, window, property, 0, count, False, type,
                                        &actualType, &format, &items, &after, &data);
    // Xlib hands format 32 items back as C longs, 8 bytes each on 64-bit Linux, so no other format
    // may be read through a long pointer.
    int found = status == Success && actualType == type && format == 32 &&
                items >= static_cast<unsigned long>(count);
    if (found) {
        const long* values = reinterpret_cast<const long*>(data);
        for (int i = 0; i < count; ++i) out[i] = values[i];
    }
    // Xlib may allocate data even for a property rejected above, so both outcomes free it.
    if (data != nullptr) s->x.free(data);
    return found;
}

// An Xlib error handler gets no user pointer, so noteError reports through this flag. It stands in
// for the default handler, which would end the process.
bool errorSeen = false;
int noteError(Display*, XErrorEvent*) {
    errorSeen = true;
    return 0;
}

}  // namespace

int xUsableArea(int* left, int* top, int* w, int* h) {
    XScreen* s = connected();
    if (s == nullptr) return 0;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    if (s->x.getGeometry(s->display, s->root, &root, &x, &y, &width, &height, &border, &depth) == 0)
        return 0;
    *left = 0;
    *top = 0;
    *w = static_cast<int>(width);
    *h = static_cast<int>(height);
    // The work area of the first desktop, inside the screen.
    long area[4];
    // On a 1920x1080 screen, an area of -10, 30, 2000, 1100 ends at 1990 and 1130, cut to 1920 and
    // 1080: left 0, top 30, 1920 by 1050. An area empty after clipping leaves the whole screen as
    // the answer.
    if (readLongs(s, s->root, s->workArea, XA_CARDINAL, area, 4) == 1) {
        long right = area[0] + area[2] < *w ? area[0] + area[2] : *w;
        long bottom = area[1] + area[3] < *h ? area[1] + area[3] : *h;
        long areaLeft = area[0] > 0 ? area[0] : 0;
        long areaTop = area[1] > 0 ? area[1] : 0;
        if (right > areaLeft && bottom > areaTop) {
            *left = static_cast<int>(areaLeft);
            *top = static_cast<int>(areaTop);
            *w = static_cast<int>(right - areaLeft);
            *h = static_cast<int>(bottom - areaTop);
        }
    }
    return 1;
}

int xWindowManagerRuns() {
    XScreen* s = connected();
    if (s == nullptr) return -1;
    // The root names the manager's own window, which names itself; a
    // manager that ended leaves the root's mark behind, on a window gone.
    long child = 0;
    if (readLongs(s, s->root, s->wmCheck, XA_WINDOW, &child, 1) == 0) return 0;
    errorSeen = false;
    // Errors of earlier requests reach their own handler before noteError takes over; False keeps
    // queued events for xScreenChanged.
    s->x.sync(s->display, False);
    auto previous = s->x.setErrorHandler(noteError);
    long self = 0;
    int found = readLongs(s, static_cast<Window>(child), s->wmCheck, XA_WINDOW, &self, 1);
    // Any error still on its way must arrive before the process-wide handler is put back.
    s->x.sync(s->display, False);
    s->x.setErrorHandler(previous);
    // The server can give a dead window's id to a new window, so the window must also name itself.
    return found == 1 && !errorSeen && self == child ? 1 : 0;
}

// The property holds left, right, top, bottom in that order. On 0 the outputs keep their old
// values.
int xFrameExtents(unsigned long window, int* left, int* right, int* top, int* bottom) {
    XScreen* s = connected();
    if (s == nullptr || window == 0) return 0;
    long extents[4];
    if (readLongs(s, static_cast<Window>(window), s->frameExtents, XA_CARDINAL, extents, 4) == 0)
        return 0;
    *left = static_cast<int>(extents[0]);
    *right = static_cast<int>(extents[1]);
    *top = static_cast<int>(extents[2]);
    *bottom = static_cast<int>(extents[3]);
    return 1;
}

int xScreenChanged() {
    XScreen* s = connected();
    if (s == nullptr) return 0;
    int changed = 0;
    // Empties the queue, so several changes since the last call give a single 1 and the next call
    // starts fresh.
    while (s->x.pending(s->display) > 0) {
        XEvent event;
        s->x.nextEvent(s->display, &event);
        if (event.type == ConfigureNotify && event.xconfigure.window == s->root) changed = 1;
        if (event.type == PropertyNotify && event.xproperty.atom == s->workArea) changed = 1;
    }
    return changed;
}

void xScreenClose() {
    // The close function's pointer lives in the record, so closing comes before the reset, which
    // also clears `tried` and lets the next query reconnect.
    if (screen.display != nullptr) screen.x.closeDisplay(screen.display);
    screen = XScreen{};
}
