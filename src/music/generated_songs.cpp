#include "music/generated_songs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "music/song_options.h"
#include "music/exercise_parts.h"
#include "music/note_spelling.h"
#include "music/song_tables.h"
#include "music/song_timing.h"
#include "music/transposition.h"
#include "music/key_spelling.h"

namespace vm {

namespace {

constexpr int32_t kBarSpacing = 307;  // the spacing of every bar line kind

struct SongPlan {
    int32_t meterNumerator = 4;
    std::vector<int32_t> rawSteps;     // one per note
    int32_t noteLength = 16;           // units of every note
    std::vector<int32_t> barLines;     // per note
    std::vector<int32_t> xs;           // per note
    int32_t endBarLine = 1;
    int32_t endX = 0;
    bool flatSpelling = false;         // the two-pitch song writes black keys as flats
    bool solfegeSyllables = false;     // the two-pitch song sings fixed-Do syllables
    char syllable = '0';
};

ExercisePart& partAt(int32_t part) {
    return exerciseParts[static_cast<std::size_t>(std::clamp(part, 0, kPartCapacity))];
}

// Written form and pitch of one generated note; the spellers work in key 0.
void writeNote(SongNote& note, int32_t rawStep, bool flatSpelling) {
    note.rawStep = rawStep;
    note.noteNumber = stepToNoteNumber(rawStep);
    spellVoiceNote(flatSpelling, 0, rawStep, note.spelledStep, note.accidental, note.ledgerCount, note.ledgerStep);
    note.letter = stepToLetter(note.spelledStep);
}

void copyWrittenForm(SongNote& to, const SongNote& from) {
    to.letter = from.letter;
    to.spelledStep = from.spelledStep;
    to.accidental = from.accidental;
    to.ledgerCount = from.ledgerCount;
    to.ledgerStep = from.ledgerStep;
}

void buildSong(const SongPlan& plan, int32_t part, bool twoPitchParts) {
    const int32_t n = static_cast<int32_t>(plan.rawSteps.size());

    songKey = 0;
    songTiming.staffNotesX = 150;
    songTiming.staffHeadX = 90;
    meterNumerator = plan.meterNumerator;
    meterDenominator = 4;
    songTitle = "No Title";
    songComposer.clear();
    songSource.clear();
    melodyNoteCount = n;

    // The spellers read the key signature in force: write the song in key 0 and
    // give the screen back its own signature afterwards.
    const std::array<int32_t, 7> savedAccidentals = keyAccidentals;
    setKeyAccidentals(0);
    int32_t startMs = 0;
    double startUnits = 0;
    for (int32_t i = 0; i <= n; ++i) {
        SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
        note = SongNote{};
        const bool end = i == n;
        if (end) {
            const SongNote& first = melodyNotes[0];
            note.rawStep = first.rawStep;
            note.noteNumber = first.noteNumber;
            copyWrittenForm(note, melodyNotes[static_cast<std::size_t>(n - 1)]);
            note.lengthUnits = 64;
            note.barLine = plan.endBarLine;
            note.x = plan.endX;
        } else {
            writeNote(note, plan.rawSteps[static_cast<std::size_t>(i)], plan.flatSpelling);
            note.lengthUnits = plan.noteLength;
            note.barLine = plan.barLines[static_cast<std::size_t>(i)];
            note.x = plan.xs[static_cast<std::size_t>(i)];
        }
        if (i > 0) {
            const SongNote& previous = melodyNotes[static_cast<std::size_t>(i - 1)];
            startMs = roundToInt32(previous.startMs + previous.lengthUnits * songTiming.beatDurationMs / 16.0);
            startUnits += previous.lengthUnits;
        }
        note.startMs = startMs;
        note.startUnits = startUnits;
        note.lengthMs = songMs(note.lengthUnits);
        if (plan.solfegeSyllables) {
            if (end) note.syllable = melodyNotes[0].syllable;
            else solfegeSyllable(true, note.noteNumber, note.syllable);
        } else {
            note.syllable = std::string(1, plan.syllable);
        }
        note.playedAt = -1;
    }
    keyAccidentals = savedAccidentals;
    for (int32_t i = 0; i <= (n == 1 ? 0 : n); ++i) setPitchWindow(i);

    if (twoPitchParts) {
        for (int32_t p = 0; p < 3; ++p) {
            ExercisePart& twoNotes = exerciseParts[static_cast<std::size_t>(p)];
            twoNotes.firstNote = 2 * p;
            twoNotes.lastNote = 2 * p + 1;
            twoNotes.passed = 1;
            twoNotes.partKind = p == 2 ? kLastPartKind : kPlainPartKind;
        }
        currentPartFirst = exerciseParts[0].firstNote;
        currentPartLast = exerciseParts[0].lastNote;
    } else {
        ExercisePart& whole = partAt(part);
        whole.firstNote = 0;
        whole.lastNote = n - 1;
        whole.passed = 1;
        currentPartFirst = whole.firstNote;
        currentPartLast = whole.lastNote;
    }
    currentPartShape = partAt(part).shape;

    buildBallPath(n);
    songPlayhead.melodyCursor = 0;
    for (int32_t i = 0; i <= n; ++i) melodyNotes[static_cast<std::size_t>(i)].playedAt = -1;

    chordNoteCount = 0;
    songPlayhead.chordCursor = 0;
    SongNote& chordEnd = chordNotes[0];
    chordEnd = SongNote{};
    chordEnd.playedAt = -1;
    chordEnd.startMs = melodyNotes[static_cast<std::size_t>(n)].startMs;
    chordEnd.lengthMs = roundToInt32(songTiming.beatDurationMs);

    pickupLength = 0;
    if (twoPitchParts) pitchWindowCents = songOptions.PitchSensitivity;
    referenceNote = melodyNotes[0];
}

}  // namespace

void buildBallPath(int32_t count) {
    count = std::clamp(count, 0, kSongNoteCapacity);
    // The timing pass of the song reader, run from the song start over the
    // melody; every bar line stands in its own bar spacing.
    std::vector<LoadedNote> staged(static_cast<std::size_t>(count) + 1);
    for (int32_t i = 0; i <= count; ++i) {
        const SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
        LoadedNote& s = staged[static_cast<std::size_t>(i)];
        bool barLine = note.barLine >= 1 && note.barLine <= 14;
        s.barLine = barLine ? note.barLine : 0;
        s.barSpace = barLine ? kBarSpacing : 0;
        s.x = note.x;
        s.startUnits = note.startUnits;
        s.lengthUnits = note.lengthUnits;
        s.noteNumber = note.noteNumber;
        s.countSyllable = note.countSyllable;
        s.tieState = note.tieState;
        s.arcState = note.arcState;
        s.tupletSize = note.tupletSize;
        s.tupletPosition = note.tupletPosition;
    }
    int32_t recordCount = 0;
    buildLoadedBallPath(staged, count, 0, meterNumerator, meterDenominator, ballPath, kBallPathCapacity, recordCount);
    for (int32_t i = 0; i <= count; ++i) {
        SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
        note.firstBallPoint = staged[static_cast<std::size_t>(i)].firstBallPoint;
        note.countSyllable = staged[static_cast<std::size_t>(i)].countSyllable;
    }

    ballPathCount = recordCount;
    for (int32_t r = 0; r < ballPathCount; ++r) {
        BallPathRecord& record = ballPath[static_cast<std::size_t>(r)];
        record.timeMs = roundToInt32(songTiming.beatDurationMs * record.positionUnits / 16.0);
        record.playedAt = -1;
        if (r > 0) ballPath[static_cast<std::size_t>(r - 1)].spanMs = record.timeMs - ballPath[static_cast<std::size_t>(r - 1)].timeMs;
    }
    // Records from an earlier, longer song must not be read as this one's.
    std::fill(ballPath.begin() + ballPathCount, ballPath.end(), BallPathRecord{});
}

void makeOneNoteSong(int32_t rawStep, char syllable, int32_t part) {
    SongPlan plan;
    plan.rawSteps = {rawStep};
    plan.noteLength = 64;
    plan.barLines = {1};
    plan.xs = {0};
    plan.endBarLine = 1;
    plan.endX = 307;
    plan.syllable = syllable;
    buildSong(plan, part, false);
}

void makeTriadSong(int32_t rawStep1, int32_t rawStep2, int32_t rawStep3, char syllable, int32_t part) {
    SongPlan plan;
    plan.meterNumerator = 3;
    plan.rawSteps = {rawStep1, rawStep2, rawStep3};
    plan.barLines = {0, 0, 0};
    plan.xs = {0, 0, 0};
    plan.syllable = syllable;
    buildSong(plan, part, false);
}

void makeSeventhSong(int32_t rawStep1, int32_t rawStep2, int32_t rawStep3, int32_t rawStep4, char syllable,
                     int32_t part) {
    SongPlan plan;
    plan.rawSteps = {rawStep1, rawStep2, rawStep3, rawStep4};
    plan.barLines = {0, 0, 0, 0};
    plan.xs = {0, 0, 0, 0};
    plan.syllable = syllable;
    buildSong(plan, part, false);
}

void makeTwoPitchSong(int32_t rawStepA, int32_t rawStepB, int32_t part) {
    SongPlan plan;
    plan.rawSteps = {rawStepA, rawStepB, rawStepA, rawStepB, rawStepA, rawStepB};
    plan.noteLength = 32;
    plan.barLines = {0, 0, 1, 0, 1, 0};
    plan.xs = {0, 0, 307, 307, 614, 614};
    plan.endBarLine = 2;
    plan.endX = 921;
    plan.flatSpelling = true;
    plan.solfegeSyllables = true;
    buildSong(plan, part, true);
}

}  // namespace vm
