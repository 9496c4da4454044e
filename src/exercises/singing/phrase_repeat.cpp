/*
 * Lengthens the running song by copying a phrase in place, note by note. The melody entry goes in
 * first, because the chord and ball-path steps read the new note's start time, x and
 * firstBallPoint from it; the ball-path step then moves the firstBallPoint of the notes behind,
 * which the next melody copy reads in turn. So the three steps have to stay together per note and
 * in this order. The tables keep an end entry at the index of their count, which is why the
 * shifting loops include that index. insertRepeatedPart makes the matching change in the part
 * table.
 */
#include "exercises/singing/phrase_repeat.h"

#include <algorithm>

#include "music/exercise_parts.h"
#include "music/song_tables.h"

namespace vm::singing {

namespace {

constexpr int32_t kLastRoomyPart = 1022;

SongNote& melody(int32_t i) { return melodyNotes[static_cast<std::size_t>(i)]; }
SongNote& chord(int32_t i) { return chordNotes[static_cast<std::size_t>(i)]; }
BallPathRecord& ball(int32_t i) { return ballPath[static_cast<std::size_t>(i)]; }

// The x spacing of note s from the note before it.
int32_t spacingOf(int32_t s) { return s == 0 ? melody(0).x : melody(s).x - melody(s - 1).x; }

// The chord entry (before the end entry) that starts with note s, or -1.
int32_t chordStartingWith(int32_t s) {
    for (int32_t j = 0; j < chordNoteCount; ++j) {
        if (chord(j).startMs == melody(s).startMs) return j;
    }
    return -1;
}

void shiftLinks(SongNote& note, int32_t by) {
    for (ArcLink& link : note.arcLinks) {
        link.first += by;
        link.last += by;
    }
    note.beamFirst += by;
    note.beamLast += by;
    note.beamTop += by;
}

}  // namespace

void insertRepeatedMelodyNote(int32_t d, int32_t s) {
    const SongNote copy = melody(s);
    const int32_t w = spacingOf(s);
    melodyNoteCount += 1;
    for (int32_t i = melodyNoteCount; i >= d + 2; --i) melody(i) = melody(i - 1);

    SongNote& note = melody(d + 1);
    const SongNote& before = melody(d);
    // A full copy of the source note; what says where it stands follows.
    note = copy;
    note.playedAt = -1;
    note.startMs = before.startMs + before.lengthMs;
    note.startUnits = before.startUnits + before.lengthUnits;
    // This is where the follower's records begin until insertRepeatedBallPoints moves them, and so
    // where the copy's records go. For a one-note phrase the new note is also entry s + 1, whose
    // value marks the end of the source's records.
    note.firstBallPoint = melody(d + 2).firstBallPoint;
    note.x = melody(d).x + w;
    note.onsetPeakPos = note.onsetPeakLevel = note.holdPeakPos = note.holdPeakLevel = 0;
    note.endSongStartTime = 0;

    ArcLink& arc = note.arcLinks[0];
    const ArcLink& sourceArc = copy.arcLinks[0];
    // A copy that starts an arc points to itself; one further inside takes the start from the note
    // before it. With a source arc from 5 to 7 copied behind 7, notes 8, 9 and 10 all get 8 to 10.
    if (copy.arcState == 1) arc.first = d + 1;
    else if (copy.arcState != 0) arc.first = before.arcLinks[0].first;
    if (copy.arcState != 0) arc.last = arc.first + (sourceArc.last - sourceArc.first);
    if (copy.beamKind == 1 || copy.beamKind == 2) note.beamFirst = d + 1;
    else if (copy.beamKind >= 3) note.beamFirst = before.beamFirst;
    if (copy.beamKind != 0) {
        note.beamLast = note.beamFirst + (copy.beamLast - copy.beamFirst);
        note.beamTop = copy.beamTop == s ? d + 1 : note.beamFirst + (copy.beamTop - copy.beamFirst);
    }

    for (int32_t i = d + 2; i <= melodyNoteCount; ++i) {
        SongNote& later = melody(i);
        later.startMs += copy.lengthMs;
        later.startUnits += copy.lengthUnits;
        later.x += w;
        shiftLinks(later, 1);
    }
}

void insertRepeatedChord(int32_t a, int32_t s) {
    const int32_t source = chordStartingWith(s);
    const int32_t lengthMs = melody(s).lengthMs;
    const int32_t w = spacingOf(s);
    int32_t j = 0;
    while (j < chordNoteCount && chord(j).startMs < melody(a).startMs) ++j;
    if (j >= chordNoteCount) return;
    int32_t shiftFrom = j;
    // The chords have not moved yet, so one starting exactly at the new note's start belongs to
    // the note that stood there before, and the copy goes in front of it. When the source starts
    // no chord, the later ones just move on.
    if (source >= 0 && chord(j).startMs == melody(a).startMs) {
        const SongNote sourceChord = chord(source);
        chordNoteCount += 1;
        for (int32_t i = chordNoteCount; i > j; --i) chord(i) = chord(i - 1);
        SongNote& added = chord(j);
        added.playedAt = -1;
        added.onsetPeakPos = added.onsetPeakLevel = added.holdPeakPos = added.holdPeakLevel = 0;
        added.endSongStartTime = 0;
        added.startMs = melody(a).startMs;
        added.lengthMs = sourceChord.lengthMs;
        added.chordSymbol = sourceChord.chordSymbol;
        added.chordCode = sourceChord.chordCode;
        added.decoration = sourceChord.decoration;
        added.x = melody(a).x;
        shiftFrom = j + 1;
    }
    for (int32_t i = shiftFrom; i <= chordNoteCount; ++i) {
        chord(i).startMs += lengthMs;
        chord(i).x += w;
    }
}

void insertRepeatedBallPoints(int32_t a, int32_t s) {
    const int32_t i = melody(a).firstBallPoint;
    const int32_t sourceFirst = melody(s).firstBallPoint;
    const int32_t m = melody(s + 1).firstBallPoint - sourceFirst;
    const int32_t w = spacingOf(s);
    // Runs from the end down so that a record is moved before its place is overwritten. The source
    // records lie below i and stay put.
    for (int32_t r = ballPathCount; r >= i; --r) ball(r + m) = ball(r);
    for (int32_t r = 0; r < m; ++r) {
        BallPathRecord& record = ball(i + r);
        const BallPathRecord& from = ball(sourceFirst + r);
        record.kind = from.kind;
        record.countSyllable = from.countSyllable;
        record.beatNumber = from.beatNumber;
        record.inTuplet = from.inTuplet;
        record.attack = from.attack;
        record.positionUnits = from.positionUnits;
        record.spanMs = from.spanMs;
        record.barFlag = from.barFlag;
        record.barSpace = from.barSpace;
        if (i + r > 0) record.timeMs = ball(i + r - 1).timeMs + ball(i + r - 1).spanMs;
        record.playedAt = -1;
        // The records behind the first one held whatever lay past the old
        // end: the copy takes its note and place from its source instead.
        record.noteIndex = a;
        record.x = from.x + (melody(a).x - melody(s).x);
    }
    ballPathCount += m;
    for (int32_t r = i + m; r <= ballPathCount; ++r) {
        BallPathRecord& record = ball(r);
        record.noteIndex += 1;
        // The time follows from the record before, already corrected, so this loop has to run
        // upwards.
        if (r > 0) record.timeMs = ball(r - 1).timeMs + ball(r - 1).spanMs;
        record.playedAt = -1;
        record.x += w;
    }
    for (int32_t k = a + 1; k <= melodyNoteCount; ++k) melody(k).firstBallPoint += m;
}

bool repeatPhrase(int32_t c, int32_t n) {
    if (n < 1 || c - (n - 1) < 0 || c >= melodyNoteCount) return false;
    const int32_t first = c - (n - 1);
    int32_t records = 0;
    int32_t chords = 0;
    for (int32_t s = first; s <= c; ++s) {
        records += melody(s + 1).firstBallPoint - melody(s).firstBallPoint;
        if (chordStartingWith(s) >= 0) ++chords;
    }
    if (melodyNoteCount + n > kSongNoteCapacity || chordNoteCount + chords > kSongNoteCapacity ||
        ballPathCount + records > kBallPathCapacity) {
        return false;
    }
    for (int32_t k = 0; k < n; ++k) {
        const int32_t d = c + k;
        // With c = 7 and n = 3, notes 5, 6 and 7 are copied to 8, 9 and 10. The sources lie before
        // the insertion point, so their indices hold while the table grows.
        const int32_t s = c + k - (n - 1);
        insertRepeatedMelodyNote(d, s);
        insertRepeatedChord(d + 1, s);
        insertRepeatedBallPoints(d + 1, s);
    }
    return true;
}

bool insertRepeatedPart(int32_t p, int32_t n) {
    int32_t last = p;
    while (last < kPartCapacity && exerciseParts[static_cast<std::size_t>(last)].partKind != kLastPartKind) ++last;
    if (last > kLastRoomyPart) return false;
    // Goes from the last part down so that none is overwritten before it has moved. With p = 2
    // covering notes 5 to 7 and n = 3, part 3 becomes the copy at 8 to 10, and an old part 3
    // starting at 8 becomes part 4 starting at 11.
    for (int32_t k = last; k >= p; --k) {
        const ExercisePart& from = exerciseParts[static_cast<std::size_t>(k)];
        ExercisePart& to = exerciseParts[static_cast<std::size_t>(k + 1)];
        to.firstNote = from.firstNote + n;
        to.lastNote = from.lastNote + n;
        to.repeatCount = from.repeatCount;
        to.randomNote = from.randomNote;
        to.partKind = from.partKind;
        to.passed = 1;
    }
    // The end mark has moved up with the last part. If p was that part, leaving the mark here too
    // would end the table before the copy.
    exerciseParts[static_cast<std::size_t>(p)].partKind = kPlainPartKind;
    return true;
}

}  // namespace vm::singing
