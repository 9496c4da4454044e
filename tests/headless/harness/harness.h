// Drives the real program the way a user meets it: under the virtual display
// and the virtual sound devices that scripts/headless-env.sh starts (Xvfb, and
// PulseAudio with a "speaker" sink as output and a "mic" sink whose monitor is
// the default input).
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace harness {

// True when the virtual display and sound server are there. Tests skip
// without them, unless VELMAROC_REQUIRE_HEADLESS is set (scripts/test sets it),
// in which case a missing environment is a failure.
bool headlessAvailable();
bool headlessRequired();

struct Rgb {
    int r, g, b;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // rows from the top, 3 bytes a pixel
    Rgb pixel(int x, int y) const;  // x, y from the top-left corner
    bool savePng(const std::string& path) const;
};

// Pixels darker than 80 in every channel (text, lines) in a rectangle placed
// as the program places things: x from the left, yUp from the bottom edge.
int countDarkPixels(const Image& image, int x, int yUp, int width, int height);

// A private data home for one test; removed with the object.
class TempDataHome {
public:
    TempDataHome();
    ~TempDataHome();
    TempDataHome(const TempDataHome&) = delete;
    TempDataHome& operator=(const TempDataHome&) = delete;
    const std::string& path() const { return path_; }           // what XDG_DATA_HOME becomes
    std::string dataFolder() const { return path_ + "/Korvanix/Velmaroc/"; }
    void makeFolder(const std::string& relative) const;          // below dataFolder()

private:
    std::string path_;
};

// How many times the display server has seen a window drawn into (its DAMAGE
// extension), counted as they come by a thread of its own on a connection of
// its own. The program and the test programs draw their window at every tick
// of their frame timer, whatever changed; a dialog draws when what it shows
// changes.
class DrawCount {
public:
    explicit DrawCount(unsigned long window);
    ~DrawCount();
    DrawCount(const DrawCount&) = delete;
    DrawCount& operator=(const DrawCount&) = delete;
    bool watching() const { return damage_ != 0; }
    long draws() const { return draws_.load(); }  // so far
    // Waits until `count` draws have come that the server made after this
    // call, or the time is up, or stopWaiting() holds; true when they came.
    template <typename Stop>
    bool waitForDraws(long count, std::chrono::milliseconds timeout, Stop stopWaiting) const;
    // Waits until the window has not been drawn into for `quiet`; false when
    // that did not happen within the timeout.
    bool waitUntilStill(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) const;

private:
    void* display_ = nullptr;
    unsigned long damage_ = 0;
    std::atomic<long> draws_{0};
    std::atomic<bool> stopping_{false};
    std::thread taker_;
};

// One run of the program. The destructor kills it if it is still running.
class Program {
public:
    // Starts the program with XDG_DATA_HOME set to dataHome and the extra
    // environment given; its output goes to logPath().
    Program(const std::string& dataHome, const std::map<std::string, std::string>& extraEnv = {});
    // The same with another command line (a test program instead of the program).
    Program(const std::string& dataHome, const std::map<std::string, std::string>& extraEnv,
            const std::vector<std::string>& command);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    pid_t pid() const { return pid_; }
    const std::string& logPath() const { return logPath_; }
    std::string log() const;

    // Waits until a top-level window with the given title shows; 0 on time-out.
    // From then on the frames drawn into it are counted (framesDrawn).
    unsigned long findWindow(const std::string& title = "velmaroc",
                             std::chrono::milliseconds timeout = std::chrono::seconds(60));
    unsigned long window() const { return window_; }
    // Makes input, screenshots and closing go to another window, such as a
    // dialog found with findTopLevelWindow.
    void useWindow(unsigned long window) { window_ = window; }
    bool windowSize(int* width, int* height) const;

    std::optional<Image> screenshot() const;
    // A part of the window (x, y of its top-left corner from the window's),
    // and one pixel: cheap enough to poll.
    std::optional<Image> screenshotRegion(int x, int y, int width, int height) const;
    std::optional<Rgb> pixel(int x, int y) const;
    bool saveScreenshot(const std::string& path) const;

    // The program reads its input between frames, and a frame acts on the last
    // press or release it read: two input events read by one frame would lose
    // the first. So input to the window found by findWindow returns once the
    // program has drawn kFramesTakingInput frames after it, the frames that
    // surely read it (the first may have been under way when it came). A
    // program that draws no frame for kFrameWaitLimit fails the test. Input
    // to another window (useWindow: a dialog) returns at once.
    static constexpr int kFramesTakingInput = 2;
    static constexpr std::chrono::milliseconds kFrameWaitLimit{30000};
    // The frames drawn since findWindow (0 before it).
    long framesDrawn() const;
    // Waits until the program has drawn `count` more frames; false when it
    // ended first or the time was up.
    bool waitForFrames(long count, std::chrono::milliseconds timeout = kFrameWaitLimit) const;

    // Input through XTest, at window coordinates (y from the top, as GLUT counts).
    void moveMouse(int x, int y) const;
    void click(int x, int y, int button = 1) const;
    // A click whose action opens a modal window (a dialog, the message of a
    // stop): the program draws no frame while it is up, so only the press
    // waits for frames.
    void clickOpeningDialog(int x, int y, int button = 1) const;
    // A click sent at once, for a test that wants it still on its way when it
    // acts next.
    void clickWithoutWaiting(int x, int y, int button = 1) const;
    void pressButton(int x, int y, int button = 1) const;
    void releaseButton(int x, int y, int button = 1) const;
    void typeText(const std::string& text) const;
    // "Return", "Tab", "F1", ..., with modifiers held: "ctrl+a", "shift+Tab".
    void pressKey(const std::string& keysymName) const;

    // Sends WM_DELETE_WINDOW, as a window manager's close button does.
    bool closeLikeWindowManager() const;

    // The exit status once the program ended within the time, else nothing.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout);
    bool running();

private:
    bool ended() const;  // without reaping it
    // After input: the frames that take it, when the input went to the
    // program's own window.
    void awaitFramesTaking(const char* input) const;
    pid_t pid_ = -1;
    std::string logPath_;
    unsigned long window_ = 0;
    std::unique_ptr<DrawCount> frames_;  // of the window findWindow found
    unsigned long framesWindow_ = 0;
    std::optional<int> exitStatus_;
};

// Waits until a viewable top-level window with the given title shows; 0 on time-out.
unsigned long findTopLevelWindow(const std::string& title,
                                 std::chrono::milliseconds timeout = std::chrono::seconds(60));

// The viewable top-level windows of at least 50 x 50 pixels, titled or not
// (a dialog's question box may have no title).
std::vector<unsigned long> topLevelWindows();

// Plays a WAV file into the virtual microphone; stop() or the destructor ends it.
class MicrophoneFeed {
public:
    explicit MicrophoneFeed(const std::string& wavPath);
    ~MicrophoneFeed();
    void stop();
    bool finished(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
};

// A stream into the virtual microphone that a writer keeps fed with silence
// until play() hands it samples. A player started when the test acts comes in
// after its own start-up, which on a loaded machine is long enough to put a
// sung note where the next one is due; this stream runs before the test acts,
// so what play() gets reaches the program within a few tens of milliseconds.
class MicrophoneStream {
public:
    MicrophoneStream();  // waits (at most 5 s) until the stream takes samples in real time
    ~MicrophoneStream();
    bool running() const { return running_; }
    void play(std::vector<int16_t> samples);  // 44.1 kHz mono, after the silence so far

private:
    void feed();
    pid_t pid_ = -1;
    int fd_ = -1;
    bool running_ = false;
    std::mutex mutex_;
    std::vector<int16_t> pending_;
    std::size_t position_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> written_{0};
    std::thread writer_;
};

// Records what the program plays (the speaker sink's monitor) into a WAV file.
// The constructor returns once the recorder is taking samples.
class SpeakerRecording {
public:
    explicit SpeakerRecording(const std::string& wavPath);
    ~SpeakerRecording();
    // Waits until the recorder has taken `audio` more of sound than it had
    // when called (what the server played until then is in the file); false
    // when the limit passed first.
    bool waitForMoreRecorded(std::chrono::milliseconds audio,
                             std::chrono::milliseconds limit = std::chrono::seconds(30)) const;
    void stop();

private:
    std::string wavPath_;
    pid_t pid_ = -1;
};

// Whether a recording stream of the sound server takes the microphone's
// sound now (open and not paused): the program's capture runs. A test that
// must sing in step with a take starts its timing here, where the program's
// first captured sample is, instead of from frames it saw drawn.
bool microphoneTaken();

// When the program's capture started, to a few milliseconds. Asking the sound
// server's lists (microphoneTaken) costs a process per look, which on a busy
// machine answers up to a second late: a singer who starts counting only then
// sings every note late. The server's own event stream, read as it comes,
// tells the moment a recording stream starts; the lists then confirm it was
// the microphone's.
class CaptureWatch {
public:
    CaptureWatch();  // returns once the server reports to the watch (at most 10 s)
    ~CaptureWatch();
    bool running() const { return running_; }
    // The next recording-stream event from now on is the one waited for.
    void arm();
    // When the capture started: the first recording-stream event after arm()
    // once the microphone is taken; nothing when the limit passed first.
    std::optional<std::chrono::steady_clock::time_point> waitForCapture(std::chrono::milliseconds limit);

private:
    void read();
    pid_t pid_ = -1;
    int fd_ = -1;
    bool running_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    int64_t lines_ = 0;
    std::vector<std::chrono::steady_clock::time_point> streamEvents_;
    std::thread reader_;
};

// A mono 16-bit 44.1 kHz WAV of the samples; the folders above it are made.
bool writeWav(const std::string& path, const std::vector<int16_t>& samples);
// A mono 16-bit 44.1 kHz WAV of a sine tone, for feeding the microphone.
bool writeSineWav(const std::string& path, double frequency, double seconds, double amplitude = 0.5);

// Reads a mono or stereo 16-bit WAV (first channel only).
std::optional<std::vector<int16_t>> readWavSamples(const std::string& path, int* sampleRate = nullptr);

// Frequency from upward crossings with hysteresis, over the periods near
// their median (a dropout's long period left out); 0 when there is no tone.
double crossingFrequency(const std::vector<int16_t>& samples, int sampleRate, int hysteresis = 1000);

std::string programPath();
std::string artifactFolder();  // where tests leave screenshots for people to look at

template <typename Stop>
bool DrawCount::waitForDraws(long count, std::chrono::milliseconds timeout, Stop stopWaiting) const {
    if (!watching()) return false;
    // A report of a draw made before this call may still be on its way.
    const long target = draws() + 1 + count;
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (draws() < target) {
        if (std::chrono::steady_clock::now() >= end || stopWaiting()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace harness

// At the top of every headless test.
#define REQUIRE_HEADLESS()                                                                   \
    do {                                                                                     \
        if (!harness::headlessAvailable()) {                                                 \
            if (harness::headlessRequired())                                                 \
                FAIL() << "no virtual display or sound server (run through scripts/test)"; \
            GTEST_SKIP() << "no virtual display or sound server";                          \
        }                                                                                    \
    } while (0)
