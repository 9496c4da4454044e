#include "music/exercise_items.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/program_state.h"
#include "core/stop.h"
#include "music/chord_analysis.h"
#include "music/exercise_parts.h"
#include "music/generated_songs.h"
#include "music/note_names.h"
#include "music/note_spelling.h"
#include "music/transposition.h"
#include "music/current_note.h"
#include "core/utilities.h"

namespace vm {

namespace {

// Half steps of the third, fifth and seventh above the root, by quality 2..9.
struct ChordIntervals {
    int32_t third, fifth, seventh;
};
constexpr std::array<ChordIntervals, 10> chordIntervals{{
    {0, 0, 0}, {0, 0, 0},  // unknown, BassNote: no chord
    {4, 7, 11},            // major
    {3, 7, 10},            // minor
    {4, 8, 10},            // augmented
    {3, 6, 9},             // diminished
    {4, 7, 10},            // dominant
    {3, 6, 10},            // halfDiminished
    {3, 7, 11},            // minorMajor
    {4, 8, 11},            // augmentedMajor
}};

constexpr std::array<int32_t, 7> majorScaleSteps{0, 2, 4, 5, 7, 9, 11};

bool isInMajorScale(int32_t note, int32_t key) {
    int32_t scaleKey = key >= 1 && key <= 14 ? key : 0;
    int32_t degree = scaleDegreeOf(note, false, scaleKey);
    return std::find(majorScaleSteps.begin(), majorScaleSteps.end(), degree) != majorScaleSteps.end();
}

// Chord tones and octave moves never leave the program's notes 0..74: a note
// outside comes back by octaves.
int32_t keepInNoteRange(int32_t note) {
    while (note < 0) note += 12;
    while (note > kNoteCount - 1) note -= 12;
    return note;
}

int32_t randomNoteInRange(int32_t scaleKey, int32_t low, int32_t high, bool noScaleSnap) {
    int32_t note = low + randomBelow(high - low) + 1;
    return noScaleSnap ? note : snapToScale(note, scaleKey, low, high);
}

// Whether a chord tone lies above the root (true) or an octave lower (false).
bool toneAboveRoot(int32_t toneVoice, int32_t position, int32_t itemKind) {
    if (itemKind == triadItem && position == ThirdInversion) position = RootPosition;
    switch (position) {
        case RootPosition: return true;
        case FirstInversion: return false;
        case SecondInversion: return toneVoice == 2;
        case ThirdInversion: return toneVoice != 4;
        default: return true;
    }
}

bool qualityBuildsItem(int32_t quality, int32_t itemKind) {
    if (itemKind == triadItem) return quality >= ChordPatternQuality::major && quality <= ChordPatternQuality::diminished;
    return quality >= ChordPatternQuality::major && quality <= ChordPatternQuality::augmentedMajor;
}

void finishBuiltVoice(ExerciseVoice& voice) {
    voice.step = noteNumberToStep(voice.note);
    voice.gain = 100;
    voice.size = 100;
    voice.sourcePosition = {0.0f, 1.5f, 1.0f};
    voice.y = voice.step + 270;
    voice.active = true;
}

void moveVoiceByOctave(ExerciseVoice& voice, int32_t halfSteps) {
    voice.note = keepInNoteRange(voice.note + halfSteps);
    voice.step = noteNumberToStep(voice.note);
}

bool hasMajorThird(int32_t quality) {
    return quality == ChordPatternQuality::major || quality == ChordPatternQuality::augmented ||
           quality == ChordPatternQuality::dominant || quality == ChordPatternQuality::augmentedMajor;
}

// The lowest root that keeps the lowest chord tone at C2 or above.
int32_t lowestRootFor(bool fitRoot, int32_t quality, int32_t position) {
    using Q = ChordPatternQuality;
    if (quality == Q::unknown && fitRoot) return 0;
    int32_t byThird = hasMajorThird(quality) ? 11 : 12;
    if (fitRoot) return byThird;
    switch (position) {
        case RootPosition: return 3;
        case FirstInversion: return quality == Q::unknown ? 0 : byThird;
        case SecondInversion:
            if (quality == Q::augmented || quality == Q::augmentedMajor) return 7;
            if (quality == Q::diminished || quality == Q::halfDiminished) return 9;
            return 8;
        case ThirdInversion:
            if (quality == Q::major || quality == Q::minorMajor || quality == Q::augmentedMajor) return 4;
            if (quality == Q::diminished) return 6;
            return 5;
        default: return 0;
    }
}

// The user's voice range lowers a part's range: low by two octaves (or one),
// medium by one, where that stays at or above 0.
void lowerRangeForTessitura(int32_t& low, int32_t& high) {
    auto lower = [](int32_t& bound) {
        if (session.currentUserTessitura == 1) {
            if (bound - 24 >= 0) bound -= 24;
            else if (bound - 12 >= 0) bound -= 12;
        } else if (session.currentUserTessitura == 2) {
            if (bound - 12 >= 0) bound -= 12;
        }
    };
    lower(low);
    lower(high);
}

}  // namespace

int32_t snapToScale(int32_t note, int32_t key, int32_t low, int32_t high) {
    if (isInMajorScale(note, key)) return note;
    if (note < 51) {
        if (note + 1 <= high || note + 1 < 5) return note + 1;
        if (note - 1 >= low) return note - 1;
        return note;
    }
    return note - 1 >= low ? note - 1 : note;
}

void buildChordVoice(int32_t scaleKey, int32_t low, int32_t high, bool noScaleSnap, int32_t voiceIndex,
                     int32_t itemKind, int32_t quality, int32_t position, int32_t root, ExerciseVoice& voice) {
    if (itemKind == singleNoteItem && voiceIndex != 1) stopProgram(0, 18016);
    if (itemKind == intervalItem && (voiceIndex == 3 || voiceIndex == 4)) stopProgram(0, 18017);
    if (itemKind == triadItem && voiceIndex == 4) return;
    if (voiceIndex < 1 || voiceIndex > kVoiceCount) return;

    ExerciseVoice& built = exerciseVoices[static_cast<std::size_t>(voiceIndex)];
    if (voiceIndex == 1) {
        built.note = randomNoteInRange(scaleKey, low, high, noScaleSnap);
    } else if (itemKind == intervalItem) {
        int32_t note = 0;
        do note = randomNoteInRange(scaleKey, low, high, noScaleSnap);
        while (note == root);
        built.note = note;
    } else if (quality == ChordPatternQuality::unknown) {
        auto repeatsAnEarlierNote = [&](int32_t note) {
            if (note == root) return true;
            for (int32_t k = 2; k < voiceIndex; ++k) {
                if (exerciseVoices[static_cast<std::size_t>(k)].note == note) return true;
            }
            return false;
        };
        int32_t note = 0;
        do note = randomNoteInRange(scaleKey, low, high, noScaleSnap);
        while (repeatsAnEarlierNote(note));
        built.note = note;
    } else if (qualityBuildsItem(quality, itemKind)) {
        const ChordIntervals& intervals = chordIntervals[static_cast<std::size_t>(quality)];
        int32_t interval = voiceIndex == 2 ? intervals.third : voiceIndex == 3 ? intervals.fifth : intervals.seventh;
        int32_t note = root + interval - (toneAboveRoot(voiceIndex, position, itemKind) ? 0 : 12);
        built.note = keepInNoteRange(note);
    }
    finishBuiltVoice(built);
    voice = built;
}

void buildChordExerciseItem(bool spreadVoices, int32_t scaleKey, bool noScaleSnap, int32_t chordSize,
                            int32_t /*currentQuality*/, bool octaveFlag, const ExerciseVoice& templateVoice,
                            int32_t quality, int32_t position) {
    setUpFourVoiceChord(27);
    ExerciseVoice& rootVoice = exerciseVoices[1];
    rootVoice = templateVoice;
    rootVoice.voiceNumber = 1;
    if (position == RootPosition && octaveFlag) moveVoiceByOctave(rootVoice, -12);
    else if (position != RootPosition && !octaveFlag) moveVoiceByOctave(rootVoice, 12);
    else rootVoice.step = noteNumberToStep(rootVoice.note);

    int32_t itemKind = 0;
    int32_t voicesBuilt = 0;
    if (chordSize == 2) {
        itemKind = triadItem;
        voicesBuilt = 3;
    } else if (chordSize == 3) {
        itemKind = seventhChordItem;
        voicesBuilt = 4;
    } else {
        stopProgram(9, 15);
    }
    ExerciseVoice built;
    for (int32_t k = 2; k <= voicesBuilt; ++k) {
        buildChordVoice(scaleKey, 12, 51, noScaleSnap, k, itemKind, quality, position, rootVoice.note, built);
    }

    if (spreadVoices) {
        static constexpr std::array<int32_t, 3> triadXs{236, 332, 428};
        static constexpr std::array<int32_t, 4> seventhXs{236, 300, 364, 428};
        for (int32_t slot = 1; slot <= voicesBuilt; ++slot) {
            int32_t voiceNumber = soundingVoices[static_cast<std::size_t>(slot)].voiceNumber;
            if (voiceNumber < 1 || voiceNumber > kVoiceCount) continue;
            exerciseVoices[static_cast<std::size_t>(voiceNumber)].x =
                voicesBuilt == 3 ? triadXs[static_cast<std::size_t>(slot - 1)]
                                 : seventhXs[static_cast<std::size_t>(slot - 1)];
        }
    }
}

int32_t buildPartChordItem(bool fitRoot, bool asSong, int32_t noteCount, int32_t part, ExerciseVoice& templateVoice,
                           int32_t& quality, int32_t& position) {
    using Q = ChordPatternQuality;
    const bool seventh = noteCount == 4;
    const int32_t itemKind = seventh ? seventhChordItem : triadItem;
    const int32_t voiceCount = seventh ? 4 : 3;
    const std::size_t partIndex = static_cast<std::size_t>(std::clamp(part, 0, kPartCapacity));
    const ExercisePart& exercisePart = exerciseParts[partIndex];

    setUpFourVoiceChord(27);
    for (int32_t k = 1; k <= kVoiceCount; ++k) exerciseVoices[static_cast<std::size_t>(k)].instrument = 1;  // Flute

    int32_t low = exercisePart.lowNote;
    int32_t high = exercisePart.highNote;
    lowerRangeForTessitura(low, high);

    const int32_t qualityCount = seventh ? 8 : 4;
    const int32_t positionCount = seventh ? 4 : 3;
    bool noScaleSnap = false;
    switch (exercisePart.playMode) {
        case keepMode: quality = Q::major; position = RootPosition; break;
        case shuffleMode: quality = Q::major + randomBelow(qualityCount); position = RootPosition; break;
        case whiteKeysMode: quality = Q::major; position = randomBelow(positionCount); break;
        case randomMode:
            quality = Q::major + randomBelow(qualityCount);
            position = randomBelow(positionCount);
            break;
        default:
            quality = Q::unknown;
            position = RootPosition;
            noScaleSnap = true;
            break;
    }

    ExerciseVoice built;
    buildChordVoice(0, low, high, noScaleSnap, 1, itemKind, quality, position, 0, built);
    ExerciseVoice& rootVoice = exerciseVoices[1];
    if (rootVoice.note < lowestRootFor(fitRoot, quality, position)) moveVoiceByOctave(rootVoice, 12);
    for (int32_t k = 2; k <= voiceCount; ++k) {
        buildChordVoice(0, low, high, noScaleSnap, k, itemKind, quality, position, rootVoice.note, built);
    }
    templateVoice = rootVoice;

    // The voices ranked by note, lowest first (equal notes keep voice order).
    std::array<int32_t, 4> ranked{1, 2, 3, 4};
    orderVoicesByNote(voiceCount, exerciseVoices[1].note, exerciseVoices[2].note, exerciseVoices[3].note,
                      exerciseVoices[4].note, ranked[0], ranked[1], ranked[2], ranked[3]);
    auto rankedNote = [&](int32_t rank) { return exerciseVoices[static_cast<std::size_t>(ranked[rank])].note; };
    const int32_t top = voiceCount - 1;

    currentPartShape = exercisePart.shape;
    if (currentPartShape == randomShape) currentPartShape = randomBelow(seventh ? 4 : 3);
    if (session.currentLesson == 7) currentPartShape = 0;
    const int32_t shape = std::clamp(currentPartShape, 0, 3);
    // The sung tone's rank by shape: triads lowest, middle, top, middle; seventh
    // chords lowest, second, top, third.
    const std::array<int32_t, 4> sungRanks = seventh ? std::array<int32_t, 4>{0, 1, 3, 2}
                                                     : std::array<int32_t, 4>{0, 1, 2, 1};
    // The tone whose height the first octave correction looks at.
    const std::array<int32_t, 4> guardRanks = seventh ? std::array<int32_t, 4>{0, 1, 3, 2}
                                                      : std::array<int32_t, 4>{0, 1, 2, 2};

    auto moveChord = [&](int32_t halfSteps) {
        for (int32_t k = 1; k <= voiceCount; ++k) moveVoiceByOctave(exerciseVoices[static_cast<std::size_t>(k)], halfSteps);
        moveVoiceByOctave(templateVoice, halfSteps);
    };
    if (rankedNote(guardRanks[static_cast<std::size_t>(shape)]) > high && rankedNote(0) - 12 >= 3) moveChord(-12);
    if (rankedNote(top) > 51) moveChord(-12);
    if (fitRoot) {
        const int32_t upperVoice = seventh ? 3 : 2;
        const bool plainTest = seventh ? position == ThirdInversion : position == SecondInversion;
        const int32_t upperNote = exerciseVoices[static_cast<std::size_t>(upperVoice)].note;
        if ((plainTest ? upperNote : upperNote + 12) > 51) moveChord(-12);
        const int32_t lowestRoot = position == RootPosition ? 3 : 15;
        if (exerciseVoices[1].note < lowestRoot) moveChord(12);
    }
    for (int32_t k = 1; k <= voiceCount; ++k) {
        ExerciseVoice& voice = exerciseVoices[static_cast<std::size_t>(k)];
        voice.y = voice.step + 270;
    }

    // The rank handed back: 1 lowest .. 4 top (a seventh chord's third tone is 3).
    const int32_t result = seventh ? std::array<int32_t, 4>{1, 2, 4, 3}[static_cast<std::size_t>(shape)]
                                   : std::array<int32_t, 4>{1, 2, 3, 3}[static_cast<std::size_t>(shape)];
    auto rankedStep = [&](int32_t rank) { return exerciseVoices[static_cast<std::size_t>(ranked[rank])].step; };
    if (asSong) {
        if (seventh) makeSeventhSong(rankedStep(0), rankedStep(1), rankedStep(2), rankedStep(3), '0', part);
        else makeTriadSong(rankedStep(0), rankedStep(1), rankedStep(2), '0', part);
    } else {
        const int32_t sungStep = rankedStep(sungRanks[static_cast<std::size_t>(shape)]);
        for (int32_t k = 1; k <= voiceCount; ++k) {
            if (exerciseVoices[static_cast<std::size_t>(k)].step == sungStep) {
                makeOneNoteSong(sungStep, static_cast<char>('0' + k - 1), part);
            }
        }
    }

    int32_t soundingCount = collectActiveVoices();
    for (int32_t slot = 1; slot <= soundingCount; ++slot) {
        if (soundingVoices[static_cast<std::size_t>(slot)].note == templateVoice.note) {
            templateVoice.voiceNumber = slot;
            break;
        }
    }
    currentNoteIndex = 0;
    templateVoice.step = noteNumberToStep(templateVoice.note);
    return result;
}

}  // namespace vm
