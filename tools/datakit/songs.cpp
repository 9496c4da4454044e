#include "songs.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace vm::datakit {

namespace {

// Letters C D E F G A B and their natural pitch classes.
constexpr std::array<char, 7> kLetters = {'C', 'D', 'E', 'F', 'G', 'A', 'B'};
constexpr std::array<int, 7> kNaturalPitch = {0, 2, 4, 5, 7, 9, 11};
// The order in which a key signature adds its sharps (F C G D A E B) and its
// flats (B E A D G C F), as letter indexes.
constexpr std::array<int, 7> kSharpOrder = {3, 0, 4, 1, 5, 2, 6};
constexpr std::array<int, 7> kFlatOrder = {6, 2, 5, 1, 4, 0, 3};

constexpr int kTicksPerSixteenth = kTicksPerQuarter / 4;

std::array<int, 7> keyAccidentals(int sharps) {
    std::array<int, 7> acc{};
    for (int k = 0; k < std::abs(sharps) && k < 7; ++k)
        acc[static_cast<std::size_t>(sharps > 0 ? kSharpOrder[static_cast<std::size_t>(k)]
                                                : kFlatOrder[static_cast<std::size_t>(k)])] = sharps > 0 ? 1 : -1;
    return acc;
}

int pitchClass(int key) { return ((key % 12) + 12) % 12; }

std::string meterText(const Song& song) {
    return std::to_string(song.meterNumerator) + "/" + std::to_string(song.meterDenominator);
}

std::string header(const Song& song, const std::string& title) {
    std::string text = "X:1\nT:" + title + "\n";
    if (!song.composer.empty()) text += "C:" + song.composer + "\n";
    if (!song.source.empty()) text += "S:" + song.source + "\n";
    text += "M:" + meterText(song) + "\nL:1/8\nQ:1/4=" + std::to_string(song.tempo) + "\nK:" + song.key + "\n";
    return text;
}

// Walks a sequence of lengths through the song's bars: calls bar() before the
// item that opens a new bar (not before the first), and fails on an item that
// would cross a bar line.
template <typename Lengths, typename OnBar>
void checkBars(const Song& song, const Lengths& lengths, OnBar onBar, const char* what) {
    const int bar = barSixteenths(song);
    int left = song.pickupSixteenths > 0 ? song.pickupSixteenths : bar;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (left == 0) {
            onBar(i);
            left = bar;
        }
        if (lengths[i] <= 0 || lengths[i] > left)
            throw std::invalid_argument(std::string(what) + " of \"" + song.title + "\" crosses a bar line at item " +
                                        std::to_string(i));
        left -= lengths[i];
    }
}

// The beat (0-based) within its bar of a position in sixteenths from the song's start.
int beatInBar(const Song& song, int position) {
    const int bar = barSixteenths(song);
    const int fromFirstBar = position - song.pickupSixteenths;
    const int inBar = ((fromFirstBar % bar) + bar) % bar;
    return inBar / 4;
}

std::vector<int> voicing(const ChordTones& chord) {
    std::vector<int> keys;
    for (int interval : chord.intervals) {
        int key = 55 + pitchClass(chord.root + interval - 55);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

int bassKey(const ChordTones& chord) { return 40 + pitchClass(chord.root - 40); }

MidiTrack conductorTrack(const Song& song) {
    MidiTrack track;
    track.name(song.title);
    track.tempo(song.tempo);
    track.timeSignature(song.meterNumerator, song.meterDenominator);
    track.keySignature(keySharps(song.key));
    return track;
}

void addNotes(MidiTrack& track, const std::vector<PlayedNote>& notes) {
    for (const PlayedNote& n : notes)
        track.note(static_cast<int64_t>(n.start) * kTicksPerSixteenth,
                   static_cast<int64_t>(n.sixteenths) * kTicksPerSixteenth - 10, n.channel, n.key, n.velocity);
}

}  // namespace

int barSixteenths(const Song& song) { return song.meterNumerator * 16 / song.meterDenominator; }

int melodySixteenths(const Song& song) {
    int total = 0;
    for (const SongNote& n : song.melody) total += n.sixteenths;
    return total;
}

int keySharps(const std::string& keyName) {
    static const std::map<std::string, int> keys = {
        {"C", 0},   {"Am", 0},  {"D", 2},   {"Bm", 2},   {"Db", -5}, {"Bbm", -5}, {"E", 4},   {"C#m", 4},
        {"Eb", -3}, {"Cm", -3}, {"F", -1},  {"Dm", -1},  {"G", 1},   {"Em", 1},   {"Gb", -6}, {"Ebm", -6},
        {"A", 3},   {"F#m", 3}, {"Ab", -4}, {"Fm", -4},  {"B", 5},   {"G#m", 5},  {"Bb", -2}, {"Gm", -2},
        {"C#", 7},  {"A#m", 7}, {"Cb", -7}, {"Abm", -7}, {"F#", 6},  {"D#m", 6}};
    auto found = keys.find(keyName);
    if (found == keys.end()) throw std::invalid_argument("no key named " + keyName);
    return found->second;
}

std::string abcPitch(int midiKey, int sharps) {
    const std::array<int, 7> acc = keyAccidentals(sharps);
    const int pc = pitchClass(midiKey);
    int letter = -1, alteration = 0;
    std::string prefix;
    for (int l = 0; l < 7 && letter < 0; ++l)
        if (pitchClass(kNaturalPitch[static_cast<std::size_t>(l)] + acc[static_cast<std::size_t>(l)]) == pc) {
            letter = l;
            alteration = acc[static_cast<std::size_t>(l)];
        }
    for (int l = 0; l < 7 && letter < 0; ++l)
        if (kNaturalPitch[static_cast<std::size_t>(l)] == pc) {
            letter = l;
            prefix = "=";
        }
    // A black key the signature does not give: raise the letter below or
    // lower the letter above, whichever the signature leaves natural, the
    // key's own direction first.
    for (int pass = 0; pass < 2 && letter < 0; ++pass) {
        const bool raise = (sharps >= 0) == (pass == 0);
        for (int l = 0; l < 7 && letter < 0; ++l)
            if (acc[static_cast<std::size_t>(l)] == 0 &&
                kNaturalPitch[static_cast<std::size_t>(l)] == pitchClass(pc + (raise ? -1 : 1))) {
                letter = l;
                alteration = raise ? 1 : -1;
                prefix = raise ? "^" : "_";
            }
    }
    if (letter < 0) throw std::invalid_argument("cannot spell MIDI key " + std::to_string(midiKey));
    const int written = midiKey - alteration;
    const int octave = written / 12 - 1;
    std::string text = prefix;
    if (octave >= 5) {
        text += static_cast<char>(kLetters[static_cast<std::size_t>(letter)] - 'A' + 'a');
        text += std::string(static_cast<std::size_t>(octave - 5), '\'');
    } else {
        text += kLetters[static_cast<std::size_t>(letter)];
        text += std::string(static_cast<std::size_t>(4 - octave), ',');
    }
    return text;
}

std::string abcLength(int sixteenths) {
    if (sixteenths <= 0) throw std::invalid_argument("a note without length");
    if (sixteenths % 2 == 0) return sixteenths == 2 ? "" : std::to_string(sixteenths / 2);
    return sixteenths == 1 ? "/" : std::to_string(sixteenths) + "/2";
}

std::string melodyAbc(const Song& song) {
    const int sharps = keySharps(song.key);
    std::vector<int> lengths;
    for (const SongNote& n : song.melody) lengths.push_back(n.sixteenths);
    std::vector<std::size_t> barStarts;
    checkBars(song, lengths, [&](std::size_t i) { barStarts.push_back(i); }, "the melody");

    const bool hasLyrics = std::any_of(song.melody.begin(), song.melody.end(),
                                       [](const SongNote& n) { return !n.syllable.empty(); });
    std::string text = header(song, song.title);
    std::string music, lyrics;
    int barsInLine = 0, position = 0;
    bool continuation = false;  // the note is the end of a tie
    auto endLine = [&] {
        text += music + "\n";
        if (hasLyrics && !lyrics.empty()) text += "w:" + lyrics + "\n";
        music.clear();
        lyrics.clear();
        barsInLine = 0;
    };
    for (std::size_t i = 0; i < song.melody.size(); ++i) {
        if (std::find(barStarts.begin(), barStarts.end(), i) != barStarts.end()) {
            music += " |";
            if (++barsInLine == 2) endLine();
        }
        const SongNote& n = song.melody[i];
        // A note on a beat starts a new beam group; notes inside a beat stay joined.
        if (music.empty() || (position - song.pickupSixteenths) % 4 == 0) music += " ";
        if (n.key == kRest) {
            music += "z" + abcLength(n.sixteenths);
        } else {
            music += abcPitch(n.key, sharps) + abcLength(n.sixteenths);
            if (n.tiedToNext) music += "-";
            std::string syllable = continuation || n.syllable.empty() ? std::string("*") : n.syllable;
            lyrics += (lyrics.empty() ? "" : " ") + syllable;
        }
        continuation = n.key != kRest && n.tiedToNext;
        position += n.sixteenths;
    }
    music += " |]";
    endLine();
    return text;
}

std::string chordAbc(const Song& song) {
    for (const SongChord& c : song.chords)
        if (!c.symbol.empty()) chordTones(c.symbol);  // refuses a symbol the accompaniment could not play
    std::vector<int> lengths;
    for (const SongChord& c : song.chords) lengths.push_back(c.sixteenths);
    std::vector<std::size_t> barStarts;
    checkBars(song, lengths, [&](std::size_t i) { barStarts.push_back(i); }, "the chord track");
    int total = 0;
    for (int l : lengths) total += l;
    if (total != melodySixteenths(song))
        throw std::invalid_argument("the chord track of \"" + song.title + "\" is not as long as its melody");

    std::string text = header(song, song.title + " (chords)");
    std::string line;
    int bars = 0;
    for (std::size_t i = 0; i < song.chords.size(); ++i) {
        if (std::find(barStarts.begin(), barStarts.end(), i) != barStarts.end()) {
            line += " |";
            if (++bars % 4 == 0) {
                text += line + "\n";
                line.clear();
            }
        }
        const SongChord& c = song.chords[i];
        if (c.symbol.empty())
            line += " z" + abcLength(c.sixteenths);
        else
            line += " \"" + c.symbol + "\"z" + abcLength(c.sixteenths);
    }
    text += line + " |]\n";
    return text;
}

ChordTones chordTones(const std::string& symbol) {
    if (symbol.empty() || symbol[0] < 'A' || symbol[0] > 'G') throw std::invalid_argument("chord symbol " + symbol);
    int root = kNaturalPitch[static_cast<std::size_t>(std::string("CDEFGAB").find(symbol[0]))];
    std::size_t at = 1;
    if (at < symbol.size() && symbol[at] == '#') {
        root += 1;
        ++at;
    } else if (at < symbol.size() && symbol[at] == 'b') {
        root -= 1;
        ++at;
    }
    const std::string quality = symbol.substr(at);
    std::vector<int> intervals;
    if (quality.empty()) intervals = {0, 4, 7};
    else if (quality == "m") intervals = {0, 3, 7};
    else if (quality == "7") intervals = {0, 4, 7, 10};
    else if (quality == "m7") intervals = {0, 3, 7, 10};
    else throw std::invalid_argument("chord symbol " + symbol);
    return {pitchClass(root), intervals};
}

std::vector<PlayedNote> playedChords(const Song& song, AccompanimentStyle style, int chordChannel, int bassChannel,
                                     int chordVelocity, int bassVelocity) {
    std::vector<PlayedNote> played;
    int position = 0;
    for (const SongChord& span : song.chords) {
        const int start = position;
        position += span.sixteenths;
        if (span.symbol.empty()) continue;
        const ChordTones chord = chordTones(span.symbol);
        const std::vector<int> tones = voicing(chord);
        const int root = bassKey(chord);
        auto playChord = [&](int from, int length) {
            for (int key : tones) played.push_back({from, length, chordChannel, key, chordVelocity});
        };
        auto playBass = [&](int from, int length) { played.push_back({from, length, bassChannel, root, bassVelocity}); };
        switch (style) {
            case AccompanimentStyle::Sustained:
                playBass(start, span.sixteenths);
                playChord(start, span.sixteenths);
                break;
            case AccompanimentStyle::Arpeggio: {
                playBass(start, span.sixteenths);
                static constexpr std::array<int, 4> pattern = {0, 1, 2, 1};
                int step = 0;
                for (int at = start; at + 2 <= position; at += 2, ++step) {
                    const std::size_t k = static_cast<std::size_t>(pattern[static_cast<std::size_t>(step) % 4]) % tones.size();
                    played.push_back({at, 2, chordChannel, tones[k] + 12, chordVelocity});
                }
                break;
            }
            case AccompanimentStyle::Waltz:
            case AccompanimentStyle::Stride: {
                bool chordPlayed = false;
                for (int at = start; at < position; at += 4) {
                    const int length = std::min(4, position - at);
                    const int beat = beatInBar(song, at);
                    const bool bassBeat = style == AccompanimentStyle::Waltz ? beat == 0 : beat % 2 == 0;
                    if (bassBeat || at == start) playBass(at, length);
                    if (!bassBeat) {
                        playChord(at, length);
                        chordPlayed = true;
                    }
                }
                // A chord too short to reach an off beat sounds with its bass.
                if (!chordPlayed) playChord(start, std::min(4, span.sixteenths));
                break;
            }
        }
    }
    return played;
}

std::vector<PlayedNote> playedMelody(const Song& song, int channel, int velocity) {
    std::vector<PlayedNote> played;
    int position = 0;
    int heldFrom = -1;  // start of a note whose tie is still open
    for (const SongNote& n : song.melody) {
        const int start = heldFrom >= 0 ? heldFrom : position;
        position += n.sixteenths;
        if (n.key == kRest) continue;
        if (n.tiedToNext) {
            heldFrom = start;
            continue;
        }
        played.push_back({start, position - start, channel, n.key, velocity});
        heldFrom = -1;
    }
    return played;
}

double sixteenthsToSeconds(const Song& song, int sixteenths) { return sixteenths * 15.0 / song.tempo; }

std::vector<MidiTrack> accompanimentMidi(const Song& song, const Accompaniment& how) {
    MidiTrack conductor = conductorTrack(song);
    MidiTrack chords, bass;
    chords.name("Chords");
    chords.program(0, how.chordProgram);
    // The renderer mixes at a low gain and the cached wave averages the two
    // channels, so the accompaniment plays near full volume.
    chords.controller(0, 7, 127);
    bass.name("Bass");
    bass.program(1, how.bassProgram);
    bass.controller(1, 7, 127);
    for (const PlayedNote& n : playedChords(song, how.style, 0, 1, 100, 112)) addNotes(n.channel == 0 ? chords : bass, {n});
    // A beat of silence after the last chord lets it ring out.
    conductor.endAt(static_cast<int64_t>(melodySixteenths(song) + 4) * kTicksPerSixteenth);
    return {conductor, chords, bass};
}

std::vector<MidiTrack> melodyMidi(const Song& song, int melodyProgram) {
    MidiTrack conductor = conductorTrack(song);
    MidiTrack melody, chords, bass;
    melody.name(song.title);
    melody.program(0, melodyProgram);
    // Loud through the channel volume, not the velocity: the MIDI-to-ABC
    // converter marks notes above velocity 96 as accented.
    melody.controller(0, 7, 127);
    addNotes(melody, playedMelody(song, 0, 90));
    chords.name("Chords");
    chords.program(1, 0);
    chords.controller(1, 7, 60);
    bass.name("Bass");
    bass.program(2, 32);
    bass.controller(2, 7, 70);
    for (const PlayedNote& n : playedChords(song, AccompanimentStyle::Sustained, 1, 2, 50, 60))
        addNotes(n.channel == 1 ? chords : bass, {n});
    conductor.endAt(static_cast<int64_t>(melodySixteenths(song) + 4) * kTicksPerSixteenth);
    return {conductor, melody, chords, bass};
}

}  // namespace vm::datakit
