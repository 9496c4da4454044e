#include "screens/information_screens.h"

#include <string_view>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "screens/lesson_routing.h"
#include "screens/screen_drawing.h"
#include "song/render/corner_animation.h"
#include "statistics/version_text.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"

namespace vm {

namespace {

// What tells the three screens apart.
struct OneButtonScreen {
    ScreenUnit& unit;
    Widget& button;
    bool otherKeyAlertHasSecondLine;  // "Click \"Quit\" or hit <Return>" / "to return"
    bool alertsSetAlertKind;
};

void defineOneButtonScreen(OneButtonScreen s, int32_t xLeft, int32_t xRight, int32_t yBottom, int32_t yTop,
                           std::string_view purpose, std::string_view hint, int32_t frameLimit,
                           std::string_view title) {
    beginWidgetSetUp(s.unit);
    defineWidget(0, s.button, WidgetKind::button, xLeft, xRight, yBottom, yTop, WidgetState::idle, 1, "Close",
                 nullptr);
    s.unit.widgets = {{&s.button, kCloseAction, std::string(purpose)}};
    s.unit.runningPhase = kInformationRunningPhase;
    s.unit.frameCounterLimit = frameLimit;
    s.unit.hooks = {};
    s.unit.pictureIndex = kPictureReading;
    s.unit.title = std::string(title);
    s.unit.entryHint = {};
    s.unit.defaultHint = std::string(hint);
}

// Return on the focused button closes the screen; other keys explain.
void oneButtonKeyboard(OneButtonScreen s, unsigned char key) {
    if (toolkit.activeInputField != 0) return;
    if (key == kReturnKey && toolkit.focusedWidget == &s.button && s.button.focused) {
        s.unit.pendingAction = kCloseAction;
        return;
    }
    if (key == kReturnKey) setAlertText("Click \"Quit\" to return", "", "");
    else setAlertText("Click \"Quit\" or hit <Return>", s.otherKeyAlertHasSecondLine ? "to return" : "", "");
    if (s.alertsSetAlertKind) toolkit.alertKind = 0;
}

// The button leaves the screen; `onward` stores the next screen.
template <typename Onward>
void closeScreen(ScreenUnit& unit, Widget& button, Onward onward) {
    button.value = button.value == 1 ? 0 : 1;
    button.state = WidgetState::idle;
    dropFocus();
    unit.screenPhase = 0;
    onward();
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// The one own action: the button's.
template <typename Onward>
void runCloseAction(int32_t action, ScreenUnit& unit, Widget& button, Onward onward) {
    if (action == kCloseAction) closeScreen(unit, button, onward);
    else unit.pendingAction = 0;
}

std::string folderName(int32_t lesson) { return std::string(lessonFolderText(lesson)); }

void drawSongHeader(const std::vector<std::string>& lines) {
    drawUserAndLessonHeader();
    drawPanel(kWhitePanel, 90, 910, 310, 560);
    int32_t y = 540;
    for (const std::string& line : lines) {
        drawScreenText(kPanelText, line, 130, y);
        y -= 20;
    }
    drawScreenText(kPanelText, "start lesson", 130, 290);
}

}  // namespace

// ---- About box ----

namespace about_box {

ScreenUnit unit;
Widget closeButton;

namespace {

OneButtonScreen screen() { return {unit, closeButton, true, true}; }

void drawTexts() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawScreenText(kBlackText, "Velmaroc", 130, 680);
    drawRule(kOliveRule, 25, 675, 985, 675);
    drawPanel(kWhitePanel, 100, 940, 230, 650);
    drawScreenText(kPanelText, "About", 130, 620);
    drawScreenText(kPanelText, "Version", 130, 340);
    drawScreenText(kPanelText, statistics_pages::buildVersionText, 130, 320);
    drawGroup("Control:", 350, 185, 345, 983, 130, 178);
    drawScreenText(kBlackText, "Close About-Box .........", 350, 158);
}

}  // namespace

void createAboutBoxWidgets() {
    defineOneButtonScreen(screen(), 580, 643, 158, 176, "return to the User selection dialog",
                          "Click \"Quit\" to return to the User selection dialog", 190, "About Velmaroc");
    unit.hooks.runAction = [](int32_t action) {
        runCloseAction(action, unit, closeButton, [] { session.currentScreen = userScreen; });
    };
    unit.hooks.keyboard = [](unsigned char key) { oneButtonKeyboard(screen(), key); };
    unit.hooks.enter = [] { moveFocus(&closeButton); };
    unit.hooks.drawContent = drawTexts;
}

}  // namespace about_box

// ---- Song information ----

namespace song_information {

ScreenUnit unit;
Widget closeButton;

namespace {

OneButtonScreen screen() { return {unit, closeButton, false, false}; }

void drawTexts() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawSongHeader(songInformationLines(session.currentLesson));
}

}  // namespace

std::vector<std::string> songInformationLines(int32_t lesson) {
    if (lesson == kAbsolutePitchLesson) return {"Not Possible"};
    if (lesson >= kFirstSingingLesson && lesson <= kTriadQualityLesson)
        return {"This is a Pitch Exercise. Go up a scale with solfege syllables.",
                "You get aquainted with the solfege system. The solfege system uses ",
                "solmization syllables: Do, Re, Mi, Fa, So, La, Ti, Do for the notes.",
                "Solfege uses the voice to produce the sounds. The solfege syllables ",
                "help you to associate a pitch to a syllable.",
                "To sing with syllables in the correct pitch develops",
                "the basic skill of singing. This is essential to developing",
                "the ability to sing in the head. By repeatedly producing and hearing the same",
                "syllable with the same pitch, the inner hearing and the ability to",
                "mechanically produce the same sound again and again, enhances the feeling",
                "for the notes. By learning a scale, you get the feeling for what sounds",
                "fit in a particular harmony or music system."};
    if (isFavouriteSongLesson(lesson)) return {"Favorite Song 6", "Have fun and see how well you perform in terms of midi notes"};
    return {"No Introdutory Informaion available yet", "for this Lesson:" + folderName(lesson)};
}

void createSongInformationWidgets() {
    defineOneButtonScreen(screen(), 130, 193, 270, 288, "return to the exercise choices",
                          "Click \"Quit\" to return to the exercise choices menu", 112, "Info about Song/Exercise");
    unit.hooks.runAction = [](int32_t action) { runCloseAction(action, unit, closeButton, openLessonOwnScreen); };
    unit.hooks.keyboard = [](unsigned char key) { oneButtonKeyboard(screen(), key); };
    unit.hooks.enter = [] { moveFocus(&closeButton); };
    unit.hooks.drawContent = drawTexts;
}

}  // namespace song_information

// ---- Song sample ----

namespace song_sample {

ScreenUnit unit;
Widget closeButton;
std::array<ALuint, 3> songSampleBuffers{};

namespace {

bool buffersGenerated = false;

OneButtonScreen screen() { return {unit, closeButton, true, true}; }

void drawTexts() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawSongHeader(songSampleCaption(session.currentLesson).lines);
}

ALuint samplePlayer() { return soundSources[static_cast<std::size_t>(kNarrationSource)]; }

// Stops the player and takes its buffer away, so the buffer may be refilled.
void detachSample(int32_t stopNumber) {
    stopSource(samplePlayer());
    alSourcei(samplePlayer(), AL_BUFFER, 0);
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

void leaveForLesson() {
    unit.frameCounter = 0;
    openLessonOwnScreen();
    detachSample(kStopDetachOnLeave);
}

// This screen has no field and shows no edit: a field that takes the
// keyboard here cannot happen.
bool runOwnTemplateCode(int32_t action) {
    switch (action) {
        case clickOutsideList:
        case clickOutsideField:
            if (toolkit.textEditActive && toolkit.activeInputField != 0) stopProgram(0, kStopFieldActive);
            return false;
        case editInProgress:
            return !toolkit.editFinished;
        default:
            return false;
    }
}

void enterSongSample() {
    if (!buffersGenerated) {
        alGenBuffers(static_cast<ALsizei>(songSampleBuffers.size()), songSampleBuffers.data());
        if (alGetError() != AL_NO_ERROR) stopProgram(0, kStopBufferNames);
        buffersGenerated = true;
    }
    moveFocus(&closeButton);
    unit.frameCounter = 0;
}

// The sample starts on the screen's first frame and whenever the frame counter
// has come back to 0, unless the action just left the screen.
void startSampleWhenDue() {
    if (unit.frameCounter == 0 && session.currentScreen == songSampleScreen)
        playLessonSample(folderName(session.currentLesson) + "/SampleSound.ogg");
}

}  // namespace

SampleCaption songSampleCaption(int32_t lesson) {
    if (lesson == kAbsolutePitchLesson) return {{"Not Possible"}, 150};
    if (lesson >= kFirstSingingLesson && lesson <= kTriadQualityLesson)
        return {{"Playing Sample Lesson12 Voice: Male; Tempo: 35;  Key: C Major; ",
                 "GuitarChords: On; Accompaniment: Off; BeatClicks: noClicks"},
                105000};
    if (isFavouriteSongLesson(lesson)) return {{"No Sample recorded", ""}, 100000};
    return {{"No Informaion available yet", "for this Lesson:" + folderName(lesson)}, 3000};
}

double sampleRepeatFrames(int32_t lesson) { return (songSampleCaption(lesson).lengthMs + 20000) / kFramePeriodMs; }

void playLessonSample(const std::string& name) {
    detachSample(kStopDetachBeforePlay);
    if (!fileExists(resolvePath(name))) stopProgram(0, kStopSampleMissing);
    loadOggSound(name, songSampleBuffers[1]);
    playBuffer(samplePlayer(), songSampleBuffers[1]);
}

void createSongSampleWidgets() {
    defineOneButtonScreen(screen(), 130, 193, 270, 288, "return to exercise choices",
                          "Click \"Quit\" to stop and return to the exercise choices menu", 0,
                          "Listen to Song/Exercisesample");
    unit.hooks.runAction = [](int32_t action) { runCloseAction(action, unit, closeButton, leaveForLesson); };
    unit.hooks.runTemplateCode = runOwnTemplateCode;
    unit.hooks.keyboard = [](unsigned char key) { oneButtonKeyboard(screen(), key); };
    unit.hooks.enter = enterSongSample;
    unit.hooks.frameWork = startSampleWhenDue;
    unit.hooks.drawContent = drawTexts;
    unit.hooks.afterFrame = [] {
        if (unit.frameCounter >= sampleRepeatFrames(session.currentLesson)) unit.frameCounter = 0;
    };
}

}  // namespace song_sample

}  // namespace vm
