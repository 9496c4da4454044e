// Contents:
//   Converter state
//   Writer helpers: chords and special rhythms
//   Texts and lyric lines
//   Meter, tempo and note gaps
//   Quantizing to the grid
//   Key, lengths and pitches
//   Writing a track
//   The conversion: the tune's header and the file entries
#include "music/midi_to_abc.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>
#include <utility>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {
namespace midi {

// ---- Converter state ----

AbcWriter abcWriter;

namespace {

// ---- Writer helpers: chords and special rhythms ----

// Stops of the converter's own checks.
constexpr int32_t kKeyOutOfRangeStop = 11501;
// Raised by advanceChord when more steps are to pass than a sounding note has left.
constexpr int32_t kChordStepStop = 11507;
constexpr int32_t kAccidentalStop = 11508;
constexpr int32_t kZeroStepStop = 11509;
constexpr int32_t kTuneTooLongStop = 11524;

// The notes sounding at the current grid position, highest first.
std::vector<MidiNote*> chordList;
// writeTrack's cursors into the written track, the lyric track and its own state.
struct TrackCursors {
    // Index of the next unused item in the lyric track's texts. It carries over from one "w:" line
    // to the next, so a syllable is not written twice.
    std::size_t lyricCursor = 0;
    // Index of the note writeTrack started last, -1 before the first one.
    int64_t lastStartedNote = -1;
    // The value lastStartedNote had when the previous "w:" line was finished. The next line looks
    // up that note's ties with it.
    int64_t lastGroupNote = -1;
    // Number of '*' still owed for tied repeats of the note passed last. In a "w:" line a '*'
    // skips one written note.
    int32_t tieSkip = 0;
};
TrackCursors trackCursors;

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int64_t rnd(double x) { return static_cast<int64_t>(std::nearbyint(x)); }
int64_t trunc64(double x) { return static_cast<int64_t>(std::trunc(x)); }

void write(std::string_view text) { abcWriter.abcText.append(text); }
void endLine() { abcWriter.abcText.push_back('\n'); }

MidiTrackEntry& entryOf(MidiParse& parse, int32_t track) { return parse.tracks[static_cast<std::size_t>(track)]; }

// Inserts behind notes of equal or higher pitch, so the front stays the highest note, which is the
// one writeChord writes.
void addToChord(MidiNote* note) {
    auto it = chordList.begin();
    while (it != chordList.end() && (*it)->pitch >= note->pitch) ++it;
    chordList.insert(it, note);
}

// The limit is the gap to the next note start. With no note sounding it comes back unchanged, so a
// rest can fill the whole gap.
int64_t shortestInChord(int64_t limit) {
    int64_t shortest = limit;
    for (const MidiNote* note : chordList) shortest = std::min(shortest, note->steps);
    return shortest;
}

// Takes the written steps off each sounding note and drops those that reach zero. A call with 0
// steps removes just the notes that quantizing left without length.
void advanceChord(int64_t steps) {
    for (auto it = chordList.begin(); it != chordList.end();) {
        MidiNote* note = *it;
        if (note->steps > steps) {
            note->steps -= steps;
            ++it;
        } else if (note->steps == steps) {
            it = chordList.erase(it);
        } else {
            stopProgram(0, kChordStepStop);
        }
    }
}

// Writes one symbol for the current position: a rest when nothing sounds, otherwise the top note
// alone. The lower notes still count, because their remaining steps limit the length writeTrack
// passes in.
void writeChord(int64_t length) {
    if (chordList.empty()) {
        write(" z");
        // An odd rest is split into an even part and a half unit: 5 becomes "z2" and "z/".
        if (length % 2 == 1 && length > 2) {
            writeLength(length / 2 * 2, 2);
            write(" z");
            writeLength(length % 2, 2);
        } else {
            writeLength(length, 2);
        }
        write(" ");
        abcWriter.linePending = true;
        return;
    }
    MidiNote* top = chordList.front();
    writePitch(*top);
    writeLength(length, 2);
    abcWriter.linePending = true;
    // The note goes on after this symbol, so it is tied to the next one. tieCount records the
    // extra written note, which writeLyricsLine has to skip with a '*'. The test needs the steps
    // from before advanceChord takes this length off.
    if (top->steps > length) {
        write("-");
        top->tieCount += 1;
    }
}

// A broken rhythm ('<' or '>') or a triplet starting at note i, or ' '.
char findSpecialRhythm(std::deque<MidiNote>& notes, std::size_t i, int64_t& barLeft, int32_t& featureCount) {
    // Runs before note i joins the chord, so an empty chordList means nothing else is sounding
    // under the figure.
    if (!chordList.empty() || i + 1 >= notes.size()) return ' ';
    MidiNote& a = notes[i];
    MidiNote& b = notes[i + 1];
    // Both notes must have length and be followed by the next one with at most one step of
    // silence, and the pair must fit into the rest of the bar, since the figure cannot be split by
    // a bar line.
    if (a.units < a.steps || a.units > a.steps + 1 || a.steps == 0 || b.units > b.steps + 1 || b.steps == 0 ||
        a.units + b.units > barLeft)
        return ' ';
    // Both gaps are zero for notes struck together; the total is a divisor below.
    if (a.gapToNext + b.gapToNext == 0) return ' ';

    int64_t pairUnits = a.units + b.units;
    if (pairUnits % 2 == 0 && pairUnits % 3 != 0) {
        int64_t h = pairUnits / 2;
        if (validNoteLength(h) == h) {
            double tt = static_cast<double>(a.gapToNext + b.gapToNext);
            // The first note's share of the pair in sixths, rounded. Gaps of 160 and 80 ticks give
            // (120 + 960) / 240 = 4.5, so 4: two thirds, written '>'. Gaps of 80 and 160 give 2,
            // written '<'.
            int64_t r = trunc64((tt / 2 + 6.0 * static_cast<double>(a.gapToNext)) / tt);
            if (r == 2 || r == 4) {
                featureCount = 2;
                // Both notes are written with the same length, and the sign between them carries
                // the unevenness. The sum stays pairUnits, so the bar count is not disturbed.
                a.units = a.steps = b.units = b.steps = h;
                return r == 2 ? '<' : '>';
            }
        }
    }

    // No pair was found, so three notes are tried as a triplet under the same conditions, with an
    // even total so that it can be halved.
    if (i + 2 >= notes.size()) return ' ';
    MidiNote& c = notes[i + 2];
    int64_t sum = a.units + b.units + c.units;
    if (c.units < c.steps || c.units > c.steps + 1 || c.steps == 0 || sum > barLeft || sum % 2 != 0) return ' ';
    int64_t h = sum / 2;
    if (h % 2 == 1 && h > 1) return ' ';
    double tt = static_cast<double>(a.gapToNext + b.gapToNext + c.gapToNext);
    if (tt <= 0) return ' ';
    // The second note must start at two sixths of the total and the third at four sixths, each
    // rounded, which means three nearly equal gaps.
    if (trunc64((tt / 2 + 6.0 * static_cast<double>(a.gapToNext)) / tt) == 2 &&
        trunc64((tt / 2 + 6.0 * static_cast<double>(a.gapToNext + b.gapToNext)) / tt) == 4 && h % 3 != 0) {
        featureCount = 3;
        // A triplet writes three notes of h in the time of two. With a total of 4 steps h is 2, so
        // 6 steps are written; barLeft grows by the extra 2 so that the bar still comes out at
        // zero.
        barLeft += h;
        a.units = a.steps = b.units = b.steps = c.units = c.steps = h;
    }
    // A triplet also returns a blank; the caller recognises it by featureCount being 3.
    return ' ';
}

// ---- Texts and lyric lines ----

void writeTextEvents(const MidiParse& parse, int64_t time, std::vector<TextItem>& items, std::size_t& cursor) {
    // Writes the items due up to the given time and leaves the cursor on the first later one, so
    // repeated calls with rising times write each item once.
    while (cursor < items.size() && items[cursor].time <= time) {
        const TextItem& item = items[cursor++];
        std::string text = item.text;
        // A line break inside a text would end the ABC line early and turn the remainder into
        // music.
        for (char& c : text)
            if (c == '\r' || c == '\n') c = ' ';
        // A leading '\' or '/' marks a karaoke line start. The mode then stays on until writeTrack
        // begins another track.
        if (!text.empty() && (text[0] == '\\' || text[0] == '/')) abcWriter.karaokeLineMode = true;
        if (abcWriter.karaokeLineMode && parse.karaokeMarkerCount > 0) {
            if (!text.empty() && text[0] == ' ') {
                write(text);
                abcWriter.linePending = true;
            } else if (!text.empty() && text[0] == '/') {
                endLineIfPending();
                write("w:");
                write(std::string_view(text).substr(1));
                endLine();
                abcWriter.linePending = true;
            } else if (!text.empty() && text[0] == '\\') {
                // The "w:" line is left open, with linePending set, so that the following
                // syllables are appended to it.
                endLineIfPending();
                write("w:");
                write(std::string_view(text).substr(1));
                abcWriter.linePending = true;
            } else if (!abcWriter.linePending) {
                write("%");
                write(text);
            } else {
                write("-");
                write(text);
                abcWriter.linePending = true;
            }
        } else if (item.kind == 0) {
            // Ordinary texts become comment lines of their own. Lyric events (kind 5) pass through
            // here without output. A text with '%' as its second character, such as one starting
            // "%%", goes out without the added "% ".
            endLineIfPending();
            if (text.size() >= 2 && text[1] == '%') {
                write(text);
            } else {
                write("% ");
                write(text);
            }
            endLine();
        }
    }
}

// One "w:" line for the notes from fromNote up to (not including) toNote.
void writeLyricsLine(MidiParse& parse, std::size_t fromNote, std::size_t toNote) {
    if (abcWriter.lyricTrack < 0) return;
    std::deque<MidiNote>& notes = entryOf(parse, abcWriter.chosenTrack).notes;
    std::vector<TextItem>& items = entryOf(parse, abcWriter.lyricTrack).texts;
    write("w:");
    // The count is read again because writeTrack may have changed this note's tieCount since the
    // last "w:" line was written.
    if (trackCursors.lastGroupNote >= 0) trackCursors.tieSkip = notes[static_cast<std::size_t>(trackCursors.lastGroupNote)].tieCount;
    bool firstOfLine = true;
    bool endedWithBlank = false;
    std::size_t n = fromNote;
    std::size_t& s = trackCursors.lyricCursor;

    // A blank alone would only separate words in a "w:" line. As '_' it still takes up a note,
    // holding the previous syllable.
    auto syllable = [](const TextItem& item) { return item.text == " " ? std::string("_") : item.text; };
    // A lyric event is joined with '-' unless the syllable before it ended with a blank; a text
    // event follows its own joinsPrevious flag.
    auto separator = [&](const TextItem& item) -> std::string_view {
        if (firstOfLine) return "";
        if (item.kind == 5) return endedWithBlank ? " " : "-";
        return item.joinsPrevious ? "-" : " ";
    };
    // A syllable that belongs to a note already passed (rules 3 and 5).
    auto writeLate = [&](const TextItem& item) {
        // The stars for the tied repeats come first and already part this syllable from the one
        // before, so no blank is needed; only a join still gets its '-'.
        if (trackCursors.tieSkip > 0) {
            bool joins = item.kind == 5 ? !endedWithBlank : item.joinsPrevious;
            if (!firstOfLine && joins) write("-");
            write(std::string(static_cast<std::size_t>(trackCursors.tieSkip), '*'));
        } else {
            write(separator(item));
        }
        write(syllable(item));
        endedWithBlank = item.endsWithSpace;
        firstOfLine = false;
    };

    // Walks notes and syllables side by side. Each pass uses up a note, a syllable or both, so the
    // loop ends.
    while (n < toNote && n < notes.size() && s < items.size()) {
        const MidiNote& note = notes[n];
        TextItem& item = items[s];
        const bool hasSuccessor = s + 1 < items.size();
        // The syllable falls while the note sounds: the ties of the previous note are skipped,
        // then the syllable is written under this note.
        if (note.startTick <= item.time && item.time < note.startTick + note.duration) {
            write(std::string(static_cast<std::size_t>(trackCursors.tieSkip), '*'));
            trackCursors.tieSkip = 0;
            write(separator(item));
            write(syllable(item));
            endedWithBlank = item.kind == 5 ? item.endsWithSpace : false;
            firstOfLine = false;
            ++s;
            trackCursors.tieSkip = note.tieCount;
            ++n;
        } else if (hasSuccessor && items[s + 1].time <= note.startTick) {
            // The next syllable is due by this note too, so the current one is written without
            // using up the note. '~' keeps separate words together under one note.
            bool tilde = item.kind == 5 ? endedWithBlank : !item.joinsPrevious;
            if (!firstOfLine && tilde) write("~");
            write(syllable(item));
            endedWithBlank = item.endsWithSpace;
            ++s;
        } else if (item.time < note.startTick) {
            // The syllable came before this note, but its successor is not due yet, so it is sung
            // on this note.
            writeLate(item);
            ++s;
            trackCursors.tieSkip = note.tieCount;
            ++n;
        } else if (hasSuccessor) {
            // The syllable comes after the note has ended, so the note stays without text. The
            // stars cover the ties owed and the note itself, and the syllable to come starts a new
            // word instead of being hyphenated to a star.
            item.joinsPrevious = false;
            endedWithBlank = true;
            write(std::string(static_cast<std::size_t>(trackCursors.tieSkip) + 1, '*'));
            trackCursors.tieSkip = note.tieCount;
            ++n;
        } else {
            // The last syllable lies beyond this note, so the search goes on. Once the notes have
            // run out it is written anyway, so that it is not lost.
            trackCursors.tieSkip = note.tieCount;
            ++n;
            if (n >= notes.size()) {
                writeLate(item);
                ++s;
            }
        }
    }
    endLine();
    trackCursors.lastGroupNote = trackCursors.lastStartedNote;
}

}  // namespace

// ---- Meter, tempo and note gaps ----

void resetAbcWriterForFile() {
    // A file without a time signature has the MIDI default meter, not the one
    // of the file converted before it (each read's own values start fresh).
    abcWriter.meterSet = false;
    // A headerBsig of 0 tells writeAbcTune that no meter was set since this reset, and it then
    // sets 4/4 itself.
    abcWriter.headerAsig = abcWriter.headerBsig = 0;
    abcWriter.asig = abcWriter.bsig = 4;
    abcWriter.linePending = false;
}

void endLineIfPending() {
    if (abcWriter.linePending) {
        endLine();
        abcWriter.linePending = false;
    }
}

// The first call after a reset fixes the grid and the header's meter. Later calls change only the
// current meter and barSize, so the whole tune keeps one grid.
void setMeter(int32_t numerator, int32_t denominator, int32_t thirtySeconds, int16_t division) {
    abcWriter.asig = numerator;
    abcWriter.bsig = denominator;
    if (!abcWriter.meterSet) {
        abcWriter.unitLength = 8;
        abcWriter.partsPerBarUnit = partsPerUnit * abcWriter.unitLength;
        int64_t quarter = ticksPerQuarter(division);
        // The ticks of one unit length. With 480 ticks per quarter and 8 thirty-seconds per
        // quarter this is 480 * 8 * 4 / 64 = 240, an eighth note. The division is done in
        // integers, so a very small division can give 0, which writeTempoLine refuses.
        abcWriter.gridTicks = static_cast<double>(quarter * thirtySeconds * 4 / (abcWriter.unitLength * 8));
        abcWriter.headerAsig = numerator;
        abcWriter.headerBsig = denominator;
        abcWriter.headerUnitLength = abcWriter.unitLength;
        abcWriter.headerThirtySeconds = thirtySeconds;
        abcWriter.meterSet = true;
    }
    // The bar length in quantizer steps; 3/4 gives partsPerBarUnit * 3 / 4. A zero denominator
    // gives 0 instead of dividing by it.
    abcWriter.barSize = denominator != 0 ? abcWriter.partsPerBarUnit * numerator / denominator : 0;
}

double ticksToSeconds(int64_t ticks, int16_t division, int32_t tempo) {
    // tempo is in microseconds per quarter: 480 ticks at division 480 and tempo 500000 last 0.5 s.
    // A time-code division fixes the tick length by itself, so there the tempo is ignored.
    if (division > 0) return static_cast<double>(ticks) * tempo / (static_cast<double>(division) * 1000000.0);
    double perSecond = timeCodeTicksPerSecond(division);
    return perSecond > 0 ? static_cast<double>(ticks) / perSecond : 0.0;
}

void writeTempoLine(const MidiParse& parse) {
    // A quarter is unitLength / 4 grid units: 8 * 240 / 4 = 480 ticks. At 0.5 s per quarter the
    // line reads "Q: 1/4=120".
    int64_t quarterTicks = rnd(abcWriter.unitLength * abcWriter.gridTicks / 4);
    double seconds = ticksToSeconds(quarterTicks, parse.fileHeader.division, parse.fileTempo);
    // A grid of no ticks, or a tempo of zero, leaves no time to count in.
    if (!(seconds > 0.0) || 60.0 / seconds > std::numeric_limits<int32_t>::max()) stopProgram(0, kZeroStepStop);
    write("Q: 1/4=" + std::to_string(rnd(60.0 / seconds)));
    endLine();
}

// Prepares the times quantizeTrack and findSpecialRhythm work from, so it must run before them.
// Starts at 0, 0 and 480 give gaps of 0 and 480: a gap of 0 marks notes struck together.
void computeNoteGaps(MidiParse& parse, int32_t track) {
    MidiTrackEntry& entry = entryOf(parse, track);
    entry.startWait = entry.notes.empty() ? 0 : entry.notes.front().startTick;
    for (std::size_t i = 0; i < entry.notes.size(); ++i) {
        MidiNote& note = entry.notes[i];
        if (i + 1 < entry.notes.size()) {
            note.gapToNext = entry.notes[i + 1].startTick - note.startTick;
            note.nextStart = entry.notes[i + 1].startTick;
        } else {
            // The last note has no successor, so its own duration stands in for the gap.
            note.gapToNext = note.duration;
            note.nextStart = note.startTick + note.duration;
        }
    }
}

// ---- Quantizing to the grid ----

void quantizeTrack(MidiParse& parse, int32_t track, double grid) {
    if (grid == 0) return;
    MidiTrackEntry& entry = entryOf(parse, track);
    std::deque<MidiNote>& notes = entry.notes;
    // One step is half a grid unit, for instance 120 ticks for a grid of 240. Lengths and bar
    // positions are counted in these steps from here on.
    const int64_t step = trunc64(grid / 2);
    if (step <= 0) stopProgram(0, kZeroStepStop);
    // The rest before the first note, in steps; writeTrack begins with it as its first gap.
    entry.startUnits = rnd(static_cast<double>(entry.startWait) / static_cast<double>(step));

    const double barTicks = abcWriter.unitLength * grid * parse.timeSigNumerator / parse.timeSigDenominator;
    // A bar shorter than one grid step could never take its notes.
    if (!(barTicks >= static_cast<double>(step))) stopProgram(0, kZeroStepStop);
    // The tune is quantized and written step by step and bar by bar up to its
    // last sounding tick: a note that is never stopped, or one far behind the
    // others, would otherwise turn a small file into millions of bars.
    int64_t lastTick = 0;
    for (const MidiNote& note : notes) lastTick = std::max(lastTick, note.startTick + note.duration);
    if (lastTick / step > kLongestTuneSteps) stopProgram(0, kTuneTooLongStop);
    const int64_t stepsPerBar = rnd(barTicks / static_cast<double>(step));
    // The start of the bar that holds the first note. The inner division is in whole numbers and
    // drops the remainder: 20 steps of 120 are 2400 ticks, with bars of 1920 that is bar 1,
    // starting at 1920.
    int64_t barStart = rnd(static_cast<double>(entry.startUnits * step / rnd(barTicks)) * barTicks);
    // A fifth of a step, 24 ticks for a step of 120.
    const int64_t tolerance = step / 5;

    std::vector<MidiNote*> quantizeList;  // sorted by start tick, ties in arrival order
    std::size_t j = 0;
    int64_t total = notes.empty() ? 0 : entry.startUnits;
    while (j < notes.size() || !quantizeList.empty()) {
        if (j < notes.size()) {
            // A note played close to the bar line moves the bar line onto itself, so small timing
            // drift does not build up over the tune.
            if (barStart - tolerance < notes[j].startTick && notes[j].startTick < barStart + tolerance)
                barStart = notes[j].startTick;
            while (j < notes.size() && static_cast<double>(notes[j].startTick + tolerance) <
                                           static_cast<double>(barStart) + barTicks - static_cast<double>(step / 2)) {
                MidiNote& note = notes[j];
                // Rounds the absolute position of the next note, not the gap, so rounding errors
                // do not add up. With a step of 120 and starts at 0, 170, 340 and 510, the units
                // are 1, 2 and 1, 4 in total; rounding each gap alone would give 3.
                note.units = rnd(static_cast<double>(note.nextStart) / static_cast<double>(step)) - total;
                // Filled in by the step loop below, where a note held across the bar line keeps
                // counting in the next bar.
                note.steps = 0;
                note.startUnits = total;
                total += note.units;
                auto at = quantizeList.begin();
                while (at != quantizeList.end() && (*at)->startTick <= note.startTick) ++at;
                quantizeList.insert(at, &note);
                ++j;
            }
        }
        // The first step of the next bar is counted there, not here as well:
        // counting it twice gave every note across a bar line a step too many.
        for (int64_t s = 1; s <= stepsPerBar; ++s) {
            for (auto it = quantizeList.begin(); it != quantizeList.end();) {
                MidiNote* note = *it;
                int64_t rel = note->startTick - barStart;
                // A step counts when its middle lies within the note. With a step of 120, a note
                // of 230 ticks on the bar line covers the middles at 60 and 180 but not 300, so it
                // gets 2 steps.
                if (s * step - step / 2 >= rel && (s - 1) * step + step / 2 <= rel + note->duration) note->steps += 1;
                // The note ends by the middle of the next step and can gain no more, so it leaves
                // the list.
                if (s * step + step / 2 >= rel + note->duration) {
                    // A note longer than half a step may still fall between two middles; it gets
                    // one step. Shorter ones keep 0, and writeTrack drops them from the chord.
                    if (note->steps == 0 && note->duration > step / 2) note->steps = 1;
                    it = quantizeList.erase(it);
                } else {
                    ++it;
                }
            }
        }
        barStart = rnd(static_cast<double>(barStart) + barTicks);
    }
}

// ---- Key, lengths and pitches ----

void setupKey(int32_t sharps) {
    write(sharps >= 0 ? "% " + std::to_string(sharps) + " sharps" : "% " + std::to_string(-sharps) + " flats");
    endLine();
    // Keys beyond six accidentals are replaced by their equal-sounding counterpart: 7 sharps
    // become 5 flats (Db), 7 flats become 5 sharps (B). A count still out of range, such as 12,
    // stops the program.
    if (sharps > 6) sharps = sharps % 12 - 12;
    else if (sharps < -6) sharps = sharps % 12 + 12;
    if (sharps < -6 || sharps > 6) stopProgram(0, kKeyOutOfRangeStop);
    abcWriter.sharpKey = sharps >= 0;

    static constexpr std::array<const char*, 13> keyNames{"Gb", "Db", "Ab", "Eb", "Bb", "F", "C",
                                                          "G",  "D",  "A",  "E",  "B",  "F#"};
    static constexpr std::array<int, 6> flatOrder{11, 4, 9, 2, 7, 0};   // B E A D G C
    static constexpr std::array<int, 6> sharpOrder{5, 0, 7, 2, 9, 4};   // F C G D A E
    abcWriter.keyAlteration.fill(0);
    // The orders list pitch classes in the sequence in which a key signature adds its flats or
    // sharps, so the first n entries are the altered notes.
    for (int k = 0; k < -sharps; ++k) abcWriter.keyAlteration[static_cast<std::size_t>(flatOrder[static_cast<std::size_t>(k)])] = -1;
    for (int k = 0; k < sharps; ++k) abcWriter.keyAlteration[static_cast<std::size_t>(sharpOrder[static_cast<std::size_t>(k)])] = 1;

    // The letter each of the twelve pitch classes is written on. Black keys take the letter below
    // in a sharp key and the letter above in a flat key; writePitch relies on this choice.
    std::string letters = abcWriter.sharpKey ? "ccddeffggaab" : "cddeefggaabb";
    if (sharps == 6) letters[5] = 'e';  // F written as E sharp
    for (int p = 0; p < 256; ++p) {
        char c = letters[static_cast<std::size_t>(p % 12)];
        // ABC writes the octave from pitch 60 in capitals and the one from 72 in small letters;
        // writePitch adds the marks for octaves outside these two.
        abcWriter.noteLetters[static_cast<std::size_t>(p)] = p < 72 ? static_cast<char>(c - 'a' + 'A') : c;
    }
    write("K:");
    write(keyNames[static_cast<std::size_t>(sharps + 6)]);
    endLine();
}

// The longest length up to n that one symbol can carry: a power of two or, from 4 on, one and a
// half times it. So 3 gives 2, 5 gives 4, 7 gives 6 and 13 gives 12; writeTrack writes the
// remainder as a further, tied symbol. Values up to 2, including zero and negative ones, come back
// unchanged.
int64_t validNoteLength(int64_t n) {
    if (n <= 2) return n;
    int64_t v = 2;
    while (v * 2 <= n) v *= 2;
    if (v >= 4 && v + v / 2 <= n) return v + v / 2;
    return v;
}

// Writes a/b as an ABC length suffix: 1/2 is "/", 3/2 is "3/2", 4/2 is "2". 2/2 writes nothing,
// because a bare note already has the unit length.
void writeLength(int64_t a, int64_t b) {
    if (a <= 0) return;
    if (a < b) {
        while (a < b) {
            write("/");
            a *= 2;
        }
        return;
    }
    int64_t divisor = std::gcd(a, b);
    a /= divisor;
    b /= divisor;
    if (b == 1) {
        if (a != 1) write(std::to_string(a));
    } else {
        write(std::to_string(a) + "/" + std::to_string(b));
    }
}

void writePitch(const MidiNote& note) {
    int32_t pitch = note.pitch;
    if (pitch == -1) {
        write("z");
        return;
    }
    if (note.velocity > 96) write("L");
    else if (note.velocity < 32) write("T");
    int32_t pc = pitch % 12;
    bool natural = pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
    auto alteration = [](int32_t i) { return abcWriter.keyAlteration[static_cast<std::size_t>(i)]; };
    if (natural) {
        // A white key needs '=' when the key signature alters its letter. In F# major pitch class
        // 5 is written on the letter E, which the signature already sharpens, so it gets no sign.
        if (alteration(pc) != 0 && !(pc == 5 && alteration(4) == 1)) write("=");
    } else if (abcWriter.sharpKey) {
        // The note is written on the letter a half step below. In G major pitch 66 is plain "F",
        // since the signature sharpens it; in C major it is "^F".
        if (alteration(pc - 1) == -1) stopProgram(0, kAccidentalStop);
        if (alteration(pc - 1) == 0) write("^");
    } else {
        // The mirror case: the letter is a half step above, so pitch 70 is plain "B" in F major
        // and "_B" in C major.
        if (alteration(pc + 1) == 1) stopProgram(0, kAccidentalStop);
        if (alteration(pc + 1) == 0) write("_");
    }
    abcWriter.abcText.push_back(abcWriter.noteLetters[static_cast<std::size_t>(pitch & 0xFF)]);
    // One mark per octave outside the two lettered ones: 84 is "c'", 96 is "c''", 48 is "C,".
    for (int32_t p = pitch; p >= 84; p -= 12) write("'");
    for (int32_t p = pitch; p < 60; p += 12) write(",");
}

// ---- Writing a track ----

bool lyricsFitTrack(MidiParse& parse, int32_t lyrics, int32_t track) {
    const std::vector<TextItem>& items = entryOf(parse, lyrics).texts;
    const std::deque<MidiNote>& notes = entryOf(parse, track).notes;
    std::size_t s = 0;
    std::size_t n = 0;
    // A dry run of the matching in writeLyricsLine that writes nothing and leaves the shared
    // cursors alone. The lyrics fit when the syllables are used up before the notes run out.
    while (s < items.size() && n < notes.size()) {
        const TextItem& item = items[s];
        const MidiNote& note = notes[n];
        if (note.startTick <= item.time && item.time < note.startTick + note.duration) {
            ++s;
            ++n;
        } else if (s + 1 < items.size() && items[s + 1].time <= note.startTick) {
            ++s;
        } else {
            if (item.time < note.startTick) ++s;
            ++n;
        }
    }
    return s >= items.size();
}

// Needs the steps and units from quantizeTrack, the tables from setupKey and barSize already set.
// It consumes the notes' steps while writing, so a second call needs a new quantizing.
void writeTrack(MidiParse& parse, int32_t track, int32_t pickupSteps) {
    MidiTrackEntry& entry = entryOf(parse, track);
    std::deque<MidiNote>& notes = entry.notes;
    abcWriter.linePending = false;
    abcWriter.karaokeLineMode = false;
    int32_t featureCount = 0;
    char broken = ' ';
    chordList.clear();
    trackCursors.lastStartedNote = -1;
    trackCursors.lastGroupNote = -1;
    trackCursors.tieSkip = 0;
    std::size_t i = 0;
    std::size_t textCursor = 0;
    std::size_t trackZeroCursor = 0;
    // Steps until the next note starts, at first the opening rest.
    int64_t gap = entry.startUnits;
    trackCursors.lyricCursor = 0;
    // When the melody starts later, texts at tick 0 cannot belong to its first note and would
    // otherwise pile up under it.
    if (abcWriter.lyricTrack >= 0 && !notes.empty() && notes.front().startTick != 0) {
        const std::vector<TextItem>& lyrics = entryOf(parse, abcWriter.lyricTrack).texts;
        while (trackCursors.lyricCursor < lyrics.size() && lyrics[trackCursors.lyricCursor].time == 0) ++trackCursors.lyricCursor;
    }
    std::size_t groupStart = i;
    int64_t barLeft = pickupSteps > 0 ? pickupSteps : abcWriter.barSize;
    // A pickup bar starts the count at -1, so it is not one of the four bars of the first line.
    int64_t barCount = pickupSteps > 0 ? -1 : 0;
    int64_t barsInGroup = 0;

    // Returns to the header's meter, as later setMeter calls change the current one while the
    // header fields keep the first.
    setMeter(abcWriter.headerAsig, abcWriter.headerBsig, abcWriter.headerThirtySeconds, parse.fileHeader.division);
    writeTextEvents(parse, 0, entry.texts, textCursor);

    // Each pass either starts a note, when gap is 0, or writes one symbol. Notes struck together
    // have 0 units, so a whole chord is gathered before anything is written.
    while (i < notes.size() || gap != 0) {
        if (gap == 0) {
            if (featureCount == 0) broken = findSpecialRhythm(notes, i, barLeft, featureCount);
            // The symbol written at this point is counted for the new note, so a held note gives
            // back the tie it had recorded for it.
            for (MidiNote* sounding : chordList)
                if (sounding->tieCount > 0) sounding->tieCount -= 1;
            MidiNote& note = notes[i];
            addToChord(&note);
            gap = note.units;
            int64_t now = note.startTick;
            trackCursors.lastStartedNote = static_cast<int64_t>(i);
            ++i;
            advanceChord(0);
            // In a file with several tracks the texts of track 0 apply to the whole tune and are
            // merged in by time.
            if (parse.fileHeader.trackCount > 1 && track != 0) writeTextEvents(parse, now, entryOf(parse, 0).texts, trackZeroCursor);
            writeTextEvents(parse, now, entry.texts, textCursor);
            continue;
        }
        // A symbol ends at the next note start, at the end of the shortest sounding note or at the
        // bar line, whichever is first, and is then cut to a writable length. A lone note of 5
        // steps becomes 4 tied to 1.
        int64_t length = shortestInChord(gap);
        if (length > barLeft) length = barLeft;
        length = validNoteLength(length);
        // A length of zero or less would leave the loop without progress.
        if (length <= 0) stopProgram(0, kZeroStepStop);
        if (featureCount == 3) write(" (3");
        writeChord(length);
        if (featureCount > 0) {
            featureCount -= 1;
            // The count is 1 after the first note of a pair, which puts '<' or '>' between the two
            // notes. For a triplet broken is a blank, so nothing is added.
            if (featureCount == 1 && broken != ' ') abcWriter.abcText.push_back(broken);
        }
        advanceChord(length);
        gap -= length;
        barLeft -= length;
        if (barLeft == 0) {
            write("| ");
            barLeft = abcWriter.barSize;
            barCount += 1;
            barsInGroup += 1;
            // Four full bars make one line of music, followed at once by the lyrics for the notes
            // started in it, as a "w:" line belongs to the music line before it.
            if (barCount > 0 && barCount % 4 == 0) {
                endLineIfPending();
                barsInGroup = 0;
                writeLyricsLine(parse, groupStart, i);
                groupStart = i;
            }
        } else if (featureCount == 0) {
            // A blank ends a beam. With a barSize of 16 it falls when 12, 8 or 4 steps are left,
            // with 12 when 6 are left. Inside a pair or triplet none is added, so the figure stays
            // together.
            int64_t q = abcWriter.barSize / 2;
            int64_t r = barLeft;
            if (q % 3 == 0) {
                if ((r / 2) % 3 == 0 && r % 2 == 0) write(" ");
            } else if (q % 2 == 0) {
                if (r % 2 == 0 && (r / 2) % 2 == 0) write(" ");
            }
        }
    }
    // The last line has fewer than four bars and still needs its end and its lyrics.
    if (barsInGroup != 0) {
        endLineIfPending();
        writeLyricsLine(parse, groupStart, notes.size());
    }
    // The latest possible time flushes the texts that come after the last note.
    writeTextEvents(parse, std::numeric_limits<int64_t>::max(), entry.texts, textCursor);
    endLineIfPending();
}

// ---- The conversion: the tune's header and the file entries ----

namespace {

constexpr MidiReadStops kConverterStops{11523, 11529, 11531, 11532};

// The tune of the file just read, as ABC text.
std::string writeAbcTune(MidiParse& parse, int32_t pickupSteps, int32_t track) {
    abcWriter.abcText.clear();
    write("% Generated abc file from ");
    write(kAbcSourcePath);
    endLine();

    // A format-0 file holds a single chunk that the reader splits by channel, so its entries are
    // counted by channelTrackCount. A negative header count becomes 0 and ends in the stop for no
    // notes.
    const int32_t trackCount =
        parse.fileHeader.format != 0 ? std::max<int32_t>(parse.fileHeader.trackCount, 0) : parse.channelTrackCount;
    abcWriter.firstNoteTrack = -1;
    for (int32_t t = 0; t < trackCount && abcWriter.firstNoteTrack < 0; ++t)
        if (entryOf(parse, t).noteCount > 0) abcWriter.firstNoteTrack = t;
    if (abcWriter.firstNoteTrack < 0) stopProgram(0, 11535);

    // Drum tracks and tracks that end within 100 ticks are passed over in the automatic choice.
    auto qualifies = [](const MidiTrackEntry& entry) { return !entry.isDrumTrack && entry.endTime > 100; };
    abcWriter.lyricTrack = -1;
    abcWriter.melodyTrack = -1;
    for (int32_t t = 0; t < trackCount; ++t) {
        const MidiTrackEntry& entry = entryOf(parse, t);
        if (!qualifies(entry) || (entry.lyricEventCount == 0 && entry.textEventCount == 0)) continue;
        // The first qualifying track with texts decides. If it has both notes and lyric events it
        // is the melody itself, marked by a lyricTrack of -2; otherwise it supplies the words for
        // another track.
        if (entry.noteCount > 0 && entry.lyricEventCount > 0) {
            abcWriter.melodyTrack = t;
            abcWriter.lyricTrack = -2;
        } else {
            abcWriter.lyricTrack = t;
        }
        break;
    }
    // The melody is the first qualifying track with notes that the lyrics fit. Without a lyric
    // track, one in which notes start together is skipped, as only the top note would be written.
    if (abcWriter.melodyTrack == -1) {
        for (int32_t t = 0; t < trackCount; ++t) {
            const MidiTrackEntry& entry = entryOf(parse, t);
            if (!qualifies(entry) || entry.noteCount == 0) continue;
            if (abcWriter.lyricTrack >= 0 && !lyricsFitTrack(parse, abcWriter.lyricTrack, t)) continue;
            if (abcWriter.lyricTrack == -1 && entry.chordOnsetCount != 0) continue;
            abcWriter.melodyTrack = t;
            break;
        }
    }
    // A track number the file does not have lets the converter choose.
    abcWriter.chosenTrack = (track >= 0 && track < trackCount) ? track : -1;
    // Falls back to the first track with notes, which may be a drum track, so there is always
    // something to write.
    if (abcWriter.chosenTrack == -1) abcWriter.chosenTrack = abcWriter.melodyTrack >= 0 ? abcWriter.melodyTrack : abcWriter.firstNoteTrack;

    for (int32_t t = 0; t < trackCount; ++t) computeNoteGaps(parse, t);

    write("X: 1");
    endLine();
    // There is one name fewer than there are track entries, so the last entry has none to look up.
    std::string title = abcWriter.chosenTrack < kNamedTracks ? parse.trackNames[static_cast<std::size_t>(abcWriter.chosenTrack)] : std::string();
    if (!title.empty()) write("T: " + title);
    else if (!parse.trackNames[0].empty()) write("T: " + parse.trackNames[0]);
    else write(std::string("T: abc generated from ") + kAbcSourcePath);
    endLine();
    if (!parse.copyrightText.empty()) {
        write("C: " + parse.copyrightText);
        endLine();
    }
    if (abcWriter.headerBsig == 0) setMeter(4, 4, 8, parse.fileHeader.division);
    write("M: " + std::to_string(parse.timeSigNumerator) + "/" + std::to_string(parse.timeSigDenominator));
    endLine();
    write("L: 1/" + std::to_string(abcWriter.headerUnitLength));
    endLine();
    // Set from the header's meter here because writeTrack reads barSize for its first bar before
    // it calls setMeter.
    abcWriter.barSize = partsPerUnit * abcWriter.headerAsig * abcWriter.headerUnitLength / abcWriter.headerBsig;
    // Comes before quantizeTrack, which returns without doing anything for a grid of 0; the tempo
    // line stops the program in that case.
    writeTempoLine(parse);
    quantizeTrack(parse, abcWriter.chosenTrack, abcWriter.gridTicks);
    // Fills the letter and accidental tables writePitch uses. In ABC the "K:" line closes the
    // tune's header, so the other header fields are written before it.
    setupKey(parse.keySharps);

    endLineIfPending();
    const MidiTrackEntry& chosen = entryOf(parse, abcWriter.chosenTrack);
    if (chosen.noteCount > 0) {
        write("V:1");
        endLine();
    }
    if (chosen.isDrumTrack) {
        write("% drum channel");
        endLine();
    }
    writeTrack(parse, abcWriter.chosenTrack, pickupSteps);

    std::string text = std::move(abcWriter.abcText);
    // A moved-from string has no guaranteed content, so it is cleared for the next tune.
    abcWriter.abcText.clear();
    return text;
}

}  // namespace

}  // namespace midi

// Returns the copy and the tune instead of storing them. abcWriter, chordList and trackCursors are
// shared by all conversions, so these must run one after another.
MidiAbcConversion convertMidiBytesToAbc(std::span<const uint8_t> midiFile, int32_t pickupSteps, int32_t track) {
    // Has to come before the read, as it would wipe a meter set while reading.
    midi::resetAbcWriterForFile();
    midi::MidiParse parse = midi::readMidiBytes(midiFile, midi::kConverterStops, true);
    MidiAbcConversion conversion;
    // The tune is built from the parsed tracks and not from these bytes, so they can be moved out
    // first.
    conversion.midiCopy = std::move(parse.output);
    conversion.abcText = midi::writeAbcTune(parse, pickupSteps, track);
    return conversion;
}

void convertMidiToAbc(std::string_view midiName, std::string_view outMidiName, std::string_view abcName,
                      int32_t pickupSteps, int32_t track) {
    midi::resetAbcWriterForFile();
    midi::MidiParse parse = midi::readMidiFile(midiName, midi::kConverterStops, true);
    // The byte copy is written before the conversion, which may still refuse the tune.
    if (!writeFileAtomically(resolvePath(outMidiName), parse.output)) stopProgram(0, 11527);
    const std::string text = midi::writeAbcTune(parse, pickupSteps, track);
    // If this stops, the MIDI copy is already stored and stays.
    if (!writeFileAtomically(resolvePath(abcName), text)) stopProgram(0, 11534);
}

}  // namespace vm
