// Contents:
//   The reading in progress and its scanner
//   Beams and arcs
//   Notes, chord symbols and bar lines
//   Header fields and lyrics
//   Lines
//   Key names
//   Reading a song: from bytes, from a file, into the song tables
#include "music/abc_reader.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "core/utilities.h"
#include "music/chord_codes.h"
#include "music/key_spelling.h"
#include "music/song_timing.h"
#include "music/transposition.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

bool chordMode = false;
std::array<int32_t, 7> abcKeyAccidentals{};
int32_t abcBarTotal = 0;

namespace {

constexpr int32_t kStopDecoratedSlot = 3501;
constexpr int32_t kStopNoFileName = 3502;
constexpr int32_t kStopCannotOpen = 3503;

// A logical line holds at most 1000 characters; position 1000 stays blank.
constexpr int32_t kLineLength = 1000;
// Digit runs read as at most this value, so that no length, tempo or count in
// a file can overflow the arithmetic that follows.
constexpr int64_t kDigitLimit = 1000000;

enum Tessitura : int32_t { lowVoice = 1, mediumVoice = 2, highVoice = 3 };

// ---- The reading in progress and its scanner ----

// The reading in progress.
struct AbcReading {
    std::span<LoadedNote> notes;
    int32_t noteLimit = 0;  // notes may occupy indices below this
    int32_t count = 0;
    int32_t unitDenominator = 1;
    bool tiePending = false;
    int32_t tieArcStateBefore = 0;  // to drop a tie still open at the end
    int32_t brokenRhythm = 0;       // 1 previous shortened, 2 previous lengthened
    int32_t lyricStart = 0;
    int32_t lineStartCount = 0;
    std::array<char, kLineLength + 1> line{};
    int32_t lineLength = 0;
    int32_t position = 0;
    int32_t* key = nullptr;
    int32_t* numerator = nullptr;
    int32_t* denominator = nullptr;
    int32_t* tempo = nullptr;
    std::string* title = nullptr;
    std::string* composer = nullptr;
    std::string* source = nullptr;
};

AbcReading reading;

[[noreturn]] void refuseMalformed() { stopProgram(kAbcHintMalformed, kAbcStopNoNote); }

char charAt(int32_t position) {
    return position >= 0 && position <= kLineLength ? reading.line[position] : ' ';
}
char current() { return charAt(reading.position); }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNoteLetter(char c) { return (c >= 'a' && c <= 'g') || (c >= 'A' && c <= 'G'); }
bool isRest(char c) { return c == 'z' || c == 'x'; }
bool isAccidental(char c) { return c == '^' || c == '_' || c == '='; }
bool isDecoration(char c) {
    switch (c) {
        case '.': case 'M': case 'L': case 'R': case 'H': case '~': case 'T': case 'u': case 'v': return true;
        default: return false;
    }
}

// The digits at the scan position (0 and no move when there is none).
int32_t readAbcDigits() {
    int64_t value = 0;
    while (isDigit(current()) && reading.position < kLineLength) {
        value = value * 10 + (current() - '0');
        if (value > kDigitLimit) value = kDigitLimit;
        ++reading.position;
    }
    return static_cast<int32_t>(value);
}

LoadedNote& noteAt(int32_t index) { return reading.notes[index]; }
LoadedNote& slot() { return noteAt(reading.count); }

// ---- Beams and arcs ----

// The beam group that ends at note e: its first note, last note and the note
// the beam hangs from.
void finishBeamGroup(int32_t e) {
    int32_t f = 0;
    for (int32_t k = e - 1; k >= 0; --k) {
        if (noteAt(k).beamKind == 1) {
            f = k;
            break;
        }
    }
    int32_t top = f;
    const int32_t endStep = noteAt(e).spelledStep;
    for (int32_t k = f + 1; k <= e; ++k) {
        int32_t step = noteAt(k).spelledStep;
        int32_t topStep = noteAt(top).spelledStep;
        if (step > topStep || (step == topStep && step > endStep)) top = k;
    }
    for (int32_t k = f; k <= e; ++k) {
        noteAt(k).beamFirst = f;
        noteAt(k).beamLast = e;
        noteAt(k).beamTop = top;
    }
}

int32_t nearestBeamStart(int32_t before) {
    for (int32_t k = before - 1; k >= 0; --k)
        if (noteAt(k).beamKind == 1) return k;
    return 0;
}

// Moves over blanks and closes the beam group of the previous note: a beam never
// runs across a blank.
void closeOpenBeam() {
    if (reading.count == 0) return;
    LoadedNote& previous = noteAt(reading.count - 1);
    if (previous.beamKind == 3) {
        previous.beamKind = 7;
        finishBeamGroup(reading.count - 1);
    } else if (previous.beamKind == 1) {
        previous.beamKind = 0;
    }
}

void skipAbcBlanks() {
    while (reading.position < kLineLength && isBlank(current())) ++reading.position;
    slot().beamKind = 0;
    closeOpenBeam();
}

// The arc that ends at note e: found by walking back over nested arcs to the
// unmatched start. Without such a start nothing changes and false comes back.
bool closeArc(int32_t e) {
    int32_t open = 0;
    bool nested = false;
    int32_t s = -1;
    for (int32_t k = e - 1; k >= 0; --k) {
        int32_t state = noteAt(k).arcState;
        if (state == 3) {
            ++open;
            nested = true;
        } else if (state == 1) {
            if (open == 0) {
                s = k;
                break;
            }
            --open;
        }
    }
    if (s < 0) return false;
    noteAt(e).arcState = 3;
    const int32_t level = nested ? 1 : 0;
    for (int32_t k = s; k <= e; ++k) noteAt(k).arcLinks[level] = {s, e};
    for (int32_t k = s + 1; k < e; ++k)
        if (noteAt(k).arcState == 0) noteAt(k).arcState = 2;
    noteAt(e).arcLevel -= 1;
    return true;
}

// ---- Notes, chord symbols and bar lines ----

// Staff step of a written letter (A = 0 .. G = 6) in octave o.
int32_t spelledStepOf(int32_t letterIndex, int32_t octave) {
    int32_t base = letterIndex <= 1 ? octave + 3 : octave + 2;
    return letterIndex * 10 + base * 70 + 20;
}

int32_t sharpStepFor(char upper) { return upper == 'B' || upper == 'E' ? 10 : 5; }
int32_t flatStepFor(char upper) { return upper == 'C' || upper == 'F' ? -10 : -5; }

void parseNote() {
    // Look ahead: decorations, at most one accidental, then a letter or a rest.
    int32_t q = reading.position;
    while (isDecoration(charAt(q)) && q < kLineLength) ++q;
    if (isAccidental(charAt(q)) && q < kLineLength) ++q;
    if (!isNoteLetter(charAt(q)) && !isRest(charAt(q))) {
        // A stray decoration or accidental: ignored.
        reading.position = q > reading.position ? q : reading.position + 1;
        return;
    }
    if (reading.count >= reading.noteLimit) stopProgram(kAbcHintTooManyNotes, kAbcStopNoNote);
    const int32_t index = reading.count;
    LoadedNote& note = slot();
    if (note.decoration != ' ') stopProgram(0, kStopDecoratedSlot);
    if (reading.tiePending) {
        closeArc(index);
        reading.tiePending = false;
    }
    while (isDecoration(current())) {
        note.decoration = current();
        ++reading.position;
    }
    if (isAccidental(current())) {
        note.accidental = current();
        ++reading.position;
    }

    const char written = current();
    ++reading.position;
    const bool rest = isRest(written);
    char upper = ' ';
    if (rest) {
        note.letter = 'r';
        note.spelledStep = index > 0 ? noteAt(index - 1).spelledStep : 220;
    } else {
        int32_t octave = written >= 'a' ? 1 : 0;
        upper = static_cast<char>(written >= 'a' ? written - 'a' + 'A' : written);
        while (reading.position < kLineLength && (current() == '\'' || current() == ',')) {
            octave += current() == '\'' ? 1 : -1;
            ++reading.position;
        }
        note.spelledStep = spelledStepOf(upper - 'A', octave);
    }

    // Voice range: the melody is written for high voices.
    const int32_t tessitura = session.currentUserTessitura;
    if (tessitura == lowVoice) note.spelledStep -= 140;
    else if (tessitura == mediumVoice) note.spelledStep -= 70;
    if (rest && tessitura >= lowVoice && tessitura <= highVoice) note.spelledStep = note.spelledStep < 180 ? 100 : 220;

    setLedgerLines(note.spelledStep, note.ledgerCount, note.ledgerStep);

    // Sounding pitch: an explicit sharp or flat adds to the key signature.
    int32_t raw = note.spelledStep;
    if (note.accidental != '=') {
        if (note.accidental == '^') raw += sharpStepFor(upper);
        else if (note.accidental == '_') raw += flatStepFor(upper);
        if (!rest) {
            int32_t keyMark = abcKeyAccidentals[upper - 'A'];
            if (keyMark > 0) raw += sharpStepFor(upper);
            else if (keyMark < 0) raw += flatStepFor(upper);
        }
    }
    note.rawStep = raw;
    note.noteNumber = stepToNoteNumber(raw);
    if (!rest) note.letter = written;

    // Length in units.
    int64_t n = readAbcDigits();
    if (n == 0) n = 1;
    int64_t d = 1;
    if (current() == '/') {
        ++reading.position;
        bool digits = isDigit(current());
        d = readAbcDigits();
        if (!digits) d = 2;
        else if (d == 0) refuseMalformed();
        while (current() == '/' && reading.position < kLineLength) {
            if (d < kDigitLimit) d *= 2;
            ++reading.position;
        }
    }
    int64_t length = (64 / reading.unitDenominator) * n / d;

    // Broken rhythm: ">" lengthens this note by half and shortens the next to
    // half, "<" the other way round.
    const int32_t previousState = reading.brokenRhythm;
    int32_t newState = 0;
    if (current() == '>') {
        length += length / 2;
        newState = 2;
        ++reading.position;
    } else if (current() == '<') {
        length /= 2;
        newState = 1;
        ++reading.position;
    }
    if (previousState == 1) length += length / 2;
    else if (previousState == 2) length /= 2;
    reading.brokenRhythm = newState;
    note.lengthUnits = static_cast<int32_t>(length);

    // Beams join notes up to a dotted eighth.
    if (note.lengthUnits < 13) {
        if (index == 0 || noteAt(index - 1).beamKind == 0 || noteAt(index - 1).beamKind == 7) {
            note.beamKind = 1;
            note.beamFirst = index;
        } else {
            note.beamKind = 3;
            note.beamFirst = nearestBeamStart(index);
        }
    } else {
        note.beamKind = 0;
        if (index >= 2) {
            LoadedNote& previous = noteAt(index - 1);
            if (previous.beamKind == 3) {
                previous.beamKind = 7;
                finishBeamGroup(index - 1);
            } else if (previous.beamKind == 1) {
                previous.beamKind = 0;
            }
        }
    }

    if (current() == '-') {
        reading.tieArcStateBefore = note.arcState;
        note.arcState = note.arcState == 3 ? 2 : 1;
        note.arcLevel += 1;
        reading.tiePending = true;
        ++reading.position;
    }
    ++reading.count;
}

void parseChordSymbol() {
    ++reading.position;
    std::string symbol;
    while (reading.position < reading.lineLength && current() != '"') {
        symbol += current();
        ++reading.position;
    }
    if (current() == '"') ++reading.position;
    LoadedNote& note = slot();
    note.chordSymbol = shortString(symbol);
    int32_t code = chordNameToCode(note.chordSymbol);
    note.chordCode = code >= kExtendedChordBase ? 0 : code;
}

void addBarLine(int32_t kind, int32_t steps, int32_t consumed) {
    LoadedNote& note = slot();
    note.barLine = kind;
    int32_t spacing = kind == 0 ? 0 : steps * kBarLineSpacing;
    note.barSpace += spacing;
    abcBarTotal += spacing;
    reading.position += consumed;
}

// One token at the scan position.
void parseAbcBody() {
    slot().x = abcBarTotal;
    const char c = current();
    const char next = charAt(reading.position + 1);
    const char third = charAt(reading.position + 2);
    if (isNoteLetter(c) || isRest(c) || isAccidental(c) || isDecoration(c)) {
        parseNote();
    } else if (c == '"') {
        parseChordSymbol();
    } else if (c == '(') {
        if (next >= '2' && next <= '9') {
            slot().tupletSize = next - '0';
            reading.position += 2;
        } else {
            slot().arcLevel += 1;
            slot().arcState = 1;
            ++reading.position;
        }
    } else if (c == ')') {
        // A slur end with no open slur is ignored.
        if (reading.count > 0) closeArc(reading.count - 1);
        ++reading.position;
    } else if (c == '|') {
        if (next == '|') {
            if (third == ':') addBarLine(5, 2, 3);
            else addBarLine(2, 1, 2);
        } else if (next == ':') {
            if (third == ':') addBarLine(4, 2, 3);
            else addBarLine(3, 1, 2);
        } else if (next == ']') {
            if (third == ':') addBarLine(7, 2, 3);
            else addBarLine(6, 1, 2);
        } else {
            addBarLine(1, 1, 1);
        }
    } else if (c == ']') {
        if (next == '|') addBarLine(6, 1, 2);
        else ++reading.position;
    } else if (c == '[') {
        if (next == '|') addBarLine(10, 1, 2);
        else ++reading.position;
    } else if (c == ':') {
        if (next == ':') addBarLine(8, 1, 2);
        else if (next == '|') addBarLine(9, 1, 2);
        else addBarLine(0, 0, 1);
    } else if (isBlank(c)) {
        skipAbcBlanks();
    } else {
        ++reading.position;
    }
}

// ---- Header fields and lyrics ----

std::string restOfLine() {
    std::string text(reading.line.data() + reading.position,
                     reading.position < reading.lineLength ? reading.lineLength - reading.position : 0);
    return shortString(text);
}

void skipPlainBlanks() {
    while (reading.position < kLineLength && isBlank(current())) ++reading.position;
}

// "w:": syllables for the notes that the previous line added.
void parseLyrics() {
    const int32_t tableEnd = static_cast<int32_t>(reading.notes.size());
    int32_t index = reading.lyricStart;
    if (index < tableEnd) noteAt(index).syllable.clear();
    auto moveOn = [&](bool clear) {
        ++index;
        if (clear && index < tableEnd) noteAt(index).syllable.clear();
    };
    while (reading.position < reading.lineLength) {
        while (index < reading.lineStartCount && index < tableEnd && noteAt(index).letter == 'r') {
            noteAt(index).syllable.clear();
            ++index;
        }
        skipPlainBlanks();
        if (reading.position >= reading.lineLength || index >= tableEnd) break;
        const char c = current();
        if (c == '*') {
            noteAt(index).syllable = " ";
            moveOn(false);
            ++reading.position;
        } else if (c == '_') {
            noteAt(index).syllable = "_";
            moveOn(false);
            ++reading.position;
        } else if (c == '-' || c == '|' || (c == '\\' && charAt(reading.position + 1) != '-')) {
            ++reading.position;
        } else {
            std::string word;
            while (reading.position < reading.lineLength) {
                const char w = current();
                if (w == '\\' && charAt(reading.position + 1) == '-') {
                    word += '-';
                    reading.position += 2;
                    continue;
                }
                if (isBlank(w) || w == '_' || w == '|' || w == '*' || w == '\\') break;
                ++reading.position;
                if (w == '-') {
                    word += '-';
                    break;
                }
                word += w == '~' ? ' ' : w;
            }
            noteAt(index).syllable = shortString(word);
            moveOn(true);
        }
    }
}

void parseKeyField() {
    std::string keyText;
    for (int32_t p = reading.position; p < reading.lineLength; ++p) {
        char c = reading.line[p];
        if ((c >= '1' && c <= 'y') || c == '#') keyText += c;
    }
    *reading.key = abcKeySignature(keyText);
}

void parseMeterField() {
    if (current() == 'C' || current() == 'c') {
        *reading.numerator = 4;
        *reading.denominator = 4;
        return;
    }
    *reading.numerator = readAbcDigits();
    ++reading.position;
    *reading.denominator = readAbcDigits();
}

void parseUnitField() {
    if (current() == 'C' || current() == 'c') {
        reading.unitDenominator = 4;
        return;
    }
    readAbcDigits();
    ++reading.position;
    int32_t denominator = readAbcDigits();
    if (denominator == 0) refuseMalformed();
    reading.unitDenominator = denominator;
}

// The tempo is always kept in quarter notes per minute.
void parseTempoField() {
    int32_t value = readAbcDigits();
    if (current() == '/') {
        ++reading.position;
        int32_t beatDenominator = readAbcDigits();
        if (beatDenominator == 0) refuseMalformed();
        skipAbcBlanks();
        ++reading.position;
        skipAbcBlanks();
        value = readAbcDigits();
        if (value != 0) value = static_cast<int32_t>(std::nearbyint(4.0 / beatDenominator * value));
    } else if (reading.unitDenominator != 0) {
        value = static_cast<int32_t>(std::nearbyint(4.0 / reading.unitDenominator * value));
    }
    *reading.tempo = value;
}

bool isFieldLetter(char c) {
    return (c >= 'A' && c <= 'I') || (c >= 'K' && c <= 'X') || c == 'Z' || c == 'w';
}

// One logical line: comment, header field, lyrics or music.
void parseAbcHeader() {
    reading.brokenRhythm = 0;
    if (reading.lineLength == 0) return;
    reading.position = 0;
    skipAbcBlanks();
    const char first = current();
    if (first == '%') return;
    if (isFieldLetter(first) && charAt(reading.position + 1) == ':') {
        reading.position += 2;
        skipAbcBlanks();
        switch (first) {
            case 'C': *reading.composer = restOfLine(); break;
            case 'T': *reading.title = restOfLine(); break;
            case 'S': *reading.source = restOfLine(); break;
            case 'K': parseKeyField(); break;
            case 'M': parseMeterField(); break;
            case 'L': parseUnitField(); break;
            case 'Q': parseTempoField(); break;
            case 'w': parseLyrics(); break;
            default: break;
        }
        return;
    }
    while (reading.position < reading.lineLength) parseAbcBody();
}

// ---- Lines ----

// Splits the file into logical lines (LF or CR LF; a line ending in a backslash
// goes on in the next one, the backslash standing for a line feed) and hands
// each one over.
void readLines(std::span<const uint8_t> bytes) {
    std::size_t at = 0;
    const std::size_t size = bytes.size();
    while (at < size) {
        std::string logical;
        bool more = true;
        while (more && at < size) {
            std::size_t end = at;
            while (end < size && bytes[end] != '\n') ++end;
            std::size_t stop = end;
            if (stop > at && bytes[stop - 1] == '\r') --stop;
            logical.append(reinterpret_cast<const char*>(bytes.data() + at), stop - at);
            at = end < size ? end + 1 : end;
            more = !logical.empty() && logical.back() == '\\';
            if (more) logical.back() = '\n';
            if (logical.size() > static_cast<std::size_t>(kLineLength)) refuseMalformed();
        }
        reading.line.fill(' ');
        std::copy(logical.begin(), logical.end(), reading.line.begin());
        reading.lineLength = static_cast<int32_t>(logical.size());
        reading.position = 0;
        reading.lineStartCount = reading.count;
        parseAbcHeader();
        reading.lyricStart = reading.lineStartCount;
    }
}

struct ChordModeScope {
    ChordModeScope() { chordMode = true; }
    ~ChordModeScope() { chordMode = false; }
    ChordModeScope(const ChordModeScope&) = delete;
    ChordModeScope& operator=(const ChordModeScope&) = delete;
};

}  // namespace

// ---- Key names ----

int32_t abcKeySignature(std::string_view keyText) {
    for (int32_t key = 0; key < kKeySignatureCount; ++key) {
        const KeySignatureRow& row = keySignatures[static_cast<std::size_t>(key)];
        if (keyText != row.majorName && keyText != row.minorName) continue;
        abcKeyAccidentals = keySignatureAccidentals(key);
        return key;
    }
    return 0;
}

// ---- Reading a song: from bytes, from a file, into the song tables ----

AbcSong readAbcSong(std::span<const uint8_t> text, const AbcTables& tables, AbcSong start) {
    AbcSong song = std::move(start);
    std::span<LoadedNote> notes = tables.notes;
    reading = AbcReading{};
    reading.notes = notes;
    const int32_t tableNotes = static_cast<int32_t>(notes.size()) - 1;  // the end entry needs one more
    reading.noteLimit = tables.capacity < tableNotes ? tables.capacity : tableNotes;
    reading.key = &song.key;
    reading.numerator = &song.numerator;
    reading.denominator = &song.denominator;
    reading.tempo = &song.tempo;
    reading.title = &song.title;
    reading.composer = &song.composer;
    reading.source = &song.source;
    abcKeyAccidentals.fill(0);
    for (LoadedNote& note : notes) note = LoadedNote{};
    song.noteCount = 0;
    abcBarTotal = 0;
    song.denominator = 4;

    readLines(text);

    const int32_t count = reading.count;
    if (reading.tiePending && count > 0) {
        // A tie still open at the end is dropped.
        LoadedNote& last = noteAt(count - 1);
        last.arcState = reading.tieArcStateBefore;
        last.arcLevel -= 1;
    }
    if (count == 0) stopProgram(0, kAbcStopNoNote);
    // The end of the file ends a beam group as the end of every other line does.
    closeOpenBeam();
    notes[count] = LoadedNote{};
    notes[count].x = notes[count - 1].x;
    if (!meterIsUsable(song.numerator, song.denominator)) refuseMalformed();
    if (!chordMode && song.tempo < 1) refuseMalformed();
    timeLoadedNotes(notes, count, song.numerator, song.denominator, song.pickup);
    if (!chordMode)
        buildLoadedBallPath(notes, count, song.pickup, song.numerator, song.denominator, tables.path,
                            tables.pathCapacity, song.pathCount);
    song.noteCount = count;
    reading = AbcReading{};
    return song;
}

int32_t readAbcChords(std::span<const uint8_t> text, std::span<LoadedNote> notes, int32_t capacity) {
    ChordModeScope scope;
    return readAbcSong(text, AbcTables{notes, capacity, {}, 0}, AbcSong{}).noteCount;
}

namespace {

// The text of a song file below the data folder.
std::vector<uint8_t> abcFileText(std::string_view fileName) {
    if (fileName.empty()) stopProgram(0, kStopNoFileName);
    std::optional<std::vector<uint8_t>> bytes = readWholeFile(resolvePath(fileName));
    if (!bytes) stopProgram(0, kStopCannotOpen);
    return std::move(*bytes);
}

}  // namespace

AbcSong readAbcFile(std::string_view fileName, const AbcTables& tables, AbcSong start) {
    const std::vector<uint8_t> text = abcFileText(fileName);
    return readAbcSong(text, tables, std::move(start));
}

int32_t readAbcChordFile(std::string_view fileName, std::span<LoadedNote> notes, int32_t capacity) {
    const std::vector<uint8_t> text = abcFileText(fileName);
    return readAbcChords(text, notes, capacity);
}

AbcTables melodyStagingTables() { return AbcTables{loadedMelody, kSongNoteCapacity, ballPath, kBallPathCapacity}; }

AbcSong songHeaderVariables() {
    return AbcSong{loadedNoteCount, ballPathCount, songKey,  meterNumerator, meterDenominator,
                   tempo,           pickupLength,  songTitle, songComposer,  songSource};
}

void storeSongHeader(const AbcSong& song) {
    loadedNoteCount = song.noteCount;
    ballPathCount = song.pathCount;
    songKey = song.key;
    meterNumerator = song.numerator;
    meterDenominator = song.denominator;
    tempo = song.tempo;
    pickupLength = song.pickup;
    songTitle = song.title;
    songComposer = song.composer;
    songSource = song.source;
}

}  // namespace vm
