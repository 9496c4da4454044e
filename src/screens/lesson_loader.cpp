/*
 * Turns the current lesson's note, chord and part files into song state, then gets its
 * accompaniment ready to play. loadLesson drives the pass, and the other functions compute one
 * piece each: paths, cache name, reference note, staff position, preset scale, next screen.
 * Results mostly land in shared state such as songTiming, songPlayhead, melodyNotes and session,
 * so the order of steps matters. Tempo and beat duration must be settled before the pixel scale,
 * the cached wave's name and the preset start times are derived from them. The accompaniment uses
 * one OpenAL source and one buffer, which has to be detached before it is filled again.
 */
#include "screens/lesson_loader.h"

#include <AL/al.h>

#include <cmath>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/vocabulary.h"
#include "music/song_options.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/abc_reader.h"
#include "music/aiff_to_wav.h"
#include "music/exercise_parts.h"
#include "music/key_spelling.h"
#include "music/lesson_settings.h"
#include "music/midi_copier.h"
#include "music/midi_render.h"
#include "song/render/progress_bar.h"
#include "music/song_copies.h"
#include "music/song_tables.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

// Stays false until the lesson menu copies the started row's skip flag into it; loadLesson reads
// it but does not reset it.
bool skipLessonOverview = false;

namespace {

constexpr int32_t kStopLessonOutOfRange = 7256;
constexpr int32_t kHintLessonOutOfRange = 5;

// These numbers are compared with session.currentUserTessitura, so they must match the values
// stored there.
enum Tessitura : int32_t { lowVoice = 1, mediumVoice = 2, highVoice = 3 };

std::string accompanimentFolder(int32_t lesson) { return std::string(lessonFolderNames[lesson]) + "/"; }

// Stops the accompaniment source and takes its buffer away, so that the buffer
// may be filled again.
void detachAccompaniment(int32_t stopAfterStop, int32_t stopAfterDetach) {
    // The source is stopped first because OpenAL refuses to change AL_BUFFER on a playing or
    // paused source. Each step has its own stop number, so a failure tells which call broke.
    ALuint source = soundSources[kAccompanimentSource];
    alSourceStop(source);
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopAfterStop);
    alSourcei(source, AL_BUFFER, 0);
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopAfterDetach);
}

// The wave's loader stops the program itself when it cannot read the file.
void attachAccompaniment(const std::string& wave) {
    // The same buffer serves whichever lesson is loaded. OpenAL rejects new data for a buffer
    // still attached to a source, so detachAccompaniment must have run before this.
    ALuint buffer = soundTable[kAccompanimentSound];
    loadWavSound(wave, buffer);
    prepareSource(soundSources[kAccompanimentSource], buffer);
}

// The lesson's MIDI accompaniment brought to the song's tempo and rendered
// into the cached wave of that tempo, so that the next load at this tempo
// finds it.
void renderAccompaniment(int32_t lesson, const std::string& cachePath) {
    // The conversion settings come first because copyMidiFile takes no tempo argument. The
    // converted MIDI file and the AIFF file have no tempo in their names, so each render uses the
    // same two names; the final wave alone is kept per tempo.
    const std::string folder = accompanimentFolder(lesson);
    setMidiConversion(0, songTiming.beatDurationMs);
    copyMidiFile(folder + "Accompaniment.mid", folder + "ConvAccompaniment.mid");
    exportWithQuickTime(folder + "ConvAccompaniment.mid", folder + "Accompaniment.aif", exportProgress);
    convertAiffToWav(folder + "Accompaniment.aif", cachePath);
}

// Tries the cheapest source first: the lesson's own wave, then the cached wave of this tempo, then
// a fresh render. On each route the old buffer is detached before the new one is loaded.
void prepareAccompaniment(int32_t lesson, const LessonContentPaths& paths) {
    if (!paths.waveAccompaniment.empty() && fileExists(resolvePath(paths.waveAccompaniment))) {
        detachAccompaniment(7274, 7275);
        attachAccompaniment(paths.waveAccompaniment);
        return;
    }
    detachAccompaniment(7277, 7278);
    const std::string cachePath = cachedAccompanimentPath(lesson, tempo);
    if (fileExists(resolvePath(cachePath))) {
        attachAccompaniment(cachePath);
        return;
    }
    renderAccompaniment(lesson, cachePath);
    attachAccompaniment(cachePath);
}

}  // namespace

// A lesson outside the valid range gets four empty paths instead of a stop. Folder numbers lag the
// lesson number by two: lesson 3 reads from "lesson1/" and lesson 103 from "lesson101/".
LessonContentPaths lessonContentPaths(int32_t lesson) {
    if (!isLessonNumber(lesson)) return {};
    const std::string folder = isNarratedLesson(lesson) ? "Introduction/" : "lesson" + std::to_string(lesson - 2) + "/";
    LessonContentPaths paths{folder + "ABC-Notes.txt", folder + "ABC-Chords.txt", folder + "ExerciseParts.txt", ""};
    if (isFavouriteSongLesson(lesson)) paths.waveAccompaniment = folder + "WaveAccompaniment.wav";
    return paths;
}

// The digits overwrite positions 1 to 3 of the template, which is why more than three digits
// cannot be allowed. Tempo 96 gives 0, 9 and 6, so the name becomes "A096_00_Accompaniment.wav".
// An invalid lesson number ends in the same stop.
std::string cachedAccompanimentPath(int32_t lesson, int32_t songTempo) {
    if (songTempo < 0 || songTempo > 999 || !isLessonNumber(lesson)) stopProgram(0, 7279);
    std::string name = "A000_00_Accompaniment.wav";
    name[1] = static_cast<char>('0' + songTempo / 100);
    name[2] = static_cast<char>('0' + songTempo % 100 / 10);
    name[3] = static_cast<char>('0' + songTempo % 10);
    return accompanimentFolder(lesson) + name;
}

int32_t nextScreenAfterLoad(int32_t lesson, bool skipOverview) {
    if (!skipOverview) return lessonOverviewScreen;
    switch (lessonKind(lesson)) {
        case LessonKind::narrated: return narratedLessonScreen(lesson);
        case LessonKind::singing: return singOptionsScreen;
        case LessonKind::noteRecognition: return noteOptionsScreen;
        case LessonKind::intervalRecognition: return intervalOptionsScreen;
        case LessonKind::triadQuality: return noteOptionsScreen;  // the note-recognition options, on every route
        case LessonKind::favouriteSong: return spareLessonOptionsScreen;
        case LessonKind::none: break;
    }
    // Reached for LessonKind::none, which falls back to the singing options.
    return singOptionsScreen;
}

// Rests (letter 'r') leave v at 0 and the search goes on; 999 marks that no usable note was found.
// The test after ++k also discards a note found at the second-to-last index: with 5 notes, a first
// sounding note at index 3 makes k equal 4 and the result 36.
int32_t songReferenceNote() {
    int32_t v = 0;
    int32_t k = 0;
    do {
        if (k >= melodyNoteCount) {
            v = 999;  // the melody's end: no sounding note
            break;
        }
        if (melodyNotes[k].letter != 'r') v = melodyNotes[k].noteNumber;
        ++k;
        if (k == melodyNoteCount - 1) v = 999;
    } while (v == 0);
    return v == 999 ? 36 : v;
}

void setStaffLayout(int32_t key) {
    songTiming.staffNotesX = staffNotesXForKey(key);
    songTiming.staffHeadX = songTiming.staffNotesX - 60;
    songPlayhead.keyPrefersFlats = keyUsesFlats(key);
}

void setPresetLessonMelody() {
    const int32_t lesson = session.currentLesson;
    if (lesson == kAbsolutePitchLesson) {
        melodyNoteCount = 9;
        for (int32_t i = 0; i < 9; ++i) {
            SongNote& note = melodyNotes[i];
            note.letter = 'a';
            note.hidden = 0;
            note.spelledStep = note.rawStep = 230;
            note.lengthUnits = 16;
            note.beamKind = note.beamFirst = note.beamLast = note.beamTop = 0;
            note.ledgerCount = 0;
        }
    } else if (hasPresetMelody(lesson)) {
        const int32_t tolerance = singingLessonTolerance(lesson);
        lessonSettingsTable[static_cast<std::size_t>(lesson)].PitchSensitivity = tolerance;
        pitchWindowCents = tolerance;
        melodyNoteCount = 8;
        const int32_t tessitura = session.currentUserTessitura;
        const int32_t shift = tessitura == lowVoice ? 140 : tessitura == mediumVoice ? 70 : 0;
        static constexpr char kLetters[] = "cdefgabc";
        for (int32_t i = 0; i < 8; ++i) {
            SongNote& note = melodyNotes[i];
            note.letter = kLetters[i];
            note.hidden = 0;
            // The scale climbs 10 units per note and drops by the voice's shift: c lies at 180 for
            // the high voice, 110 for the medium and 40 for the low one.
            note.spelledStep = note.rawStep = 180 + 10 * i - shift;
            note.lengthUnits = 16;
            note.beamKind = note.beamFirst = note.beamLast = note.beamTop = 0;
            if (tessitura >= lowVoice && tessitura <= highVoice) note.ledgerCount = 0;
        }
        if (tessitura == highVoice) {
            melodyNotes[0].ledgerCount = 1;
            melodyNotes[0].ledgerStep = 160;
        } else if (tessitura == mediumVoice) {
            melodyNotes[7].ledgerCount = 1;
            melodyNotes[7].ledgerStep = 160;
        } else if (tessitura == lowVoice) {
            melodyNotes[0].ledgerCount = 2;
            melodyNotes[0].ledgerStep = 20;
            melodyNotes[1].ledgerCount = 1;
            melodyNotes[1].ledgerStep = 40;
        }
    } else {
        return;
    }
    melodyNotes[0].startMs = 0;
    for (int32_t i = 1; i < melodyNoteCount; ++i) {
        const SongNote& previous = melodyNotes[i - 1];
        // 16 length units make one beat, so at 500 ms per beat the notes start at 0, 500, 1000 and
        // so on. Each start builds on the previous one, so the loop must run forwards.
        melodyNotes[i].startMs = roundToInt32(previous.startMs + previous.lengthUnits * songTiming.beatDurationMs / 16.0);
    }
    for (int32_t i = 0; i < melodyNoteCount; ++i) melodyNotes[i].playedAt = -1;
}

void loadLesson() {
    const int32_t lesson = session.currentLesson;
    if (!isLessonNumber(lesson)) stopProgram(kHintLessonOutOfRange, kStopLessonOutOfRange);
    const LessonContentPaths paths = lessonContentPaths(lesson);
    // This is the starting value; setPresetLessonMelody replaces it with the lesson's tolerance
    // for the preset singing lessons.
    pitchWindowCents = songOptions.PitchSensitivity;

    storeSongHeader(readAbcFile(paths.notes, melodyStagingTables(), songHeaderVariables()));
    copyLoadedNotes();
    chordNoteCount = readAbcChordFile(paths.chords, loadedChords, kSongNoteCapacity);
    copyLoadedChords();
    int32_t partCount = 0;
    readExerciseParts(paths.parts, partCount, songPlayhead.exerciseValue);

    // exerciseValue comes from readExerciseParts, so the parts must be read first. With 500 ms per
    // beat and an exerciseValue of 1, this gives 0.1428 pixels per ms, and 1280 pixels then span
    // about 8964 ms.
    songTiming.pixelsPerMs = static_cast<float>(2100.0 / songTiming.beatDurationMs * 0.034 * songPlayhead.exerciseValue);
    viewTimeSpan = roundToInt32(1280.0 / songTiming.pixelsPerMs);
    varyExerciseParts(partCount);
    makeAtLoadCopies();

    if (lesson == kAbsolutePitchLesson) {
        if (tempo != lessonSettingsTable[kAbsolutePitchLesson].tempo) stopProgram(0, 7272);
    } else {
        tempoAtLoad = tempo;
    }
    prepareAccompaniment(lesson, paths);
    // Taken before setPresetLessonMelody overwrites the notes, so the reference note comes from
    // the loaded melody even where a fixed scale is sung.
    referenceNote.noteNumber = songReferenceNote();
    setStaffLayout(songKey);
    if (hasPresetMelody(lesson)) setPresetLessonMelody();
    session.currentScreen = nextScreenAfterLoad(lesson, skipLessonOverview);
}

}  // namespace vm
