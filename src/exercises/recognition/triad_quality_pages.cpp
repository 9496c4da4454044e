// The pages of the triad-quality exercise: the loader, the question, the
// feedback by counter range, the rehear page and the end page, drawn anew in
// every frame from the state and counter the frame began with.
#include <GL/gl.h>

#include <string>

#include "core/program_state.h"
#include "exercises/recognition/triad_quality.h"
#include "music/exercise_items.h"
#include "music/song_options.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/corner_animation.h"
#include "song/render/grand_staff.h"
#include "song/render/music_info_panel_drawing.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::triad_quality {

namespace {

constexpr Rgba kBlack{0, 0, 0, 0.4f};
constexpr Rgba kOlive{0.5f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kNavigationGreen{0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kMagentaRule{1, 0, 1, 0.4f};
constexpr Rgba kStereoRed{0.8f, 0, 0, 0.4f};
constexpr Rgba kPanelBlue{0, 0, 0.8f, 0.4f};
constexpr Rgba kTeal{0, 0.6f, 0.6f, 0.4f};
constexpr Rgba kBarBack{0.5f, 0, 0.3f, 0.9f};
constexpr Rgba kBarFront{1, 0, 0.3f, 0.9f};
constexpr Rgba kAnswerGreen{0, 0.533f, 0, 0.8f};
constexpr Rgba kAnswerRed{1, 0, 0, 0.4f};
constexpr Rgba kWhitePanel{1, 1, 1, 0.5f};
constexpr Rgba kLoaderText{0, 0, 0, 0.5f};
constexpr float kBack = kDepthBehindWidgets;
constexpr float kFront = kDepthBehindWidgets + 0.5f;

void colour(const Rgba& c) { glColor4f(c.r, c.g, c.b, c.a); }

void line(const Rgba& c, float x1, float y1, float x2, float y2) {
    colour(c);
    glBegin(GL_LINES);
    glVertex3f(x1, y1, kBack);
    glVertex3f(x2, y2, kBack);
    glEnd();
}

void outline(const Rgba& c, float x1, float x2, float y1, float y2) {
    colour(c);
    glBegin(GL_LINE_LOOP);
    glVertex3f(x1, y1, kBack);
    glVertex3f(x2, y1, kBack);
    glVertex3f(x2, y2, kBack);
    glVertex3f(x1, y2, kBack);
    glEnd();
}

void quad(const Rgba& c, float x1, float x2, float y1, float y2, float z = kBack) {
    colour(c);
    glBegin(GL_QUADS);
    glVertex3f(x1, y1, z);
    glVertex3f(x2, y1, z);
    glVertex3f(x2, y2, z);
    glVertex3f(x1, y2, z);
    glEnd();
}

void text(const Rgba& c, std::string_view s, float x, float y) {
    colour(c);
    drawTextAt(lessonTextFont, s, x, y);
}

void progressBar(float share) {
    quad(kBarBack, 615, 865, 100, 120);
    quad(kBarFront, 615, 615 + share * 250, 100, 120, kFront);
}

// ---- Shared blocks ----

void navigationBlock(bool rehear) {
    text(kNavigationGreen, "Navigation:", 620, 81);
    outline(kNavigationGreen, 615, 1067, 22, 74);
    if (rehear) text(kBlack, "Quit Exercise ... ", 620, 28);
    else text(kBlack, "Quit Exercise ....... ", 620, 32);
    glDisable(GL_TEXTURE_2D);
    line(kMagentaRule, 1, 120, 1065, 120);
}

void stereoBox() {
    outline(kStereoRed, 215, 470, 312, 620);
    text(kBlack, "left", 175, 590);
    text(kBlack, "right", 475, 590);
}

void staff() {
    drawGrandStaffSegment(1, 500, 0);
    drawClefSprites();
    drawKeySignature();
}

void questionPanel(std::string_view first, std::string_view second, bool hints) {
    outline(kPanelBlue, 755, 1067, 130, 510);
    text(kPanelBlue, first, 770, 488);
    text(kPanelBlue, second, 770, 468);
    if (hints) {
        text(kPanelBlue, "Get hints by", 780, 260);
        text(kPanelBlue, "clicking", 780, 240);
        text(kPanelBlue, "the buttons", 780, 220);
        text(kPanelBlue, "to the left", 780, 200);
    }
    text(kPanelBlue, "Play:", 90, 259);
    text(kPanelBlue, "Show:", 90, 237);
    text(kPanelBlue, "Select instrument .....", 90, 194);
}

void hearFrame() {
    outline(kPanelBlue, 85, 730, 130, 186);
    text(kPanelBlue, "Hear Chord in: ", 90, 147);
}

void answerLabels() {
    const Rgba& yours = question.givenAnswer == question.correctQuality ? kAnswerGreen : kAnswerRed;
    text(yours, "Your", 245, 650);
    text(yours, "Answer", 245, 630);
    text(kAnswerGreen, "Correct", 375, 650);
    text(kAnswerGreen, "Answer", 375, 630);
}

void rightAnswerText() {
    text(kBlack, "Correct Answer:", 770, 315);
    if (const std::string_view name = qualityName(question.correctQuality); !name.empty()) {
        colour(kBlack);
        drawLargeTextAt(name, 800, 290);
    }
}

void placeVoices(int32_t x) {
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = x;
}

void buildChordOf(int32_t quality) {
    buildChordExerciseItem(question.spatialPlayback, 0, false, 2, question.chordQuality, question.chordPosition != 0,
                           question.triadRootVoice, quality, question.chordPosition);
}

// The chord of a quality at x, highlighted while it sounds.
void drawChordAt(int32_t quality, int32_t x, bool sounding) {
    buildChordOf(quality);
    placeVoices(x);
    if (sounding) highlightAllVoices();
    else clearVoiceHighlights();
    drawVoiceNotes(false, 0, 0, 0, 0);
    placeVoices(332);
}

void twoChords() {
    buildChordOf(question.givenAnswer);
    placeVoices(252);
    if (question.answerChordSounding) {
        highlightAllVoices();
        drawHalfStepCount(3);
    } else {
        clearVoiceHighlights();
    }
    drawVoiceNotes(false, 0, 0, 0, 0);
    buildChordOf(question.chordQuality);
    placeVoices(392);
    if (question.chordSounding) highlightAllVoices();
    else clearVoiceHighlights();
    for (int32_t v = 1; v <= kVoiceCount; ++v)
        soundingVoices[static_cast<std::size_t>(v)] = exerciseVoices[static_cast<std::size_t>(v)];
    drawVoiceNotes(false, 0, 0, 0, 0);
    placeVoices(332);
}

void musicPanel() {
    int32_t spellingKey = 0, pattern = 0, position = 0, low = 0, middle = 0, high = 0, root = 0, third = 0,
            fifth = 0, seventh = 0;
    drawMusicInfoPanel(1, false, 685, 1065, 703, 765, 3, 0, spellingKey, pattern, position, low, middle, high, root,
                       third, fifth, seventh);
}

void heading(std::string_view title) {
    text(kBlack, title, 300, 702);
    line(kOlive, 25, 697, 1065, 697);
}

void scoreAndPoints() {
    drawTriadScoreBox();
    drawTriadPointsBar();
}

Widget& answerButton(int32_t quality) {
    return qualityAnswerButtons[static_cast<std::size_t>(quality - kMajor)];
}

// ---- Pages ----

void loaderPage(int32_t frame) {
    drawCornerAnimation(frame < 20 ? frame / 5 : frame);
    text({1, 1, 1, 0.4f}, "Quellarin ", 130, 680);
    line(kOlive, 25, 675, 1105, 675);
    quad(kWhitePanel, 100, 940, 230, 650);
    text(kLoaderText,
         "The introductory lesson contains a lot of animations. Depending on your computers ", 130, 620);
    text(kLoaderText, "performance this may take a while to load. Please be patient.", 130, 600);
    text(kLoaderText, "loading animation images ...", 130, 560);
    if (frame >= 65) text(kLoaderText, "loading animation sounds ...", 130, 540);
    navigationBlock(false);
    drawTriadQuitButton();
    progressBar(static_cast<float>(frame) / 29.0f);
}

void questionTriad() {
    const std::array<int32_t, 3>& followers = question.rootNoteFollowers;
    const int32_t rootSlot = question.triadRootVoice.voiceNumber;
    if (question.showTriadOnStaff) {
        buildChordOf(question.chordQuality);
        if (question.rootNoteMarked) {
            if (question.chordSounding) {
                clearVoiceHighlights();
                highlightVoice(rootSlot);
            }
        } else if (question.chordSounding) {
            highlightAllVoices();
        } else if (question.arpeggioSounding) {
            clearVoiceHighlights();
            switch (voiceSequencer.sequencerState) {
                case 15: highlightVoice(soundingVoices[1].voiceNumber); break;
                case 16: highlightVoice(soundingVoices[2].voiceNumber); break;
                case 18: highlightVoice(soundingVoices[3].voiceNumber); break;
                default: break;
            }
        } else {
            clearVoiceHighlights();
        }
        drawVoiceNotes(false, 0, 0, 0, 0);
        drawHalfStepCount(3);
    } else if (question.rootNoteMarked) {
        buildChordOf(question.chordQuality);
        clearVoiceHighlights();
        if (question.chordSounding) highlightVoice(rootSlot);
        drawVoiceNotes(false, 0, followers[0], followers[1], followers[2]);
    } else {
        clearVoiceHighlights();
        if (question.chordSounding || question.arpeggioSounding) highlightVoice(soundingVoices[1].voiceNumber);
        drawHiddenChordMarker(332);
    }
}

void questionPage() {
    heading(std::string("Identify Quality: ") + lessonProgressName);
    stereoBox();
    staff();
    questionTriad();
    scoreAndPoints();
    questionPanel("What quality has", "the triad played?", true);
    navigationBlock(false);
    if (question.hearButtonsShown) hearFrame();
    drawTriadQuitButton();
    drawTriadHintButtons();
}

void feedbackPage(int32_t frame) {
    text(kBlack, "Name the quality ", 300, 702);
    line(kOlive, static_cast<float>(staffNotesX - 5), 697, 1065, 697);
    navigationBlock(false);
    glDisable(GL_TEXTURE_2D);
    if (frame <= 102) {
        stereoBox();
        answerLabels();
        staff();
        drawChordAt(question.givenAnswer, 252, false);
        scoreAndPoints();
        questionPanel("What was the quality of", "the triad played?", true);
        if (question.hearButtonsShown) hearFrame();
        if (question.givenAnswer != kNoQuality) answerButton(question.givenAnswer).kind = WidgetKind::yellowButton;
        drawTriadHintButtons();
        progressBar(static_cast<float>(frame - 60) / 43.0f);
    } else if (frame <= 154) {
        stereoBox();
        answerLabels();
        staff();
        drawChordAt(question.givenAnswer, 252, question.answerChordSounding);
        drawHalfStepCount(3);
        scoreAndPoints();
        questionPanel("In what position was", "the triad played?", true);
        if (question.hearButtonsShown) hearFrame();
        drawTriadHintButtons();
    } else if (frame <= 244) {
        if (question.correctQuality != kNoQuality)
            answerButton(question.correctQuality).kind = WidgetKind::greenButton;
        stereoBox();
        answerLabels();
        rightAnswerText();
        staff();
        twoChords();
        musicPanel();
        if (!question.answerChordSounding) drawHalfStepCount(3);
        scoreAndPoints();
        questionPanel("What was the quality of", "the triad played?", false);
        if (question.hearButtonsShown) hearFrame();
        drawTriadHintButtons();
    } else if (frame <= 284) {
        stereoBox();
        answerLabels();
        staff();
        drawVoiceNotes(false, 0, 0, 0, 0);
        scoreAndPoints();
        questionPanel("What was the quality of", "the triad played?", false);
        drawTriadHintButtons();
    }
    drawTriadQuitButton();
}

void rehearPage() {
    text(kBlack, "Rehear Chords ", 300, 702);
    line(kOlive, static_cast<float>(staffNotesX - 5), 697, 1065, 697);
    navigationBlock(true);
    stereoBox();
    answerLabels();
    rightAnswerText();
    staff();
    twoChords();
    musicPanel();
    if (!question.answerChordSounding) drawHalfStepCount(3);
    scoreAndPoints();
    questionPanel("What was the quality of", "the triad played?", false);
    drawTriadHintButtons();
    text(kBlack, "Rehear Answer:", 770, 235);
    drawTriadRehearButtons();
    if (triadPauseButton.value == 0) {
        text(kBlack, "To go to the next Exercise", 770, 175);
        text(kBlack, "Click Continue", 770, 155);
    }
    hearFrame();
    drawTriadQuitButton();
}

}  // namespace

void drawTriadQuitButton() { drawWidget(triadQuitButton); }

void drawTriadHintButtons() {
    for (const Widget* w : {&hearButtonsButton, &halfChoicesButton, &onStaffButton, &simultaniousButton,
                            &arpeggiatedButton, &setRootCButton, &spatialButton, &rootNoteButton,
                            &instrumentMenuButton})
        drawWidget(*w);
    for (std::size_t q = 0; q < 4; ++q)
        if (question.qualityOffered[q]) drawWidget(qualityAnswerButtons[q]);
    if (question.hearButtonsShown)
        for (const Widget& w : qualityHearButtons) drawWidget(w);
}

void drawTriadRehearButtons() {
    drawWidget(yourAnswerButton);
    drawWidget(correctAnswerButton);
    drawWidget(triadPauseButton);
}

void drawTriadScoreBox() {
    outline(kTeal, 755, 905, 628, 683);
    text(kTeal, "Exercises To Do", 765, 668);
    colour(kTeal);
    drawLargeTextAt(std::to_string(runner.triadsToDo), 825, 638);
    outline(kTeal, 920, 1065, 628, 683);
    text(kTeal, "Total Points", 930, 668);
    colour(kTeal);
    drawLargeTextAt(std::to_string(triadPoints()), 990, 638);
}

void drawTriadPage(int32_t state, int32_t frame) {
    switch (state) {
        case preparation: loaderPage(frame); break;
        case getExerciseAnswer: questionPage(); break;
        case exerciseFeedback: feedbackPage(frame); break;
        case letUserRehear: rehearPage(); break;
        default: break;
    }
}

}  // namespace vm::triad_quality
