/*
 * Drives a program under test on an X display and a PulseAudio server. Program starts the child,
 * finds its window, sends it input through XTest and, once findWindow has attached a DrawCount,
 * waits after most inputs until the program has drawn enough frames to take them. The audio
 * classes run command-line players and recorders as children and learn from pipes, file growth and
 * event lines when sound really flows. Xlib calls share one lazily opened connection, except in
 * DrawCount, which has its own for its thread. Children are started by spawn and mostly ended by
 * stopChild, which also reaps them.
 */
#include "harness/harness.h"

// Before the X11 headers, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

extern char** environ;

namespace harness {

namespace {

// A request on a window that has just gone (the program ended) fails with an
// X error; the request then reports nothing instead of ending the test.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Opened at the first call and kept for the whole process; a failed open is tried again at the
// next call. The error handler is process-wide, so it also covers the connections DrawCount opens.
Display* display() {
    static Display* d = nullptr;
    if (!d) {
        d = XOpenDisplay(nullptr);
        if (d) XSetErrorHandler(ignoreXError);
    }
    return d;
}

// Inherited entries whose name is in changes are left out before the new ones are added, so no
// name stands twice with the child free to pick the old value.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        if (!changes.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : changes) env.push_back(name + "=" + value);
    return env;
}

// Standard output (and error) go to outputPath, or to outputFd when that is
// given (a pipe the caller reads).
pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& outputPath, int inputFd = -1, int outputFd = -1) {
    // The pointers reach into the strings of args and env without a copy, which holds because both
    // outlive the spawn call. The const_cast only suits the C signature.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Without an input the child reads end of file from /dev/null instead of sharing the test's
    // terminal.
    if (inputFd >= 0) posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
    else posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The file actions run in the order they were added, so standard error has to be copied after
    // descriptor 1 points at its new target.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // posix_spawnp reports an error by its return value. Callers see -1, which stopChild takes as
    // no child at all.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The players and recorders standing in for the singer's voice and the
// listener's ear keep real time on a busy machine, where a feed that falls
// behind would put every later note late: as root they run at a real-time
// priority (the program under test keeps its own).
bool mayKeepRealTime() { return geteuid() == 0 && access("/usr/bin/chrt", X_OK) == 0; }

// chrt replaces itself with the command it starts, so the pid that spawn returns is still the one
// to signal.
std::vector<std::string> inRealTime(std::vector<std::string> command) {
    if (mayKeepRealTime()) command.insert(command.begin(), {"/usr/bin/chrt", "-r", "20"});
    return command;
}

// Sends the signal and gives the child 300 looks 10 ms apart, about three seconds, to end; after
// that it is killed and waited for without a limit. The pid is set to -1 on each way out, so a
// second call does nothing and cannot signal a process that was given the same number later.
void stopChild(pid_t& pid, int signal) {
    if (pid <= 0) return;
    kill(pid, signal);
    for (int i = 0; i < 300; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

// Gives an empty string for a window with no name or one that has gone; the name comes from Xlib's
// memory and must go back through XFree.
std::string windowName(Display* d, Window w) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(d, w, &name) && name) result = name;
    if (name) XFree(name);
    return result;
}

// Most significant byte first, as PNG wants its numbers: 258 becomes 00 00 01 02.
void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// The length counts the data alone while the checksum covers type and data, which is why the two
// are joined first. An empty chunk such as IEND has length 0 but still a checksum.
void pngChunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
}

// XTest moves the pointer in root coordinates, while callers give positions inside the window.
void rootPosition(Display* d, Window w, int x, int y, int* rootX, int* rootY) {
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, rootX, rootY, &child);
}

// Shift is asked for only when the symbol sits on the key's second level and not its first: on a
// usual layout "A" needs it and "a" does not. Returns 0 when no key carries the symbol.
unsigned int keycodeFor(Display* d, KeySym sym, bool* shift) {
    KeyCode code = XKeysymToKeycode(d, sym);
    *shift = code != 0 && XkbKeycodeToKeysym(d, code, 0, 0) != sym && XkbKeycodeToKeysym(d, code, 0, 1) == sym;
    return code;
}

void tapKey(Display* d, KeySym sym) {
    bool shift = false;
    unsigned int code = keycodeFor(d, sym, &shift);
    if (code == 0) return;
    unsigned int shiftCode = XKeysymToKeycode(d, XK_Shift_L);
    // Shift goes down before the key and up after it, so the server sees the key with the modifier
    // in force.
    if (shift) XTestFakeKeyEvent(d, shiftCode, True, 0);
    XTestFakeKeyEvent(d, code, True, 0);
    XTestFakeKeyEvent(d, code, False, 0);
    if (shift) XTestFakeKeyEvent(d, shiftCode, False, 0);
    // XSync sends the queued events and returns once the server has handled them, so the caller
    // may start to count frames from here.
    XSync(d, False);
}

}  // namespace

// Counts the window's drawing requests on a thread of its own. If the connection, the window or
// the damage extension is missing, display_ stays unset, no thread starts and the destructor has
// nothing to undo.
DrawCount::DrawCount(unsigned long window) {
    display();  // sets the handler that lets a request on a window that has gone fail quietly
    Display* d = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    if (!d || !window || !XDamageQueryExtension(d, &eventBase, &errorBase)) {
        if (d) XCloseDisplay(d);
        return;
    }
    display_ = d;
    // Every drawing request is reported, its rectangles one report each, the
    // last without "more": reports wait in the connection until the taker
    // comes round, so a taker that is late on a busy machine counts late but
    // counts every draw. (A buffer swap is one request.)
    damage_ = XDamageCreate(d, window, XDamageReportRawRectangles);
    // The server has the damage object before the thread starts, so draws from the constructor's
    // return on are reported.
    XSync(d, False);
    // From here the thread alone uses this connection until the destructor has joined it; Xlib
    // connections are not to be shared between threads without locking.
    taker_ = std::thread([this, eventBase] {
        auto* d = static_cast<Display*>(display_);
        while (!stopping_) {
            while (XPending(d)) {
                XEvent event;
                XNextEvent(d, &event);
                if (event.type != eventBase + XDamageNotify) continue;
                // One draw may send several reports. A request with three rectangles sends two
                // with "more" set and a last one without, and counts once.
                if (!reinterpret_cast<const XDamageNotifyEvent*>(&event)->more) ++draws_;
            }
            // Sleeps until the server sends something, but at most 20 ms, so that stopping_ is
            // noticed even when nothing is drawn.
            pollfd connection{ConnectionNumber(d), POLLIN, 0};
            poll(&connection, 1, 20);
        }
    });
}

DrawCount::~DrawCount() {
    if (!display_) return;
    // The thread must have ended before the connection is used here and closed under it.
    stopping_ = true;
    taker_.join();
    auto* d = static_cast<Display*>(display_);
    XDamageDestroy(d, damage_);  // fails quietly when the window has gone
    XCloseDisplay(d);
}

// True once no draw has come for the length of quiet. The quiet time starts at the call and starts
// again at each draw seen, so even a window that was still before is watched for the whole of it,
// and timeout must be longer than quiet for true to be possible.
bool DrawCount::waitUntilStill(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) const {
    if (!watching()) return false;
    const auto end = std::chrono::steady_clock::now() + timeout;
    long seen = draws();
    auto lastDraw = std::chrono::steady_clock::now();
    for (auto now = lastDraw; now < end; now = std::chrono::steady_clock::now()) {
        if (draws() != seen) {
            seen = draws();
            lastDraw = now;
        } else if (now - lastDraw >= quiet) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// Both variables must be set and not empty, and the display must really open; the sound server is
// not contacted here.
bool headlessAvailable() {
    const char* d = std::getenv("DISPLAY");
    const char* p = std::getenv("PULSE_SERVER");
    return d && *d && p && *p && display() != nullptr;
}

// Unset, empty and "0" mean no; anything else means yes.
bool headlessRequired() {
    const char* r = std::getenv("VELMAROC_REQUIRE_HEADLESS");
    return r && *r && std::strcmp(r, "0") != 0;
}

// A point outside the image gives -1 in each channel, which no real pixel has, so callers can tell
// it from black.
Rgb Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    const uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
}

// yUp counts from the bottom edge while image rows count from the top: in an image 600 high, yUp =
// 10 and height = 20 cover rows 570 to 589.
int countDarkPixels(const Image& image, int x, int yUp, int width, int height) {
    int dark = 0;
    for (int y = image.height - (yUp + height); y < image.height - yUp; ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const Rgb p = image.pixel(xx, y);
            // The test for r >= 0 keeps points outside the image, whose channels are -1, from
            // counting as dark.
            if (p.r >= 0 && p.r < 80 && p.g < 80 && p.b < 80) ++dark;
        }
    return dark;
}

// Writes the whole image as a single IDAT chunk of RGB rows; false when compression fails or the
// stream reports an error.
bool Image::savePng(const std::string& path) const {
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (width * 3 + 1));
    for (int y = 0; y < height; ++y) {
        // Each PNG row starts with its filter type, and 0 stores the pixels as they are. This byte
        // is the + 1 in the reserved size.
        raw.push_back(0);
        raw.append(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y) * width * 3]),
                   static_cast<std::size_t>(width) * 3);
    }
    // compressBound gives the largest size the result can have; compress2 then puts the real size
    // in the same variable, and the buffer is cut to it.
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  raw.size(), 6) != Z_OK)
        return false;
    packed.resize(size);
    std::string header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end.
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    pngChunk(png, "IHDR", header);
    pngChunk(png, "IDAT", packed);
    pngChunk(png, "IEND", "");
    std::ofstream out(path, std::ios::binary);
    out << png;
    return static_cast<bool>(out);
}

TempDataHome::TempDataHome() {
    char pattern[] = "/tmp/velmaroc-test.XXXXXX";
    // mkdtemp fills in the X characters of pattern itself. On failure the path is empty, which
    // tells the destructor to delete nothing.
    path_ = mkdtemp(pattern) ? pattern : "";
}

TempDataHome::~TempDataHome() {
    // The form with an error code does not throw, as a destructor must not; what cannot be removed
    // is left behind.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void TempDataHome::makeFolder(const std::string& relative) const {
    // Makes the missing parents too and throws when it fails. The relative name is appended
    // without a separator.
    std::filesystem::create_directories(dataFolder() + relative);
}

Program::Program(const std::string& dataHome, const std::map<std::string, std::string>& extraEnv) {
    logPath_ = dataHome + "/program-output.log";
    std::map<std::string, std::string> changes = extraEnv;
    // Set after the caller's variables are copied, so dataHome wins over an XDG_DATA_HOME among
    // them.
    changes["XDG_DATA_HOME"] = dataHome;
    pid_ = spawn({programPath()}, environmentWith(changes), logPath_);
}

// The same start for a command line of the caller's choice, whose first entry is looked up in PATH
// if it has no slash.
Program::Program(const std::string& dataHome, const std::map<std::string, std::string>& extraEnv,
                 const std::vector<std::string>& command) {
    logPath_ = dataHome + "/program-output.log";
    std::map<std::string, std::string> changes = extraEnv;
    changes["XDG_DATA_HOME"] = dataHome;
    pid_ = spawn(command, environmentWith(changes), logPath_);
}

Program::~Program() {
    // A stored exit status means the child has been reaped and its pid may belong to another
    // process by now, so only a child not yet reaped is killed.
    if (pid_ > 0 && !exitStatus_) stopChild(pid_, SIGKILL);
}

// Reads the file afresh at each call, so it can be asked while the program runs and gives what has
// been written so far.
std::string Program::log() const {
    std::ifstream in(logPath_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {

// The first viewable top-level window with the title, or 0.
Window topLevelWindowNamed(Display* d, const std::string& title) {
    Window found = 0, root, parent, *children = nullptr;
    unsigned int count = 0;
    XSync(d, False);
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        // A window may vanish between the query and the look at it; its attributes then fail and
        // it is passed over.
        for (unsigned int i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable &&
                windowName(d, children[i]) == title)
                found = children[i];
        }
        if (children) XFree(children);
    }
    return found;
}

}  // namespace

// Finds the window and attaches the frame counter that the input methods wait by, so it has to be
// called before them. Once found the window is kept, and later calls return it without looking at
// the title again. Gives up early when the program has ended. The clock is asked before each look,
// so a timeout of zero does not look at all.
unsigned long Program::findWindow(const std::string& title, std::chrono::milliseconds timeout) {
    Display* d = display();
    if (!d) return 0;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (!window_) window_ = topLevelWindowNamed(d, title);
        if (window_) {
            // The counter is bound to one window, so it is made anew only when the window is
            // another one, and the count goes on across repeated calls.
            if (!frames_ || window_ != framesWindow_) {
                frames_ = std::make_unique<DrawCount>(window_);
                framesWindow_ = window_;
            }
            return window_;
        }
        if (!running()) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

long Program::framesDrawn() const { return frames_ ? frames_->draws() : 0; }

// False at once when findWindow has made no counter. The wait is handed ended(), through which it
// can learn that no more frames will come.
bool Program::waitForFrames(long count, std::chrono::milliseconds timeout) const {
    return frames_ && frames_->waitForDraws(count, timeout, [this] { return ended(); });
}

// WNOWAIT looks at the child without reaping it, so the exit status is still there for waitForExit
// to collect. A wait that fails also counts as ended.
bool Program::ended() const {
    if (exitStatus_ || pid_ <= 0) return true;
    siginfo_t info{};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) return true;
    // With WNOHANG the call succeeds even when the child still runs; si_pid then stays 0 and does
    // not match.
    return info.si_pid == pid_;
}

// Called right after an input: holds the test until the program has drawn the frames that take it,
// or ended. Too few frames add a test failure but do not stop the test. Without a working counter
// on the current window it returns at once, so the input is then sent without any wait.
void Program::awaitFramesTaking(const char* input) const {
    if (!frames_ || !frames_->watching() || window_ != framesWindow_) return;
    const long before = frames_->draws();
    if (waitForFrames(kFramesTakingInput) || ended()) return;
    ADD_FAILURE() << "the program drew " << frames_->draws() - before << " frames after " << input << " in "
                  << kFrameWaitLimit.count() / 1000 << " s, not the " << kFramesTakingInput
                  << " that take it; output: " << log();
}

// Windows under 50 pixels in either direction are left out, as are those not on view.
std::vector<unsigned long> topLevelWindows() {
    std::vector<unsigned long> windows;
    Display* d = display();
    if (!d) return windows;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    XSync(d, False);
    if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(d, children[i], &attributes) && attributes.map_state == IsViewable &&
                attributes.width >= 50 && attributes.height >= 50)
                windows.push_back(children[i]);
        }
        if (children) XFree(children);
    }
    return windows;
}

// Needs no Program, so it can find a second window such as a dialog. Unlike Program::findWindow it
// looks at least once, even with a timeout of zero, and keeps nothing between calls.
unsigned long findTopLevelWindow(const std::string& title, std::chrono::milliseconds timeout) {
    Display* d = display();
    if (!d) return 0;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (Window w = topLevelWindowNamed(d, title)) return w;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return 0;
}

// Asks the server each time, so a resize shows at once. On false the two outputs are left as they
// were.
bool Program::windowSize(int* width, int* height) const {
    XWindowAttributes attributes;
    if (!display() || !window_ || !XGetWindowAttributes(display(), window_, &attributes)) return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

std::optional<Image> Program::screenshot() const {
    int width = 0, height = 0;
    if (!windowSize(&width, &height)) return std::nullopt;
    return screenshotRegion(0, 0, width, height);
}

std::optional<Rgb> Program::pixel(int x, int y) const {
    // Fetches a region of one pixel, which spares the transfer of the whole window.
    auto image = screenshotRegion(x, y, 1, 1);
    if (!image) return std::nullopt;
    return image->pixel(0, 0);
}

std::optional<Image> Program::screenshotRegion(int left, int top, int width, int height) const {
    Display* d = display();
    if (!d || !window_) return std::nullopt;
    // Gives null when the server refuses, for example when the region reaches outside the window
    // or the window has gone; the quiet error handler lets the call return.
    XImage* x = XGetImage(d, window_, left, top, static_cast<unsigned>(width), static_cast<unsigned>(height),
                          AllPlanes, ZPixmap);
    if (!x) return std::nullopt;
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    // Moves the channel's mask down to bit 0 and scales the value to 0..255. With mask 0xFF0000
    // the shift is 16 and the value stays as it is; with a channel of five bits 31 becomes 255 and
    // 16 becomes 131. An empty mask gives 0.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<uint8_t>(mask ? ((pixel >> shift) & mask) * 255 / mask : 0);
    };
    for (int y = 0; y < image.height; ++y)
        for (int xx = 0; xx < image.width; ++xx) {
            unsigned long p = XGetPixel(x, xx, y);
            uint8_t* out = &image.rgb[(static_cast<std::size_t>(y) * image.width + xx) * 3];
            out[0] = channel(p, x->red_mask);
            out[1] = channel(p, x->green_mask);
            out[2] = channel(p, x->blue_mask);
        }
    XDestroyImage(x);
    return image;
}

bool Program::saveScreenshot(const std::string& path) const {
    auto image = screenshot();
    return image && image->savePng(path);
}

namespace {

// Moves the pointer unless it is there already; true when it moved.
bool movePointer(Display* d, Window window, int x, int y) {
    int rx, ry;
    rootPosition(d, window, x, y, &rx, &ry);
    Window root, child;
    int atX = -1, atY = -1, wx, wy;
    unsigned int mask;
    // A pointer already in place would cause no motion event. Returning false lets moveMouse skip
    // its wait for frames that such a move might never bring.
    if (XQueryPointer(d, DefaultRootWindow(d), &root, &child, &atX, &atY, &wx, &wy, &mask) && atX == rx && atY == ry)
        return false;
    XTestFakeMotionEvent(d, DefaultScreen(d), rx, ry, 0);
    XSync(d, False);
    return true;
}

}  // namespace

void Program::moveMouse(int x, int y) const {
    if (movePointer(display(), window_, x, y)) awaitFramesTaking("a move of the mouse");
}

// A press or release comes where the pointer is: a move there first needs no
// frame of its own, since the program reads the move before the button.
void Program::pressButton(int x, int y, int button) const {
    movePointer(display(), window_, x, y);
    // Button events carry no position of their own, so the pointer has to be in place first.
    XTestFakeButtonEvent(display(), static_cast<unsigned int>(button), True, 0);
    XSync(display(), False);
    awaitFramesTaking("a press");
}

// Moving before the release makes a drag: press at one point, release at another, with the button
// down on the way.
void Program::releaseButton(int x, int y, int button) const {
    movePointer(display(), window_, x, y);
    XTestFakeButtonEvent(display(), static_cast<unsigned int>(button), False, 0);
    XSync(display(), False);
    awaitFramesTaking("a release");
}

// Waits for frames after the press and again after the release, so the program sees the button
// held for some frames.
void Program::click(int x, int y, int button) const {
    pressButton(x, y, button);
    releaseButton(x, y, button);
}

// Waits after the press only. A program that stops drawing once the button is up would otherwise
// be reported as taking no input.
void Program::clickOpeningDialog(int x, int y, int button) const {
    pressButton(x, y, button);
    movePointer(display(), window_, x, y);
    XTestFakeButtonEvent(display(), static_cast<unsigned int>(button), False, 0);
    XSync(display(), False);
}

// Sends press and release in one go, so the program may find both in the same frame; the caller
// has to wait for the effect by other means.
void Program::clickWithoutWaiting(int x, int y, int button) const {
    movePointer(display(), window_, x, y);
    XTestFakeButtonEvent(display(), static_cast<unsigned int>(button), True, 0);
    XTestFakeButtonEvent(display(), static_cast<unsigned int>(button), False, 0);
    XSync(display(), False);
}

void Program::typeText(const std::string& text) const {
    Display* d = display();
    // XTest keys go to whichever window has the focus, so it is given to the program's window
    // first.
    XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
    for (unsigned char c : text) {
        // For Latin-1 characters the keysym equals the character code, so a byte serves as its own
        // symbol; newline and tab need the Return and Tab keys. The text is sent byte by byte and
        // therefore has to be Latin-1.
        KeySym sym = c == '\n' ? XK_Return : c == '\t' ? XK_Tab : static_cast<KeySym>(c);
        tapKey(d, sym);
        awaitFramesTaking("a key");
    }
}

// Takes X keysym names, with modifiers before a "+": "ctrl+shift+s" holds Control_L and Shift_L,
// taps s, lets go of Shift_L and then Control_L, and waits for frames once at the end.
void Program::pressKey(const std::string& keysymName) const {
    Display* d = display();
    XSetInputFocus(d, window_, RevertToPointerRoot, CurrentTime);
    // Everything before the last "+" names a modifier held around the key.
    std::vector<unsigned int> held;
    std::string rest = keysymName;
    // The second condition stops at a "+" that ends the text, so the key name is never left empty
    // by the split.
    for (std::size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        std::string modifier = rest.substr(0, plus);
        rest = rest.substr(plus + 1);
        if (modifier == "ctrl") modifier = "Control_L";
        else if (modifier == "shift") modifier = "Shift_L";
        else if (modifier == "alt") modifier = "Alt_L";
        KeySym sym = XStringToKeysym(modifier.c_str());
        // A modifier that X does not know, or that no key carries, is skipped and the rest is
        // still sent.
        if (KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym)) held.push_back(code);
    }
    for (unsigned int code : held) XTestFakeKeyEvent(d, code, True, 0);
    KeySym sym = XStringToKeysym(rest.c_str());
    if (sym != NoSymbol) tapKey(d, sym);
    // Let go in reverse order, as fingers would; a modifier left down would change every later key
    // of the test.
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(d, *it, False, 0);
    XSync(d, False);
    awaitFramesTaking("a key");
}

// Sends the message a window manager sends when the user clicks the close button, so the program
// can run its own closing steps. True means the message was sent, not that the program has ended;
// waitForExit tells that.
bool Program::closeLikeWindowManager() const {
    Display* d = display();
    if (!d || !window_) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    Status sent = XSendEvent(d, window_, False, NoEventMask, &event);
    XSync(d, False);
    return sent != 0;
}

// Reaps the child when it has ended and keeps its status, since a second waitpid on the same pid
// would find nothing. The loop looks before it checks the time, so a timeout of zero is one look.
// Empty when the program still runs at the end.
std::optional<int> Program::waitForExit(std::chrono::milliseconds timeout) {
    if (exitStatus_) return exitStatus_;
    if (pid_ <= 0) return std::nullopt;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // A program ended by a signal gets 128 plus the signal's number, as in a shell:
            // SIGSEGV, 11, gives 139.
            exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitStatus_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

// One look without waiting, which also reaps a program that has just ended and stores its status.
bool Program::running() { return !waitForExit(std::chrono::milliseconds(0)); }

MicrophoneFeed::MicrophoneFeed(const std::string& wavPath) {
    const char* sink = std::getenv("HEADLESS_MIC_SINK");
    // Plays the file into the sink whose monitor serves as the microphone. The constructor does
    // not wait for the sound to start.
    pid_ = spawn(inRealTime({"paplay", "-d", sink ? sink : "mic", wavPath}), environmentWith({}), "/dev/null");
}

MicrophoneFeed::~MicrophoneFeed() { stop(); }

void MicrophoneFeed::stop() { stopChild(pid_, SIGTERM); }

// True once the player has ended by itself. It is reaped here and the pid cleared, so a later
// stop() has no process to signal; on false it is still playing.
bool MicrophoneFeed::finished(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return true;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    do {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

namespace {
// Gives what the command wrote to standard output, or an empty string when it could not be
// started; its exit status is not looked at.
std::string commandOutput(const char* command) {
    std::string out;
    if (std::FILE* pipe = popen(command, "r")) {
        std::array<char, 4096> buffer{};
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}
}  // namespace

bool microphoneTaken() {
    // The microphone is the monitor of the sink tests play into.
    const char* sink = std::getenv("HEADLESS_MIC_SINK");
    // Whether some program is recording from the microphone: the first listing turns the monitor's
    // name into its index, the second is searched for a stream on that index that is not paused.
    const std::string monitor = std::string(sink ? sink : "mic") + ".monitor";
    std::string index;
    std::istringstream sources(commandOutput("pactl list short sources 2>/dev/null"));
    for (std::string line; std::getline(sources, line);) {
        std::istringstream fields(line);
        std::string id, name;
        if (fields >> id >> name && name == monitor) index = id;
    }
    // Without such a source nothing can be recording from it.
    if (index.empty()) return false;
    // "Source Output #n" blocks, each naming its source and whether it is
    // paused ("Corked").
    std::istringstream outputs(commandOutput("pactl list source-outputs 2>/dev/null"));
    // Tells whether the block being read belongs to our source, so its "Source:" line has to come
    // before "Corked:". With index 3, "Source: 3" sets it and a following "Corked: no" gives true;
    // a block with "Source: 5" is passed over.
    bool ours = false;
    for (std::string line; std::getline(outputs, line);) {
        const auto text = line.find_first_not_of(" \t");
        if (text == std::string::npos) continue;
        const std::string_view field = std::string_view(line).substr(text);
        if (field.starts_with("Source Output #")) ours = false;
        else if (field.starts_with("Source: ")) ours = field.substr(8) == index;
        else if (ours && field == "Corked: no") return true;
    }
    return false;
}

// Starts pactl subscribe with its output in a pipe and a thread that stamps each event with its
// time of arrival. Returns when a first line has shown that events come through, or after ten
// seconds with running_ still false.
CaptureWatch::CaptureWatch() {
    int pipeEnds[2];
    // Close-on-exec keeps the pipe out of the other children; a copy of the write end held by one
    // of them would keep the reader from seeing the end of file.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    // Line-buffered: the events must reach the watch as they happen, not
    // when a buffer fills.
    pid_ = spawn(inRealTime({"stdbuf", "-oL", "pactl", "subscribe"}), environmentWith({}), {}, -1, pipeEnds[1]);
    // The child has its own copy. This one must go, or the read would not end when pactl does.
    close(pipeEnds[1]);
    fd_ = pipeEnds[0];
    if (pid_ <= 0) return;
    reader_ = std::thread([this] { read(); });
    // Every client that connects is an event: asking the server something
    // until the watch hears of it shows the watch is subscribed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end && !running_) {
        // Run without the lock held, since read() needs it to count the very line this command
        // brings about.
        commandOutput("pactl info >/dev/null 2>&1");
        std::unique_lock<std::mutex> lock(mutex_);
        running_ = changed_.wait_for(lock, std::chrono::milliseconds(200), [this] { return lines_ > 0; });
    }
}

CaptureWatch::~CaptureWatch() {
    // The order matters: ending the child closes the pipe's last write end, the blocked read then
    // returns, the thread can be joined, and only then is the descriptor closed.
    stopChild(pid_, SIGTERM);
    if (reader_.joinable()) reader_.join();
    if (fd_ >= 0) close(fd_);
}

// The thread's loop: collects bytes, splits them into lines and wakes the waiting methods at each
// line. Ends at the end of file or on a read error.
void CaptureWatch::read() {
    std::string pending;
    std::array<char, 512> buffer{};
    for (;;) {
        const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
        if (n <= 0) return;
        // Taken before waiting for the lock, so a busy mutex does not make the event look later.
        // Lines that arrive in one read share this time.
        const auto now = std::chrono::steady_clock::now();
        pending.append(buffer.data(), static_cast<std::size_t>(n));
        // A read may end in the middle of a line; the rest stays in pending until the next one
        // completes it.
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::lock_guard<std::mutex> lock(mutex_);
            ++lines_;
            const std::string_view line = std::string_view(pending).substr(0, end);
            if (line.starts_with("Event 'change' on source-output") || line.starts_with("Event 'new' on source-output"))
                streamEvents_.push_back(now);
            changed_.notify_all();
        }
    }
}

// Forgets earlier stream events. To be called before the action that starts a capture, or
// waitForCapture could answer with the time of an older one.
void CaptureWatch::arm() {
    std::lock_guard<std::mutex> lock(mutex_);
    streamEvents_.clear();
}

// Gives the time a capture of the microphone started, or nothing when none is seen within the
// limit. Events only say that some recording stream changed, so each is followed by a look with
// microphoneTaken, and the event supplies the more exact time.
std::optional<std::chrono::steady_clock::time_point> CaptureWatch::waitForCapture(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    std::size_t seen = 0;
    while (std::chrono::steady_clock::now() < end) {
        {
            // A look at the lists after each new event (or now and then,
            // should the events not come) ...
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait_until(lock, std::min(end, std::chrono::steady_clock::now() + std::chrono::milliseconds(250)),
                                [&] { return streamEvents_.size() > seen; });
            // Counts the events this look covers, so one that comes during the look wakes the next
            // wait at once.
            seen = streamEvents_.size();
        }
        // The look runs two commands and is done without the lock, so the reader can go on
        // stamping events meanwhile.
        const auto looked = std::chrono::steady_clock::now();
        if (!microphoneTaken()) continue;
        // ... and the capture started with the last event by the end of the
        // look that saw it taken (the start may fall within the look, its
        // event just after it); with none heard, no later than that look.
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait_for(lock, std::chrono::seconds(1), [&] { return !streamEvents_.empty(); });
        return streamEvents_.empty() ? looked : streamEvents_.back();
    }
    return std::nullopt;
}

// Keeps a player running on a pipe that a thread feeds without pause, silence when nothing is to
// be played, so play() starts a sound without the delay of starting a player.
MicrophoneStream::MicrophoneStream() {
    signal(SIGPIPE, SIG_IGN);  // a player that ended makes the write fail, not the test
    int pipeEnds[2];
    // Close-on-exec: the player keeps only its standard input, the read end.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
    // The pipe holds as little as it can, so play() is not queued behind
    // much silence.
    fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
    const char* sink = std::getenv("HEADLESS_MIC_SINK");
    pid_ = spawn(inRealTime({"pacat", "--playback", "-d", sink ? sink : "mic", "--raw", "--format=s16le",
                             "--rate=44100", "--channels=1", "--latency-msec=30"}),
                 environmentWith({}), "/dev/null", pipeEnds[0]);
    // With this copy closed the player holds the only read end, so a write fails once it has ended
    // instead of blocking.
    close(pipeEnds[0]);
    fd_ = pipeEnds[1];
    if (pid_ <= 0) return;
    writer_ = std::thread([this] { feed(); });
    // The writing thread gets the same real-time priority as the player, which would otherwise run
    // dry when the thread is late.
    if (mayKeepRealTime()) {
        sched_param priority{};
        priority.sched_priority = 20;
        pthread_setschedparam(writer_.native_handle(), SCHED_RR, &priority);
    }
    // Taken in real time once the stream plays: more than the pipe and the
    // player's buffer hold, a quarter of a second of it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end && !running_) {
        // 4096 + 22050 = 26146 bytes. At 44100 samples of two bytes a second, the 22050 are the
        // quarter second.
        running_ = written_.load() > 4096 + 44100 / 2;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

MicrophoneStream::~MicrophoneStream() {
    // Set before the player is ended, so the thread leaves its loop after the write in progress;
    // the descriptor is closed only once the thread is done with it.
    stopping_ = true;
    stopChild(pid_, SIGTERM);  // unblocks a write the player no longer takes
    if (writer_.joinable()) writer_.join();
    if (fd_ >= 0) close(fd_);
}

// Replaces whatever was still left of an earlier sound and starts with the next chunk the thread
// fills. Returns without waiting for the sound to be heard.
void MicrophoneStream::play(std::vector<int16_t> samples) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ = std::move(samples);
    position_ = 0;
}

// The blocking writes set the pace: the pipe takes more only as the player uses it up. A chunk of
// 256 samples is about 6 ms of sound, so a new sound waits little behind one already filled.
void MicrophoneStream::feed() {
    std::array<int16_t, 256> chunk{};
    while (!stopping_) {
        {
            // Held only while the chunk is filled, not during the write, which may block and would
            // hold up play().
            std::lock_guard<std::mutex> lock(mutex_);
            for (int16_t& s : chunk) s = position_ < pending_.size() ? pending_[position_++] : 0;
        }
        const auto* bytes = reinterpret_cast<const char*>(chunk.data());
        std::size_t left = sizeof chunk;
        // A pipe may take part of the chunk; the rest must follow, or the samples after it would
        // be split in the middle of their two bytes.
        while (left > 0 && !stopping_) {
            const ssize_t n = write(fd_, bytes, left);
            if (n <= 0) return;
            bytes += n;
            left -= static_cast<std::size_t>(n);
            written_ += static_cast<std::size_t>(n);
        }
    }
}

// Starts a recorder on the speaker's monitor and returns when it has begun to write samples, or
// after five seconds without them.
SpeakerRecording::SpeakerRecording(const std::string& wavPath) : wavPath_(wavPath) {
    std::error_code error;
    std::filesystem::remove(wavPath, error);  // an earlier run's file would look like a started recorder
    const char* monitor = std::getenv("HEADLESS_SPEAKER_MONITOR");
    pid_ = spawn(inRealTime({"parec", "-d", monitor ? monitor : "speaker.monitor", "--rate=44100", "--channels=1",
                  "--format=s16le", "--file-format=wav", wavPath}),
                 environmentWith({}), "/dev/null");
    // A recorder that has not started yet would miss the sound the test is
    // about to cause: wait until the first samples are in the file.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // A plain WAV header takes 44 bytes, so a longer file already holds sound. A failed size query
    // gives a huge number, which the check of error rules out.
    while (std::chrono::steady_clock::now() < end &&
           !(std::filesystem::exists(wavPath, error) && std::filesystem::file_size(wavPath, error) > 44 &&
             !error))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

SpeakerRecording::~SpeakerRecording() { stop(); }

// Waits by the growth of the file and not by the clock, so a slow sound server makes the wait
// longer instead of the recording shorter. False when the limit passes first.
bool SpeakerRecording::waitForMoreRecorded(std::chrono::milliseconds audio, std::chrono::milliseconds limit) const {
    std::error_code error;
    const auto size = [&] {
        const auto bytes = std::filesystem::file_size(wavPath_, error);
        return error ? std::uintmax_t{0} : bytes;
    };
    // Counted from the size at the call, two bytes a sample: 1000 ms asks for 88200 bytes more,
    // whatever was recorded before.
    const std::uintmax_t target = size() + static_cast<std::uintmax_t>(audio.count()) * 44100 * 2 / 1000;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (size() < target) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

void SpeakerRecording::stop() { stopChild(pid_, SIGINT); }

// Writes 16-bit mono at 44100 Hz, making the folders above the file first.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples) {
    const int rate = 44100;
    const auto count = static_cast<uint32_t>(samples.size());
    std::string out("RIFF", 4);
    // Bytes are put out one by one, lowest first, so the file is the same on a machine of either
    // byte order.
    auto le32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i))); };
    auto le16 = [&](uint16_t v) { out.push_back(static_cast<char>(v)); out.push_back(static_cast<char>(v >> 8)); };
    // The RIFF size leaves out its own first 8 bytes: the 44 bytes of header less 8 are 36. With
    // 100 samples it is 236 and the file 244 bytes long.
    le32(36 + count * 2);
    out += "WAVEfmt ";
    le32(16);
    le16(1);
    le16(1);
    le32(rate);
    // Bytes per second, then below it bytes per frame and bits per sample; for mono 16-bit these
    // are 88200, 2 and 16.
    le32(rate * 2);
    le16(2);
    le16(16);
    out += "data";
    le32(count * 2);
    for (int16_t sample : samples) le16(static_cast<uint16_t>(sample));
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::binary);
    file << out;
    return static_cast<bool>(file);
}

// The amplitude has to stay within 0..1, where 1 reaches 32767 and 0.5 gives a peak of 16384;
// beyond that a sample would not fit 16 bits.
bool writeSineWav(const std::string& path, double frequency, double seconds, double amplitude) {
    const int rate = 44100;
    const uint32_t count = static_cast<uint32_t>(seconds * rate);
    std::vector<int16_t> samples(count);
    for (uint32_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(std::lround(amplitude * 32767.0 * std::sin(2.0 * M_PI * frequency * i / rate)));
    return writeWav(path, samples);
}

// Walks the file's chunks up to "data" and returns the first channel, read as 16-bit samples.
// Empty when the file is missing, is no RIFF/WAVE file or has no data chunk yet, so it can be
// asked about a recording still under way. sampleRate may be null and is written only when a "fmt
// " chunk comes before the data.
std::optional<std::vector<int16_t>> readWavSamples(const std::string& path, int* sampleRate) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    auto u16 = [&](std::size_t at) { return static_cast<uint16_t>(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](std::size_t at) { return static_cast<uint32_t>(u16(at) | uint32_t(u16(at + 2)) << 16); };
    int channels = 1;
    std::size_t at = 12;
    // A chunk needs its 8 bytes of name and size to be read; other kinds are stepped over by their
    // size.
    while (at + 8 <= bytes.size()) {
        std::string id = bytes.substr(at, 4);
        uint32_t size = u32(at + 4);
        std::size_t body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = u16(body + 2);
            if (sampleRate) *sampleRate = static_cast<int>(u32(body + 4));
        } else if (id == "data") {
            // parec leaves the size open when it is interrupted: take what is there.
            std::size_t end = (size == 0 || size == 0xFFFFFFFFu || body + size > bytes.size()) ? bytes.size()
                                                                                             : body + size;
            std::vector<int16_t> samples;
            // Steps a whole frame at a time and keeps its first sample: with two channels every 4
            // bytes, of which 2 are used. An incomplete frame at the end is dropped.
            for (std::size_t p = body; p + 2 * channels <= end; p += 2 * channels)
                samples.push_back(static_cast<int16_t>(u16(p)));
            return samples;
        }
        // Chunks start at even offsets, so an odd size is followed by one byte of padding: size 5
        // moves on by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

double crossingFrequency(const std::vector<int16_t>& samples, int sampleRate, int hysteresis) {
    // From the periods between upward crossings: a dropout of the sound
    // server on a busy machine (a stretch of silence inside the tone) makes
    // one long period, which is left out where a count of crossings over the
    // whole span would read the tone flat.
    bool armed = false;
    long previous = -1;
    std::vector<long> periods;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A crossing counts only after the signal has been below -hysteresis, so noise that wavers
        // about zero within the band makes no false periods.
        if (samples[i] < -hysteresis) armed = true;
        if (armed && samples[i] > hysteresis) {
            armed = false;
            const auto at = static_cast<long>(i);
            // The first crossing only sets the start, so a tone needs three crossings to give the
            // two periods asked for below.
            if (previous >= 0) periods.push_back(at - previous);
            previous = at;
        }
    }
    if (periods.size() < 2) return 0;
    std::vector<long> sorted = periods;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    // The mean of the periods near the median, for the precision of a count
    // over many periods without the dropouts' long ones.
    const double median = static_cast<double>(*middle);
    double sum = 0;
    long count = 0;
    for (long period : periods)
        if (std::abs(static_cast<double>(period) - median) <= 0.05 * median) {
            sum += static_cast<double>(period);
            ++count;
        }
    return count * static_cast<double>(sampleRate) / sum;
}

std::string programPath() {
    // The environment names another program to test without a new build; otherwise the path
    // compiled in is used.
    if (const char* p = std::getenv("VELMAROC_PROGRAM")) return p;
    return VELMAROC_PROGRAM_PATH;
}

std::string artifactFolder() {
    std::string folder = VELMAROC_ARTIFACT_FOLDER;
    if (const char* p = std::getenv("VELMAROC_TEST_ARTIFACTS")) folder = p;
    // Made at each call if it is missing, so callers can write into it at once; throws when it
    // cannot be made.
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace harness
