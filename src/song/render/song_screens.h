// The song screens, each drawn in one frame by one composer that calls a
// fixed list of layers in a fixed order (songScreenLayers). The engines that
// own a screen call one composer per frame and swap the buffers themselves.
//
// What each composer reads besides its arguments:
//   every composer: the song tables (melodyNotes, chordNotes, ballPath), the
//     song clock's page (songClock.pageStartTime, displayOriginTime,
//     songStartTime, currentNoteIndex), viewTimeSpan, pixelsPerMs,
//     staffNotesX, the key and meter, blindExercise (the five note layers are
//     skipped in a blind exercise, except by drawSongNoteLayers).
//   drawReplaySongScreen: the page turn, ballTrail (updateBallPosition must
//     have run this frame), countingHints, the replay's judgement
//     (takeBlocks.replayBlockResult / replayOnsetResult), the loudness bars,
//     onBeatHints with BeatAccuracy, showTeacher, rhythmKick, audioClock, the
//     scope (showScope, analysisBuffer, periodMarks), the pitch trace options,
//     exercisePoints, songTitle/songComposer/songSource/tempo, and
//     frameLate for "processor speed too slow".
//   drawSingingSongScreen, drawSingingSongOverlay: tempo, the live judgement
//     (takeBlocks.blockPitchResult / onsetPitchResult), the compact loudness
//     trace, the teacher, the scope, the pitch trace options,
//     pitchWindowCents and exercisePoints (Bull's eye panel), and
//     nextTimerInterval. The overlay clears nothing: it draws over what its
//     caller drew earlier in the frame.
//   drawPlaybackSongScreen, drawReplayPlaybackScreen: the page turn,
//     countingHints, audioClock, the chord track, the exercise part
//     (part shades), the header texts and exercisePoints.
//   drawPlainSongScreen: tempo, the compact loudness trace, pitchWindowCents
//     and exercisePoints.
//   drawSongNoteLayers: the note layers, bar lines and lyrics only.
//
// nowMs is the moment the now line shows (audioClock, or the time a paused
// replay froze); melodyCursor / chordCursor are the number of melody notes /
// chord entries whose start has been played.
#pragma once

#include <cstdint>
#include <span>

namespace vm {

enum class SongLayer : uint8_t {
    frameStart,         // clear the colour, depth test on, texturing off
    frameStartCulled,   // the same, with texturing and back-face culling set up on the way
    texturingOff,       // the overlay's whole frame start
    pageTurnBar,
    grandStaffLines,
    shortGrandStaffLines,
    clefs,
    keySignature,
    timeSignature,
    songTitle,
    tempo,
    longBaseLine,
    shortBaseLine,
    nowLine,
    ballTrail,
    countingHints,
    notes,
    beams,
    accidentals,
    decorations,
    slurArcs,
    plainNotes,
    plainBeams,
    plainAccidentals,
    plainDecorations,
    plainSlurArcs,
    barLines,
    lyrics,
    plainLyrics,
    chordSymbols,
    chordDecorations,
    loudnessTrace,
    loudnessTraceCompact,
    onBeatHints,
    singingTeacher,
    partShades,
    scope,  // texturing off first
    pitchTrace,
    pitchTraceByResult,
    scoresPanel,
    bullsEyePanel,
    lateFrameMessage,
};

enum class SongComposer : uint8_t { replay, singing, overlay, playback, replayPlayback, plain, noteLayers };

// The layers of a composer in drawing order.
std::span<const SongLayer> songScreenLayers(SongComposer composer);

// The five layers a blind exercise leaves out: notes, beams, accidentals,
// decorations, ties and slurs (either variant).
bool isNoteLayer(SongLayer layer);

// The layers a composer draws this frame: its list, less the note layers in
// a blind exercise (drawSongNoteLayers draws them even then). Returns how
// many were written into out (room for every layer of the longest list).
int32_t layersToDraw(SongComposer composer, bool blind, std::span<SongLayer> out);

// x of the now line: nowMs plus the display offset of the note before the
// melody cursor (note 0 while the cursor is 0), scaled, from staffNotesX.
double nowLineX(int32_t nowMs, int32_t melodyCursor);

// The text of a late frame, and whether this frame is one: the frame timer
// found the previous frame really late (frameLate).
inline constexpr const char* kLateFrameText = "processor speed too slow";
bool lateFrame();

// The composers.
void drawReplaySongScreen(int32_t nowMs, int32_t melodyCursor, int32_t chordCursor);
void drawSingingSongScreen(int32_t nowMs, int32_t melodyCursor);
void drawSingingSongOverlay(int32_t nowMs, int32_t melodyCursor);
void drawPlaybackSongScreen(int32_t nowMs, int32_t melodyCursor, int32_t chordCursor);
void drawReplayPlaybackScreen(int32_t nowMs, int32_t melodyCursor, int32_t chordCursor);
void drawPlainSongScreen(int32_t nowMs, int32_t melodyCursor);
void drawSongNoteLayers(int32_t ignored, int32_t melodyCursor);

// One layer as the composers draw it.
void drawSongLayer(SongLayer layer, int32_t nowMs, int32_t melodyCursor, int32_t chordCursor);

}  // namespace vm
