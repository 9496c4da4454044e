/*
 * Draws small markers and fills the exercise voices for a two-note interval. For the answer
 * counter, answerCounterLook decides text, colour, font and place without touching OpenGL, and
 * drawAnswerCounter applies the result. setUpIntervalVoices writes to the shared exerciseVoices
 * and soundingVoices, so a call replaces the interval or chord that stood there.
 */
#include "song/render/markers.h"

#include <GL/gl.h>

#include <cstddef>

#include "core/program_state.h"
#include "music/song_options.h"
#include "music/transposition.h"
#include "music/exercise_voices.h"
#include "music/key_spelling.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"

namespace vm {

AnswerCounterLook answerCounterLook(const Widget& key, int32_t count) {
    AnswerCounterLook look;
    look.text = std::to_string(count);
    if (count == 0) look.colourKind = 0;
    else if (count >= 1 && count <= 6) look.colourKind = 1;
    else if (count == 7) look.colourKind = 2;
    else look.colourKind = 3;
    // Must agree with colourKind 2 above: both mark the count of 7, and the offsets below depend
    // on this flag.
    look.large = count == 7;
    look.x = key.xLeft + (look.large ? 17 : 19);
    look.y = key.yBottom + (look.large ? 59 : 69);
    return look;
}

void drawAnswerCounter(const Widget& key, int32_t count) {
    const AnswerCounterLook look = answerCounterLook(key, count);
    switch (look.colourKind) {
        case 0: glColor3f(0, 0, 0); break;
        case 1: glColor3f(1, 0, 0); break;
        case 2: glColor3f(0.2f, 0.8f, 0.2f); break;
        // Kind 3, for counts below 0 or above 7, sets no colour, so the text takes the one the
        // caller left.
        default: break;
    }
    if (look.large) drawLargeTextAt(look.text, static_cast<float>(look.x), static_cast<float>(look.y));
    else drawTextAt(session.lessonTextFont, look.text, static_cast<float>(look.x), static_cast<float>(look.y));
}

void drawPointMarker(int32_t x, int32_t y) {
    glEnable(GL_POINT_SMOOTH);
    glPointSize(3);
    glColor4f(0, 0, 1, 0.4f);
    glBegin(GL_POINTS);
    glVertex3f(static_cast<float>(x + 18), static_cast<float>(y - 20), -6);
    glEnd();
    glDisable(GL_POINT_SMOOTH);
    glPointSize(1);
}

void setUpIntervalVoices(int32_t lowNote, int32_t halfSteps, bool descending) {
    const int32_t top = lowNote + halfSteps;
    // Entry k - 1 belongs to voice k. Low note 60 with 4 half steps gives 60, 64, 60, 60 ascending
    // and 64, 60, 60, 60 descending.
    const int32_t notes[] = {descending ? top : lowNote, descending ? lowNote : top, lowNote, lowNote};
    for (int32_t k = 1; k <= kVoiceCount; ++k) {
        ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(k)];
        voice.voiceNumber = k;
        voice.x = 332;
        // The order matters from here: the step is derived from the note, and the height from the
        // step.
        voice.note = notes[k - 1];
        voice.step = noteNumberToStep(voice.note);
        voice.gain = 100;
        voice.size = 100;
        voice.sourcePosition = {0.0f, 1.5f, 1.0f};
        char mark = ' ';
        voice.y = spellStepFlat(voice.step, 0, mark) + 270;
        // Voices 3 and 4 are switched off, yet they get a note and a position too, so those fields
        // keep nothing from an earlier chord.
        voice.active = k <= 2;
        voice.toneFrequency = 0;
        if (k <= 2) {
            // The voice the options chose: mute, flute, male (sung names), sine;
            // the female voice keeps the instruments as they were.
            switch (songOptions.assistanceVoice) {
                case 0: voice.instrument = 0; break;
                case 1: voice.instrument = 1; break;
                case 2: voice.instrument = 7; break;
                case 3: voice.instrument = 2; break;
                default: break;
            }
        }
    }
    // Copied after the loop, so that the sounding voices receive the finished fields, instrument
    // included.
    soundingVoices[1] = exerciseVoices[1];
    soundingVoices[2] = exerciseVoices[2];
}

}  // namespace vm
