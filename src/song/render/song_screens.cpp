/*
 * Draws a song screen by walking a constant table of layers. Each public draw function names a
 * composer; drawComposer has layersToDraw copy that composer's table, less the note layers in a
 * blind exercise, and passes the entries in order to drawSongLayer. That switch calls the layer's
 * own draw function or issues the GL calls itself. GL state such as texturing and the depth test
 * carries over from one layer to the next, so the order of a table is part of the picture, and a
 * table without a frame start relies on what its caller has set up.
 */
#include "song/render/song_screens.h"

#include <GL/gl.h>

#include <array>

#include "core/program_state.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/ball_trail.h"
#include "song/render/beams_and_arcs.h"
#include "song/render/song_notes.h"
#include "song/render/song_panels.h"
#include "song/render/song_texts.h"
#include "song/render/staff_marks.h"
#include "song/render/staff_sprites.h"
#include "song/render/teacher_figures.h"
#include "song/render/voice_traces.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

using L = SongLayer;

// The one list with the ball trail, the full loudness trace, the on-beat hints and the plain
// pitchTrace layer. With 29 entries it is also the longest, which kLongestList depends on.
constexpr std::array kReplayLayers{
    L::frameStart,   L::pageTurnBar,   L::grandStaffLines, L::clefs,         L::keySignature,
    L::timeSignature, L::songTitle,    L::tempo,           L::longBaseLine,  L::nowLine,
    L::ballTrail,    L::countingHints, L::notes,           L::beams,         L::accidentals,
    L::decorations,  L::slurArcs,      L::barLines,        L::lyrics,        L::chordSymbols,
    L::chordDecorations, L::loudnessTrace, L::onBeatHints, L::singingTeacher, L::partShades,
    L::scope,        L::pitchTrace,    L::scoresPanel,     L::lateFrameMessage,
};

constexpr std::array kSingingLayers{
    L::frameStart,   L::shortGrandStaffLines, L::clefs,  L::keySignature, L::timeSignature,
    L::tempo,        L::shortBaseLine,        L::nowLine, L::notes,       L::beams,
    L::accidentals,  L::decorations,          L::slurArcs, L::barLines,   L::lyrics,
    L::loudnessTraceCompact, L::singingTeacher, L::scope, L::pitchTraceByResult, L::bullsEyePanel,
    L::lateFrameMessage,
};

// The singing list without the short base line, and with texturingOff in place of frameStart: a
// clear here would wipe what the caller has already drawn. The depth test stays as the caller left
// it.
constexpr std::array kOverlayLayers{
    L::texturingOff, L::shortGrandStaffLines, L::clefs,   L::keySignature, L::timeSignature,
    L::tempo,        L::nowLine,              L::notes,   L::beams,        L::accidentals,
    L::decorations,  L::slurArcs,             L::barLines, L::lyrics,      L::loudnessTraceCompact,
    L::singingTeacher, L::scope,              L::pitchTraceByResult, L::bullsEyePanel, L::lateFrameMessage,
};

constexpr std::array kPlaybackLayers{
    L::frameStartCulled, L::pageTurnBar, L::grandStaffLines, L::clefs,        L::keySignature,
    L::timeSignature,    L::songTitle,   L::tempo,           L::longBaseLine, L::nowLine,
    L::countingHints,    L::notes,       L::beams,           L::accidentals,  L::decorations,
    L::slurArcs,         L::barLines,    L::lyrics,          L::chordSymbols, L::chordDecorations,
    L::partShades,       L::scoresPanel,
};

// The playback list with the plain variants of notes, beams, accidentals, decorations, slur arcs
// and lyrics. A layer added to one of the two lists usually belongs in the other as well.
constexpr std::array kReplayPlaybackLayers{
    L::frameStartCulled, L::pageTurnBar,   L::grandStaffLines, L::clefs,           L::keySignature,
    L::timeSignature,    L::songTitle,     L::tempo,           L::longBaseLine,    L::nowLine,
    L::countingHints,    L::plainNotes,    L::plainBeams,      L::plainAccidentals, L::plainDecorations,
    L::plainSlurArcs,    L::barLines,      L::plainLyrics,     L::chordSymbols,    L::chordDecorations,
    L::partShades,       L::scoresPanel,
};

constexpr std::array kPlainLayers{
    L::frameStartCulled, L::shortGrandStaffLines, L::clefs,      L::keySignature,    L::timeSignature,
    L::tempo,            L::shortBaseLine,        L::nowLine,    L::plainNotes,      L::plainBeams,
    L::plainAccidentals, L::plainDecorations,     L::plainSlurArcs, L::barLines,     L::plainLyrics,
    L::loudnessTraceCompact, L::bullsEyePanel,
};

// Has no frame start and sets no texturing state of its own, so the frame must already be prepared
// when this list is drawn.
constexpr std::array kNoteLayers{
    L::notes, L::beams, L::accidentals, L::decorations, L::slurArcs, L::barLines, L::lyrics,
};

// Sizes the buffer in drawComposer. If another list grows past the replay list, this must follow
// it, or layersToDraw will leave out the end of the longer list without notice.
constexpr std::size_t kLongestList = kReplayLayers.size();

// The layers are picked afresh for each call, so a change of blindExercise shows in the next
// frame. The fixed array keeps the frame free of allocation.
void drawComposer(SongComposer composer, int32_t nowMs, int32_t melodyCursor, int32_t chordCursor) {
    std::array<SongLayer, kLongestList> layers{};
    const int32_t count = layersToDraw(composer, songOptions.blindExercise, layers);
    for (int32_t i = 0; i < count; ++i)
        drawSongLayer(layers[static_cast<std::size_t>(i)], nowMs, melodyCursor, chordCursor);
}

void horizontalLine(float r, float g, float b, float x0, float x1, float y) {
    glColor4f(r, g, b, 0.4f);
    glBegin(GL_LINES);
    glVertex3f(x0, y, -11);
    glVertex3f(x1, y, -11);
    glEnd();
}

}  // namespace

// The spans point at constant tables with static storage, so they stay valid after the return. A
// value outside the enumerators gives an empty span, and the composer then draws nothing.
std::span<const SongLayer> songScreenLayers(SongComposer composer) {
    switch (composer) {
        case SongComposer::replay: return kReplayLayers;
        case SongComposer::singing: return kSingingLayers;
        case SongComposer::overlay: return kOverlayLayers;
        case SongComposer::playback: return kPlaybackLayers;
        case SongComposer::replayPlayback: return kReplayPlaybackLayers;
        case SongComposer::plain: return kPlainLayers;
        case SongComposer::noteLayers: return kNoteLayers;
    }
    return {};
}

// Bar lines and lyrics, plain or not, are not counted here and therefore stay visible in a blind
// exercise. A new note layer variant must be added here to be hidden.
bool isNoteLayer(SongLayer layer) {
    switch (layer) {
        case L::notes: case L::beams: case L::accidentals: case L::decorations: case L::slurArcs:
        case L::plainNotes: case L::plainBeams: case L::plainAccidentals: case L::plainDecorations:
        case L::plainSlurArcs:
            return true;
        default: return false;
    }
}

// A blind replay screen comes to 29 - 5 = 24 layers, while noteLayers keeps its 7 even then. When
// out is full, further layers are dropped and the count still matches what was written.
int32_t layersToDraw(SongComposer composer, bool blind, std::span<SongLayer> out) {
    const bool skipNotes = blind && composer != SongComposer::noteLayers;
    int32_t count = 0;
    for (SongLayer layer : songScreenLayers(composer)) {
        if (skipNotes && isNoteLayer(layer)) continue;
        if (static_cast<std::size_t>(count) < out.size()) out[static_cast<std::size_t>(count++)] = layer;
    }
    return count;
}

// The sum is taken in 64 bits before scaling. With cursor 3, note 2 supplies the offset: nowMs
// 5000, x 200, display origin 4000, 0.25 pixels per ms and staffNotesX 150 give 1200 * 0.25 + 150
// = 450. The cursor must not exceed the size of the note table.
double nowLineX(int32_t nowMs, int32_t melodyCursor) {
    const int32_t note = melodyCursor > 0 ? melodyCursor - 1 : 0;
    const int64_t sum = int64_t{nowMs} + melodyNotes[static_cast<std::size_t>(note)].x - songClock.displayOriginTime;
    return static_cast<double>(sum) * static_cast<double>(songTiming.pixelsPerMs) + songTiming.staffNotesX;
}

bool lateFrame() { return frameClock.frameLate; }

// m goes to the layers that follow the melody and c to the two chord layers; nowMs serves the now
// line alone. A new SongLayer value needs a case here, or it will draw nothing.
void drawSongLayer(SongLayer layer, int32_t nowMs, int32_t m, int32_t c) {
    switch (layer) {
        case L::frameStart:
        case L::frameStartCulled:
            // GL_LESS lets a fragment through only when it is nearer than the stored one, so at
            // equal depth what was drawn first stays. Both variants leave texturing off; the
            // culled one also hides back faces in the layers that follow, so their polygons must
            // face front.
            glClear(GL_COLOR_BUFFER_BIT);
            glEnable(GL_DEPTH_TEST);
            glDepthFunc(GL_LESS);
            if (layer == L::frameStartCulled) {
                glEnable(GL_TEXTURE_2D);
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            }
            glDisable(GL_TEXTURE_2D);
            break;
        case L::texturingOff: glDisable(GL_TEXTURE_2D); break;
        case L::pageTurnBar: drawPageTurnBar(); break;
        case L::grandStaffLines: drawGrandStaffLines(); break;
        case L::shortGrandStaffLines: drawShortGrandStaffLines(); break;
        case L::clefs: drawClefSprites(); break;
        case L::keySignature: drawKeySignature(); break;
        case L::timeSignature: drawTimeSignature(); break;
        case L::songTitle: drawSongTitle(); break;
        case L::tempo: drawTempo(); break;
        case L::longBaseLine:
            glDisable(GL_TEXTURE_2D);
            horizontalLine(0.9f, 0.5f, 0.9f, 1, 1023, 120);
            break;
        case L::shortBaseLine:
            glDisable(GL_TEXTURE_2D);
            horizontalLine(1, 0, 1, 1, 1116, 101);
            break;
        case L::nowLine: {
            const double x = nowLineX(nowMs, m);
            glDisable(GL_TEXTURE_2D);
            glColor4f(0.4f, 0, 1, 0.4f);
            glBegin(GL_LINES);
            glVertex3d(x, 90, -9);
            glVertex3d(x, 650, -9);
            glEnd();
            break;
        }
        case L::ballTrail: drawBallTrail(); break;
        case L::countingHints: drawCountingHints(m); break;
        case L::notes: drawSongNotes(m); break;
        case L::beams: drawBeams(m); break;
        case L::accidentals: drawAccidentals(m); break;
        case L::decorations: drawDecorations(m); break;
        case L::slurArcs: drawSlurArcs(m); break;
        case L::plainNotes: drawPlainSongNotes(m); break;
        case L::plainBeams: drawPlainBeams(m); break;
        case L::plainAccidentals: drawPlainAccidentals(m); break;
        case L::plainDecorations: drawPlainDecorations(m); break;
        case L::plainSlurArcs: drawPlainSlurArcs(m); break;
        case L::barLines: drawBarLines(m); break;
        case L::lyrics: drawLyrics(m); break;
        case L::plainLyrics: drawPlainLyrics(m); break;
        case L::chordSymbols: drawChordSymbols(c); break;
        case L::chordDecorations: drawChordDecorations(c); break;
        case L::loudnessTrace: drawLoudnessTrace(); break;
        case L::loudnessTraceCompact: drawLoudnessTraceCompact(); break;
        case L::onBeatHints: drawOnBeatHints(); break;
        case L::singingTeacher: drawSingingTeacher(); break;
        case L::partShades: drawPartShades(); break;
        case L::scope:
            glDisable(GL_TEXTURE_2D);
            drawScope();
            break;
        case L::pitchTrace: drawPitchTrace(); break;
        case L::pitchTraceByResult: drawPitchTraceByResult(); break;
        case L::scoresPanel: drawScoresPanel(); break;
        case L::bullsEyePanel: drawBullsEyePanel(); break;
        // Stands last in each list that has it.
        case L::lateFrameMessage:
            if (lateFrame()) drawTextAt(session.lessonTextFont, kLateFrameText, 20, 630);
            break;
    }
}

void drawReplaySongScreen(int32_t nowMs, int32_t melodyCursor, int32_t chordCursor) {
    drawComposer(SongComposer::replay, nowMs, melodyCursor, chordCursor);
}

// Passing 0 as the chord cursor is harmless, since the singing list has no chord layers. The same
// goes for the overlay, plain and note-layer composers.
void drawSingingSongScreen(int32_t nowMs, int32_t melodyCursor) {
    drawComposer(SongComposer::singing, nowMs, melodyCursor, 0);
}

// Call it after the frame has been cleared and its background drawn.
void drawSingingSongOverlay(int32_t nowMs, int32_t melodyCursor) {
    drawComposer(SongComposer::overlay, nowMs, melodyCursor, 0);
}

void drawPlaybackSongScreen(int32_t nowMs, int32_t melodyCursor, int32_t chordCursor) {
    drawComposer(SongComposer::playback, nowMs, melodyCursor, chordCursor);
}

void drawReplayPlaybackScreen(int32_t nowMs, int32_t melodyCursor, int32_t chordCursor) {
    drawComposer(SongComposer::replayPlayback, nowMs, melodyCursor, chordCursor);
}

// The cursor still matters although the notes show no progress: it moves the now line and goes to
// the bar lines and the plain lyrics.
void drawPlainSongScreen(int32_t nowMs, int32_t melodyCursor) {
    drawComposer(SongComposer::plain, nowMs, melodyCursor, 0);
}

// The time can be 0 because this list has no now line. The first parameter has no effect.
void drawSongNoteLayers(int32_t /*ignored*/, int32_t melodyCursor) {
    drawComposer(SongComposer::noteLayers, 0, melodyCursor, 0);
}

}  // namespace vm
