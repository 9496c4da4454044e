#include "screens/score_overview.h"

#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/singing/replay_options.h"
#include "exercises/singing/replay_take.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "screens/screen_drawing.h"
#include "screens/take_statistics.h"
#include "song/engine/song_clock.h"
#include "song/render/corner_animation.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace vm::score_overview {

ScreenUnit unit;
Widget exitButton, changeLessonButton, replayButton;
Outcome outcome;

namespace {

struct TypeRow {
    int32_t type;
    int32_t entry;
    int32_t factor;
    std::string_view line;
};

constexpr TypeRow kTypeRows[] = {
    {pitchExercise, 0, 1, "Exercise Type: Pitch"},
    {songExercise, 0, 1, "Exercise Type: Pitch"},
    {intervalFirstExercise, 0, 1, "Exercise Type: Pitch"},
    {intervalLastExercise, 0, 1, "Exercise Type: Pitch"},
    {rhythmExercise, 1, 1, "Exercise Type: Rhythm"},
    {noteOkExercise, 2, 10, "Exercise Type: NoteOk"},
    {loudnessExercise, 3, 1, "Exercise Type: Loudness"},
    {nameIntervalExercise, 4, 1, "Exercise Type: Interval"},
    {leftOrRightExercise, 5, 1, "Exercise Type: LeftOrRight"},
    {howManyNotesExercise, 6, 1, "Exercise Type: HowManyNotes"},
    {whichNoteExercise, 7, 1, "Exercise Type: WhichNote"},
    {noteInChordExercise, 8, 1, "Exercise Type: NoteInChord"},
    {singleChordNoteExercise, 9, 1, "Exercise Type: SingleChordNote"},
    {earTrainingExercise, 10, 1, "Exercise Type: EarTraining"},
    {triadExercise, 11, 1, "Exercise Type: Triad"},
    {seventhChordExercise, 12, 1, "Exercise Type: Seventh"},
    {moveNotesExercise, 13, 1, "Exercise Type: Move Notes"},
    {learningBoxExercise, 14, 1, "Exercise Type: LearningBox"},
    {singleNoteRecognitionExercise, 15, 1, "Exercise Type: SingleNoteRecognition"},
    {intervalRecognitionExercise, 16, 1, "Exercise Type: IntervalRecognition"},
};

const TypeRow* typeRow(int32_t type) {
    for (const TypeRow& row : kTypeRows)
        if (row.type == type) return &row;
    return nullptr;
}

// By grade, then update kind scoreGraded, personalRecord, newHighScore.
constexpr std::string_view kEvaluations[5][3] = {
    {"Low score: try again -- Okay ?", "You updated your Peronal Record: try again -- Okay ?",
     "You set a new HighScore: try again -- Okay ?"},
    {"Okay -- I am pretty sure you can improve that score",
     "You updated your Peronal Record: Okay -- I am pretty sure you can improve that score",
     "You set a new HighScore: Okay -- I am pretty sure you can improve that score"},
    {"First Threshold reached: Good -- Thumbs up", "You updated your Peronal Record: Getting better -- Thumbs up",
     "You set a new HighScore: Getting better -- Thumbs up"},
    {"Very good -- Clapping", "You updated your Peronal Record: Very good -- Clapping",
     "You set a new HighScore: Very good -- Clapping"},
    {"Excellent -- Screaming and jumping", "You updated your Peronal Record: Excellent -- Screaming and jumping",
     "You set a new HighScore: Excellent -- Screaming and jumping"},
};

constexpr std::string_view kNoScoreUpdateMessage =
    "Sorry No ScoreUpdate, because of parameter change or song-tempo mismatch";

int32_t clampLevel(int32_t level) { return level < 0 ? 0 : level > 4 ? 4 : level; }

int32_t currentLevel() {
    ScoreLevel level = 0;
    gradeLessonScore(outcome.points, session.currentLesson, level);
    return clampLevel(level);
}

bool runsPitchStatistics(int32_t type) {
    return type == pitchExercise || type == noteOkExercise || type == songExercise || type == intervalFirstExercise ||
           type == intervalLastExercise || type == singleChordNoteExercise;
}

bool offeredOnlyOutsideTraining(int32_t type) {
    return type == learningBoxExercise || type == singleNoteRecognitionExercise ||
           type == intervalRecognitionExercise;
}

void collectTakeStatistics() {
    if (session.currentUserIndex < 0 || session.currentUserIndex >= static_cast<int32_t>(users.size())) return;
    UserRecord& user = users[static_cast<std::size_t>(session.currentUserIndex)];
    if (runsPitchStatistics(songPlayhead.exerciseType)) {
        collectPitchStatistics(user, takeBlocks, songClock.takeBlockIndex, melodyNotes, melodyNoteCount);
    } else if (songPlayhead.exerciseType == rhythmExercise && !songOptions.waitTillHit) {
        collectRhythmStatistics(user, melodyNotes, songPlayhead.melodyCursor, songOptions.BeatAccuracy);
    }
}

void offerScore() {
    outcome.scoreUpdateKind = noScoreUpdate;
    if (offeredOnlyOutsideTraining(songPlayhead.exerciseType) && songOptions.trainingsMode != 0) return;
    outcome.scoreUpdateKind = scoreGraded;
    const bool higher = outcome.points > outcome.previousPersonalScore;
    if (higher) outcome.scoreUpdateKind = personalRecord;
    // The score file keeps the personal best by itself; only a higher score can
    // make a new high score.
    const bool newHigh = recordLessonScore(session.currentLesson, session.currentUserNumber, session.currentUserTessitura, outcome.points);
    if (higher && newHigh) outcome.scoreUpdateKind = newHighScore;
}

void leave(Widget& button) {
    button.value = button.value == 0 ? 1 : 0;
    button.state = WidgetState::idle;
    stopSource(soundSources[kNarrationSource]);
    dropFocus();
    unit.screenPhase = 0;
}

void runAction(int32_t action) {
    switch (action) {
        case kReplayAction:
            leave(replayButton);
            replay_options::setUpReplayOptions();
            replay_options::replayFromScoreOverview = true;
            session.currentScreen = replayOptionsScreen;
            break;
        case kExitAction:
            leave(exitButton);
            session.currentScreen = quitProgram;
            break;
        case kChangeLessonAction:
            leave(changeLessonButton);
            session.currentScreen = lessonMenuScreen;
            break;
        default:
            break;
    }
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void keyboard(unsigned char key) {
    if (toolkit.activeInputField != 0) return;
    if (key == kReturnKey && toolkit.focusedWidget == &changeLessonButton) {
        unit.pendingAction = kChangeLessonAction;
    } else if (key == kReturnKey && toolkit.focusedWidget == &replayButton && outcome.replayOffered) {
        unit.pendingAction = kReplayAction;
    } else if (key == kReturnKey) {
        setAlertText("Click \"Quit\"", "to return to the lessons choice menu", "");
    } else {
        setAlertText("Click \"Quit\" or hit <Return>", "to return to the lessons choice menu", "");
    }
    toolkit.alertKind = 0;
}

void playFeedback() {
    if (unit.frameCounter != 1 || outcome.scoreUpdateKind == noScoreUpdate) return;
    const ALuint source = soundSources[kNarrationSource];
    stopSource(source);
    playBuffer(source, soundTable[static_cast<std::size_t>(feedbackSoundOf(currentLevel()))]);
}

void setColour(const Rgba& colour) { setDrawColour(colour); }

void drawPersonalScoreLine() {
    int32_t tessitura = 0;
    ScoreLevel level = 0;
    const int32_t score = getPersonalScoreWithLevel(session.currentLesson, session.currentUserNumber, tessitura, level);
    drawTextAt(unit.font, std::to_string(score), 300, 540);
    drawTextAt(unit.font, tessituraText(tessitura), 430, 540);
}

void drawHighScoreLine() {
    int32_t holder = 0, holderTessitura = 0;
    std::string holderName;
    ScoreLevel level = 0;
    const int32_t high = getHighScoreWithLevel(session.currentLesson, holder, holderTessitura, holderName, level);
    drawScreenText(kBlackText, std::to_string(high), 530, 540);
    drawScreenText(kBlackText, tessituraText(holderTessitura), 620, 540);
    drawScreenText(holder != session.currentUserNumber ? levelColour(level) : kBlackText, holderName, 710, 540);
    setColour(kBlackText);
}

void drawContent() {
    const int32_t level = currentLevel();
    drawScreenText(kBlackText, std::string("Exercise Title: ") + std::string(lessonFolderText(session.currentLesson)), 30, 650);
    drawScreenText(kBlackText, exerciseTypeLine(songPlayhead.exerciseType), 470, 650);
    drawCornerAnimation((unit.frameCounter % 190) / 5);
    drawScreenText(kBlackText,
                   outcome.scoreUpdateKind == noScoreUpdate ? kNoScoreUpdateMessage
                                                            : evaluationMessage(outcome.scoreUpdateKind, level),
                   30, 390);

    drawScreenText(kBlackText, "User:", 30, 630);
    drawScreenText(kBlackText, session.currentUserName, 90, 630);
    drawScreenText(kBlackText, "Tessitura:", 470, 630);
    drawScreenText(kBlackText, tessituraText(session.currentUserTessitura), 605, 630);
    drawRule(kOliveRule, 25, 623, 930, 623);

    drawGroup("Score Overview: ", 30, 587, 25, 912, 532, 580);
    drawScreenText(kBlackText, "Lesson:", 30, 560);
    drawScreenText(kBlackText, lessonFolderText(session.currentLesson), 30, 540);
    drawScreenText(kBlackText, "PersonalScore", 300, 560);
    drawScreenText(kBlackText, "Tessit.", 430, 560);
    drawScreenText(kBlackText, "HighScore ", 530, 560);
    drawScreenText(kBlackText, "Tessit. ", 620, 560);
    drawScreenText(kBlackText, "Who: ", 710, 560);
    drawPersonalScoreLine();
    drawHighScoreLine();

    drawScreenText(kGroupGreen, "This Exercise Score: ", 30, 495);
    const Rgba graded = levelColour(level);
    drawFrame(graded, 25, 912, 465, 488);
    drawScreenText(graded, "Your Score for this Exercise:", 30, 470);
    drawScreenText(graded, std::to_string(outcome.points), 300, 470);

    drawGroup("Evaluation: ", 30, 415, 25, 912, 310, 408);
    const auto lines = comparisonLines(outcome.points, outcome.previousPersonalScore);
    drawScreenText(kBlackText, lines[0], 30, 350);
    drawScreenText(kBlackText, lines[1], 30, 330);

    // With "Replay" below the other two buttons the control strip reaches lower.
    drawGroup("Control:", 470, 257, 465, 928, outcome.replayOffered ? 180 : 202, 250);
    drawScreenText(kBlackText, "Exit Program ....", 470, 230);
    drawScreenText(kBlackText, "Choose new Lesson  ......", 470, 208);
    if (outcome.replayOffered) drawScreenText(kBlackText, "Replay Exercise ...............", 470, 186);
}

bool replayShown() { return outcome.replayOffered; }

}  // namespace

int32_t exercisePointsOf(int32_t type, std::span<const int32_t> points) {
    const TypeRow* row = typeRow(type);
    if (!row || row->entry >= static_cast<int32_t>(points.size())) return 0;
    return points[static_cast<std::size_t>(row->entry)] * row->factor;
}

std::string_view exerciseTypeLine(int32_t type) {
    const TypeRow* row = typeRow(type);
    return row ? row->line : std::string_view{};
}

std::string_view evaluationMessage(ScoreUpdateKind kind, int32_t level) {
    if (kind == noScoreUpdate) return kNoScoreUpdateMessage;
    const int32_t column = kind == scoreGraded ? 0 : kind == personalRecord ? 1 : 2;
    return kEvaluations[clampLevel(level)][column];
}

int32_t feedbackSoundOf(int32_t level) { return kFirstFeedbackSound + clampLevel(level); }

std::array<std::string, 2> comparisonLines(int32_t points, int32_t previous) {
    const std::string oldText = std::to_string(previous);
    const std::string newText = std::to_string(points);
    if (points > previous)
        return {"You updated your personalHighScore from " + oldText + " to " + newText, "Congratulations!"};
    if (points == previous)
        return {"Your old personalHighScore was " + oldText + " no improvement this time " + newText,
                "Try to beat your score"};
    return {"Your old personalHighScore was " + oldText + " This Time you reached " + newText,
            "Dont let you down, you can do it! Keep trying!"};
}

Rgba levelColour(int32_t level) {
    switch (clampLevel(level)) {
        case 2: return {0.0f, 192.0f / 255.0f, 0.0f, 0.4f};
        case 3: return {0.65f, 0.65f, 0.0f, 0.4f};
        case 4: return {1.0f, 0.0f, 0.0f, 0.4f};
        default: return {0.0f, 0.0f, 1.0f, 0.4f};
    }
}

void enterScoreOverview() {
    outcome.previousPersonalScore = getPersonalScore(session.currentLesson, session.currentUserNumber);
    collectTakeStatistics();
    writeUsersFile();
    outcome.points = exercisePointsOf(songPlayhead.exerciseType, exercisePoints);
    offerScore();
    outcome.replayOffered = songPlayhead.exerciseType == learningBoxExercise && lastTake.sampleCount > 0;
    unit.frameCounter = 0;
    if (currentLevel() >= 3) setLastLesson(session.currentUserNumber, session.currentLesson + 1);
    replayButton.state = WidgetState::idle;
    moveFocus(&changeLessonButton);
}

void setUpScoreOverview() {
    beginWidgetSetUp(unit);
    defineWidget(0, exitButton, WidgetKind::button, 710, 830, 230, 248, WidgetState::idle, 1, "Exit", nullptr);
    defineWidget(0, changeLessonButton, WidgetKind::button, 710, 830, 208, 226, WidgetState::idle, 1, "ChangeLesson",
                 nullptr);
    defineWidget(0, replayButton, WidgetKind::button, 710, 830, 186, 204, WidgetState::idle, 1, "Replay", nullptr);
    unit.widgets = {{&exitButton, kExitAction, "Exit the program"},
                    {&changeLessonButton, kChangeLessonAction, "go to the lesson select menu"},
                    {&replayButton, kReplayAction, "replay your exercise", "", replayShown}};
    unit.runningPhase = 1;
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.hooks = {};
    unit.hooks.runAction = runAction;
    unit.hooks.keyboard = keyboard;
    unit.hooks.enter = enterScoreOverview;
    unit.hooks.frameWork = playFeedback;
    unit.hooks.drawContent = drawContent;
    unit.pictureIndex = kPictureCheckProgress;
    unit.title = "Check Your Progress";
    unit.entryHint = {};
    unit.keyHint = {};
    unit.keepsAlertOnEntry = true;
}

}  // namespace vm::score_overview
