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
#include "song/render/song_panels.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::triad_quality {

using namespace recognition;

namespace {

constexpr Rgba kBlack{0, 0, 0, 0.4f};
constexpr Rgba kStereoRed{0.8f, 0, 0, 0.4f};
constexpr Rgba kLoaderText{0, 0, 0, 0.5f};
constexpr NavigationBox kNavigation{.label = kGreenLabel,
                                    .box = kGreenLabel,
                                    .text = kBlack,
                                    .boxRight = 1067,
                                    .ruleY = 120,
                                    .ruleRight = 1065,
                                    .pauseLine = false,
                                    .untexturedRule = true};

void colour(const Rgba& c) { gl::setColour(c); }

// ---- Shared blocks ----

void navigationBlock(bool rehear) { drawNavigationBox(kNavigation, rehear); }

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

// The hints flag switches just the four "Get hints" lines. The Play, Show and instrument labels
// are printed either way, so a page that turns the flag off still keeps these row labels.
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

// The verdict is worked out anew on each call by comparing the two quality codes, so the legend
// follows question directly and needs no flag of its own.
void answerLabels() { drawAnswerLegend(question.givenAnswer == question.correctQuality, 245); }

void rightAnswerText() {
    text(kBlack, "Correct Answer:", 770, 315);
    // qualityName is empty for a code outside 2..5, so with kNoQuality the heading stands alone
    // with no name under it.
    if (const std::string_view name = qualityName(question.correctQuality); !name.empty()) {
        colour(kBlack);
        drawLargeTextAt(name, 800, 290);
    }
}

// Voices are counted from 1, so the loop leaves slot 0 of exerciseVoices untouched.
void placeVoices(int32_t x) {
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = x;
}

// Callers take exerciseVoices as the result: they set x and highlights after this call and then
// draw. There is one such set of voices, so a chord must be drawn before the next one is built.
// Both the asked quality and the quality to show are passed, which lets a wrong answer be built on
// the question's own root and position.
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
    // The shared voices go back to x 332, where the hidden-chord marker also stands, so that a
    // later draw does not inherit this chord's place.
    placeVoices(332);
}

// Draws the given answer at x 252 and the asked chord at 392. Both pass through the same
// exerciseVoices, so the first has to be finished before the second is built. The half-step count
// is drawn here while the answer chord sounds; otherwise the calling page draws it after this
// returns, which gives one count per frame.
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
    // soundingVoices is overwritten in every frame that shows both chords. The copy is taken after
    // the second build and before x is reset, so it holds the asked chord with x 392, not the
    // user's answer.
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
    drawPointsToEarnBar();
}

// Maps a quality code to its button: 2 gives index 0, 5 gives index 3. The code must be 2..5;
// kNoQuality would give -2, which turns into a huge index once cast, so callers test for it first.
Widget& answerButton(int32_t quality) {
    return qualityAnswerButtons[static_cast<std::size_t>(quality - kMajor)];
}

// ---- Pages ----

void loaderPage(int32_t frame) {
    drawLoaderPage({.name = "Quellarin ",
                    .nameColour = {1, 1, 1, 0.4f},
                    .firstLine = "The introductory lesson contains a lot of animations. Depending on your computers ",
                    .textColour = kLoaderText},
                   frame);
    navigationBlock(false);
    drawTriadQuitButton();
    // The bar is empty at frame 0 and full at frame 29; frame 15 gives about 0.52. The cast comes
    // before the division, as an integer division would stay at 0 until frame 29.
    drawProgressBar(static_cast<float>(frame) / 29.0f);
}

// Chooses between three views: the whole chord, the root alone, or a marker that hides the notes.
// showTriadOnStaff is tested first, so once the chord is on the staff a marked root no longer
// removes the other notes and just narrows the highlight to the root.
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
            // The highlight follows the sequencer: states 15, 16 and 18 light sounding slots 1, 2
            // and 3. The slot's voiceNumber is used, since sounding order and voice order may
            // differ. In other states, 17 among them, no note is lit because the highlights were
            // cleared just before.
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
        // The three followers are the slots to leave out, so the root remains alone. The other
        // calls pass zeros, which match no voice because slots start at 1.
        drawVoiceNotes(false, 0, followers[0], followers[1], followers[2]);
    } else {
        clearVoiceHighlights();
        // A whole chord and an arpeggio are treated alike here, with no step through the notes as
        // in the staff view.
        if (question.chordSounding || question.arpeggioSounding) highlightVoice(soundingVoices[1].voiceNumber);
        drawHiddenChordMarker(332);
    }
}

void questionPage() {
    // The joined string is a temporary that lives until heading returns, so heading must not keep
    // the view it is given.
    heading(std::string("Identify Quality: ") + session.lessonProgressName);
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

// The counter picks the stage: up to 102 the given answer, 103 to 154 the same chord with its
// playback highlight, 155 to 244 both chords, 245 to 284 the closing view. Beyond 284 just the
// title, navigation box and Quit button remain. The limits must stay in rising order, as each test
// relies on the ones before it having failed.
void feedbackPage(int32_t frame) {
    text(kBlack, "Name the quality ", 300, 702);
    line(kOlive, static_cast<float>(songTiming.staffNotesX - 5), 697, 1065, 697);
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
        // The kind is stored in the widget and outlasts this frame, so the button stays yellow in
        // the later stages. It must be set before drawTriadHintButtons, which draws the answer
        // buttons.
        if (question.givenAnswer != kNoQuality) answerButton(question.givenAnswer).kind = WidgetKind::yellowButton;
        drawTriadHintButtons();
        // The bar runs from 0 at counter 60 to 42/43 at 102, the last frame of this stage.
        drawProgressBar(static_cast<float>(frame - 60) / 43.0f);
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
        // After a right answer this turns the yellow button green. After a wrong one, say 3 given
        // and 2 correct, button 1 stays yellow and button 0 turns green.
        if (question.correctQuality != kNoQuality)
            answerButton(question.correctQuality).kind = WidgetKind::greenButton;
        stereoBox();
        answerLabels();
        rightAnswerText();
        staff();
        twoChords();
        musicPanel();
        // twoChords has already drawn the count while the answer chord sounds; without this test
        // it would be drawn twice.
        if (!question.answerChordSounding) drawHalfStepCount(3);
        scoreAndPoints();
        questionPanel("What was the quality of", "the triad played?", false);
        if (question.hearButtonsShown) hearFrame();
        drawTriadHintButtons();
    } else if (frame <= 284) {
        stereoBox();
        answerLabels();
        staff();
        // No chord is built in this stage. It draws what the shared voices still hold, and
        // twoChords leaves the asked chord there at x 332.
        drawVoiceNotes(false, 0, 0, 0, 0);
        scoreAndPoints();
        questionPanel("What was the quality of", "the triad played?", false);
        drawTriadHintButtons();
    }
    drawTriadQuitButton();
}

void rehearPage() {
    text(kBlack, "Rehear Chords ", 300, 702);
    line(kOlive, static_cast<float>(songTiming.staffNotesX - 5), 697, 1065, 697);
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
    // The prompt shows while the pause button's value is 0 and disappears for any other value.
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
    // A withdrawn quality loses its button: with {1, 1, 0, 1} Augmented is missing. The hear
    // buttons below ignore this and appear for all four qualities.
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
    // The colour is set again because drawLargeTextAt takes none of its own.
    colour(kTeal);
    drawLargeTextAt(std::to_string(triadPoints()), 990, 638);
}

// The wait and statistics states fall to the default and draw nothing here. The counter matters
// just to the loader and feedback pages; the other two depend on the question's flags.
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
