// Starts a program and times, from just before it is started, its first top-level window being
// mapped and the first drawing into that window, as the X server sees them. Any program is timed
// the same way, so two programs can be compared in one run (startup-side-by-side.sh).
//
//   first_window [--timeout SECONDS] [--grab FILE.ppm] PROGRAM [ARGUMENT]...
//
// Prints "mapped_ms drawn_ms" and then closes the window as the window manager's close button
// does, so that the program ends as a player ends it (and writes its settings for the next
// start); one that has not ended after five seconds is terminated. A window that is mapped but
// still blank shows the player nothing yet, so the drawing is the figure that counts. --grab
// keeps what the window showed at that moment, to see that it was the program's first screen.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A window that vanished before it was looked at, or one that takes no drawing (input only),
// refuses a request: that is expected here.
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool Ended(pid_t child, int tenthsOfSeconds) {
    for (int i = 0; i < tenthsOfSeconds * 10; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return true;
        usleep(10000);
    }
    return false;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    if (!Ended(child, 20)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

bool Grab(Display* display, Window window, const char* path) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return false;
    XImage* image =
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    FILE* out = std::fopen(path, "wb");
    if (out) {
        std::fprintf(out, "P6\n%d %d\n255\n", image->width, image->height);
        for (int y = 0; y < image->height; ++y) {
            for (int x = 0; x < image->width; ++x) {
                const unsigned long pixel = XGetPixel(image, x, y);
                const unsigned char rgb[3] = {
                    static_cast<unsigned char>((pixel & image->red_mask) >> 16),
                    static_cast<unsigned char>((pixel & image->green_mask) >> 8),
                    static_cast<unsigned char>(pixel & image->blue_mask)};
                std::fwrite(rgb, 1, 3, out);
            }
        }
        std::fclose(out);
    }
    XDestroyImage(image);
    return out != nullptr;
}

void AskToClose(Display* display, Window window) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);
}

} // namespace

int main(int argc, char** argv) {
    double timeoutMs = 20000;
    const char* grab = nullptr;
    int first = 1;
    for (; first + 1 < argc; first += 2) {
        if (std::strcmp(argv[first], "--timeout") == 0)
            timeoutMs = std::atof(argv[first + 1]) * 1000;
        else if (std::strcmp(argv[first], "--grab") == 0)
            grab = argv[first + 1];
        else
            break;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: first_window [--timeout SECONDS] [--grab FILE.ppm] PROGRAM "
                             "[ARGUMENT]...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_window: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_window: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        std::perror("first_window: exec");
        _exit(127);
    }
    if (child < 0) {
        std::perror("first_window: fork");
        return 2;
    }

    // Every top-level window is watched for drawing from its creation on, before it can be
    // mapped and drawn; the figure is the first drawing into a mapped one.
    std::set<Window> mapped;
    Window drawn = None;
    double mappedMs = -1;
    double drawnMs = -1;
    const int fd = ConnectionNumber(display);
    while (drawnMs < 0) {
        while (XPending(display) && drawnMs < 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = NowMs() - start;
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && !event.xmap.override_redirect) {
                mapped.insert(event.xmap.window);
                if (mappedMs < 0)
                    mappedMs = at;
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                XDamageSubtract(display, damage.damage, None, None);
                if (mapped.count(damage.drawable)) {
                    drawnMs = at;
                    drawn = damage.drawable;
                }
            }
        }
        if (drawnMs >= 0)
            break;
        const double left = timeoutMs - (NowMs() - start);
        const bool ended = waitpid(child, nullptr, WNOHANG) == child;
        if (left <= 0 || ended) {
            std::fprintf(stderr, "first_window: %s showed no window\n", argv[first]);
            if (!ended)
                Stop(child);
            return 1;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
    }
    std::printf("%.1f %.1f\n", mappedMs, drawnMs);
    std::fflush(stdout);
    if (grab && !Grab(display, drawn, grab))
        std::fprintf(stderr, "first_window: could not keep the window's picture\n");
    AskToClose(display, drawn);
    if (!Ended(child, 50))
        Stop(child);
    XCloseDisplay(display);
    return 0;
}
