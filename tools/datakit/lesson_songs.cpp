#include "lesson_songs.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "core/lesson_kinds.h"
#include "sounds.h"

namespace vm::datakit {

namespace {

// Songs are written for the high voice, C4..C6: the song reader moves every
// note down one or two octaves for medium and low voices.
constexpr int kC4 = 60, kC5 = 72, kC6 = 84;
constexpr std::array<int, 8> kMajorDegree = {0, 2, 4, 5, 7, 9, 11, 12};  // degrees 1..8

int noteNumberOf(int midiKey) { return midiKey - 33; }  // NoteNumber 0 is A1

std::string rootName(int pitchClass, bool flats) {
    static constexpr std::array<const char*, 12> sharp = {"C", "C#", "D", "D#", "E", "F",
                                                          "F#", "G", "G#", "A", "A#", "B"};
    static constexpr std::array<const char*, 12> flat = {"C", "Db", "D", "Eb", "E", "F",
                                                         "Gb", "G", "Ab", "A", "Bb", "B"};
    const int pc = ((pitchClass % 12) + 12) % 12;
    return flats ? flat[static_cast<std::size_t>(pc)] : sharp[static_cast<std::size_t>(pc)];
}

// A chord of a major key by its Roman numeral.
std::string romanChord(const std::string& roman, int tonicPitchClass, bool flats) {
    if (roman == "I") return rootName(tonicPitchClass, flats);
    if (roman == "ii") return rootName(tonicPitchClass + 2, flats) + "m";
    if (roman == "IV") return rootName(tonicPitchClass + 5, flats);
    if (roman == "V") return rootName(tonicPitchClass + 7, flats);
    if (roman == "V7") return rootName(tonicPitchClass + 7, flats) + "7";
    if (roman == "vi") return rootName(tonicPitchClass + 9, flats) + "m";
    throw std::invalid_argument("Roman numeral " + roman);
}

// The part lines of a song cut into phrases of barsPerPart bars (the upbeat
// belongs to the first phrase), each with its own note range.
std::string phraseParts(const Song& song, int barsPerPart, char mode, int count) {
    const int bar = barSixteenths(song);
    std::string lines;
    int position = 0, first = 0;
    auto closePart = [&](int last) {
        int low = 51, high = 0;
        for (int k = first; k <= last; ++k) {
            const int key = song.melody[static_cast<std::size_t>(k)].key;
            if (key == kRest) continue;
            low = std::min(low, noteNumberOf(key));
            high = std::max(high, noteNumberOf(key));
        }
        if (low > high) low = high = 27;
        lines += std::to_string(first) + ";" + std::to_string(last) + ";" + mode + ";" + std::to_string(low) + "-" +
                 std::to_string(high) + ";a;" + std::to_string(count) + ";n.\n";
        first = last + 1;
    };
    for (std::size_t k = 0; k < song.melody.size(); ++k) {
        position += song.melody[k].sixteenths;
        const int fromFirstBar = position - song.pickupSixteenths;
        const bool phraseEnds = fromFirstBar > 0 && fromFirstBar % (bar * barsPerPart) == 0;
        if (phraseEnds || k + 1 == song.melody.size()) closePart(static_cast<int>(k));
    }
    return lines;
}

// Equal parts of `size` notes over the first size x parts notes.
std::string equalParts(int parts, int size, char mode, int low, int high) {
    std::string lines;
    for (int p = 0; p < parts; ++p)
        lines += std::to_string(p * size) + ";" + std::to_string(p * size + size - 1) + ";" + mode + ";" +
                 std::to_string(low) + "-" + std::to_string(high) + ";a;1;n.\n";
    return lines;
}

std::string partsFile(const char* type, const std::string& partLines) {
    return std::string(type) + "\n1.0\n" + partLines;
}

// The chord that holds the most of the given notes, the earlier candidate
// winning a tie.
std::string bestFittingChord(const std::vector<int>& keys, const std::vector<std::string>& candidates) {
    std::string best = candidates.front();
    int bestCount = -1;
    for (const std::string& symbol : candidates) {
        const ChordTones chord = chordTones(symbol);
        int count = 0;
        for (int key : keys)
            for (int interval : chord.intervals)
                if ((((key - chord.root - interval) % 12) + 12) % 12 == 0) ++count;
        if (count > bestCount) {
            bestCount = count;
            best = symbol;
        }
    }
    return best;
}

// A chord per span of `spanSixteenths` (and one for whatever is left at the
// end), each the best fit to the melody notes sounding in it.
std::vector<SongChord> fittedChords(const Song& song, int spanSixteenths, const std::vector<std::string>& candidates) {
    std::vector<SongChord> chords;
    const int total = melodySixteenths(song);
    for (int start = 0; start < total; start += spanSixteenths) {
        const int end = std::min(total, start + spanSixteenths);
        std::vector<int> keys;
        int position = 0;
        for (const SongNote& n : song.melody) {
            if (n.key != kRest && position < end && position + n.sixteenths > start) keys.push_back(n.key);
            position += n.sixteenths;
        }
        const std::string symbol = keys.empty() ? std::string() : bestFittingChord(keys, candidates);
        if (!chords.empty() && chords.back().symbol == symbol && start % barSixteenths(song) != 0)
            chords.back().sixteenths += end - start;  // the same chord goes on inside the bar
        else
            chords.push_back({symbol, end - start});
    }
    return chords;
}

const std::vector<std::string> kDiatonicChords = {"C", "F", "G", "Am", "Dm", "Em", "G7"};

// An integer draw in 0..n-1 from weights, the same on every platform.
std::size_t weightedDraw(std::mt19937& random, const std::vector<int>& weights) {
    int64_t total = 0;
    for (int w : weights) total += w;
    int64_t r = static_cast<int64_t>(random() % static_cast<uint32_t>(total));
    for (std::size_t k = 0; k < weights.size(); ++k) {
        if (r < weights[k]) return k;
        r -= weights[k];
    }
    return weights.size() - 1;
}

// ---- The narrated lessons: "Silent Night" (public domain, 1818), the first
// two phrases, in C major at the tempo of lesson 1's settings row.
Song silentNight() {
    Song s;
    s.title = "Silent Night";
    s.composer = "Traditional carol";
    s.source = "Public domain, 1818";
    s.meterNumerator = 3;
    s.tempo = 60;
    s.melody = {
        {67, 6, "Si-"}, {69, 2, "lent"}, {67, 4, "night,"}, {64, 12, ""},
        {67, 6, "Ho-"}, {69, 2, "ly"}, {67, 4, "night,"}, {64, 12, ""},
        {74, 8, "All"}, {74, 4, "is"}, {71, 12, "calm,"},
        {72, 8, "All"}, {72, 4, "is"}, {67, 12, "bright,"},
    };
    s.chords = {{"C", 12}, {"C", 12}, {"C", 12}, {"C", 12}, {"G7", 12}, {"G7", 12}, {"C", 12}, {"C", 12}};
    return s;
}

// ---- The singing lessons: a solfege exercise of two bars in a major key,
// sung with fixed-Do syllables. Lessons 3..26 sing the C major scale the
// lesson loader puts in place of the song, so their song is that scale too.
struct ExerciseNote {
    int degree;         // 1..8
    int sixteenths;
    const char* chord;  // Roman numeral starting a chord here, or nullptr
};
struct SingingPattern {
    const char* name;
    std::vector<ExerciseNote> notes;
};
const std::array<SingingPattern, 6> kSingingPatterns = {{
    {"Scale Up", {{1, 4, "I"}, {2, 4, "V"}, {3, 4, "I"}, {4, 4, "IV"}, {5, 4, "I"}, {6, 4, "IV"}, {7, 4, "V"}, {8, 4, "I"}}},
    {"Scale Down", {{8, 4, "I"}, {7, 4, "V"}, {6, 4, "IV"}, {5, 4, "I"}, {4, 4, "IV"}, {3, 4, "I"}, {2, 4, "V"}, {1, 4, "I"}}},
    {"Broken Chord", {{1, 4, "I"}, {3, 4, nullptr}, {5, 4, nullptr}, {8, 4, nullptr}, {7, 4, "V"}, {5, 4, nullptr}, {1, 8, "I"}}},
    {"Thirds", {{1, 4, "I"}, {3, 4, nullptr}, {2, 4, "V7"}, {4, 4, nullptr}, {3, 4, "I"}, {5, 4, nullptr}, {1, 8, nullptr}}},
    {"Steps", {{1, 4, "I"}, {2, 4, nullptr}, {3, 4, nullptr}, {1, 4, nullptr}, {3, 4, "I"}, {4, 4, "IV"}, {5, 8, "I"}}},
    {"Down from So", {{5, 4, "I"}, {3, 4, nullptr}, {6, 4, "IV"}, {5, 4, "I"}, {3, 4, "I"}, {2, 4, "V"}, {1, 8, "I"}}},
}};
struct SingingKey {
    const char* name;
    int tonic;  // MIDI key of the tonic, C4..B4
};
// Lessons 27..68: the key by tolerance level 4..10.
const std::array<SingingKey, 7> kSingingKeys = {{
    {"G", 67}, {"F", 65}, {"D", 62}, {"Bb", 70}, {"A", 69}, {"Eb", 63}, {"E", 64}}};

Song singingSong(int lesson) {
    const int level = (lesson - 3) / 6;
    const SingingPattern& pattern = kSingingPatterns[level < 4 ? 0 : static_cast<std::size_t>((lesson - 3) % 6)];
    const SingingKey key = level < 4 ? SingingKey{"C", kC4} : kSingingKeys[static_cast<std::size_t>(level - 4)];
    const bool flats = keySharps(key.name) < 0;
    Song s;
    s.title = std::string(pattern.name) + " in " + key.name + " Major";
    s.composer = "Solfege exercise";
    s.tempo = 60;
    s.key = key.name;
    for (const ExerciseNote& n : pattern.notes) {
        const int midi = key.tonic + kMajorDegree[static_cast<std::size_t>(n.degree - 1)];
        s.melody.push_back({midi, n.sixteenths, fixedDoSyllable(midi, flats)});
        if (n.chord)
            s.chords.push_back({romanChord(n.chord, key.tonic % 12, flats), n.sixteenths});
        else
            s.chords.back().sixteenths += n.sixteenths;
    }
    return s;
}

// ---- The note-recognition lessons 69..76: a melody over the lesson's notes
// (the Cs, then G, F, E, A, D, B of C major, then all twelve), three bars of
// eighths and a closing bar, for the 25 questions of a series.
const std::array<const char*, 8> kRecognitionTitles = {
    "The Cs", "C and G", "C, F and G", "Adding E", "Adding A", "Adding D", "The C Major Scale", "All Twelve Notes"};

Song recognitionSong(int lesson) {
    const std::vector<int> classes = recognitionPitchClasses(lesson);
    std::vector<int> allowed;
    for (int key = kC4; key <= kC6; ++key)
        if (std::find(classes.begin(), classes.end(), key % 12) != classes.end()) allowed.push_back(key);
    std::mt19937 random(static_cast<uint32_t>(lesson));
    Song s;
    s.title = kRecognitionTitles[static_cast<std::size_t>(lesson - 69)];
    s.composer = "Exercise";
    s.tempo = 60;
    int previous = kC4;
    s.melody.push_back({previous, 2, ""});
    for (int k = 1; k < 26; ++k) {
        std::vector<int> candidates, weights;
        for (int key : allowed) {
            const int distance = std::abs(key - previous);
            if (key == previous) continue;
            candidates.push_back(key);
            weights.push_back((13 - std::min(12, distance)) * (13 - std::min(12, distance)));
        }
        previous = candidates[weightedDraw(random, weights)];
        s.melody.push_back({previous, k < 24 ? 2 : 4, ""});
    }
    s.melody.push_back({kC4, 8, ""});
    std::vector<std::string> chords = kDiatonicChords;
    if (lesson == 76)
        for (const char* extra : {"E7", "A7", "D7", "Bb", "Eb", "Fm", "Cm", "Ab"}) chords.push_back(extra);
    s.chords = fittedChords(s, 8, chords);
    return s;
}

// ---- The interval lessons 79..100: thirteen intervals of the lesson, one
// eighth-note pair each, rising and falling in turn within C major.
const std::array<const char*, 7> kIntervalSteps = {"Unison and Octave", "Perfect Fifth", "Perfect Fourth",
                                                   "Major Third", "Major Sixth", "Major Second", "Major Seventh"};

bool inCMajor(int key) {
    const int pc = key % 12;
    return pc == 0 || pc == 2 || pc == 4 || pc == 5 || pc == 7 || pc == 9 || pc == 11;
}

Song intervalSong(int lesson) {
    const std::vector<int> sizes = lessonIntervals(lesson);
    const bool compound = lesson >= 93 && lesson <= 99;
    std::mt19937 random(static_cast<uint32_t>(lesson));
    Song s;
    if (lesson == 100) {
        s.title = "All Intervals";
    } else {
        const int step = (lesson - 79) % 7;
        s.title = step == 0 ? kIntervalSteps[0] : std::string("Adding the ") + kIntervalSteps[static_cast<std::size_t>(step)];
        if (lesson >= 86 && lesson <= 92) s.title += ", Harmonic";
        if (compound) s.title = "Compound Intervals: " + s.title;
    }
    s.composer = "Exercise";
    s.tempo = 60;
    // Every interval of the lesson once before any comes again.
    std::vector<int> order;
    while (order.size() < 13) {
        std::vector<int> round = sizes;
        for (std::size_t k = round.size(); k > 1; --k) std::swap(round[k - 1], round[random() % k]);
        order.insert(order.end(), round.begin(), round.end());
    }
    order.resize(13);
    for (int pair = 0; pair < 13; ++pair) {
        const int size = order[static_cast<std::size_t>(pair)];
        std::vector<int> lows;
        for (int low = kC4; low <= kC5 && low + size <= kC6; ++low)
            if (inCMajor(low) && inCMajor(low + size)) lows.push_back(low);
        const int low = lows[random() % lows.size()];
        const bool rising = pair % 2 == 0;
        const int first = rising ? low : low + size, second = rising ? low + size : low;
        const bool last = pair == 12;
        s.melody.push_back({first, last ? 4 : 2, ""});
        s.melody.push_back({second, last ? 12 : 2, ""});
    }
    s.chords = fittedChords(s, 8, kDiatonicChords);
    return s;
}

// ---- Lesson 101: broken triads of C major, two to a bar of 3/4, for the 25
// triad questions.
Song triadSong() {
    Song s;
    s.title = "Broken Triads";
    s.composer = "Exercise";
    s.meterNumerator = 3;
    s.tempo = 60;
    struct Triad {
        const char* symbol;
        std::array<int, 3> keys;
    };
    static const std::array<Triad, 8> triads = {{{"C", {60, 64, 67}}, {"Am", {69, 72, 76}}, {"F", {65, 69, 72}},
                                                {"G", {67, 71, 74}}, {"Dm", {62, 65, 69}}, {"Em", {64, 67, 71}},
                                                {"F", {65, 69, 72}}, {"G7", {67, 71, 74}}}};
    for (const Triad& t : triads) {
        for (int key : t.keys) s.melody.push_back({key, 2, ""});
        s.chords.push_back({t.symbol, 6});
    }
    for (int key : {60, 64, 67}) s.melody.push_back({key, 4, ""});
    s.chords.push_back({"C", 12});
    return s;
}

// ---- Lesson 103: "Auld Lang Syne" (traditional, Scotland), the first verse
// in F major.
Song auldLangSyne() {
    Song s;
    s.title = "Auld Lang Syne";
    s.composer = "Traditional";
    s.source = "Scotland";
    s.tempo = 60;
    s.key = "F";
    s.pickupSixteenths = 4;
    s.melody = {
        {60, 4, "Should"},
        {65, 6, "auld"}, {65, 2, "ac-"}, {65, 4, "quain-"}, {69, 4, "tance"},
        {67, 6, "be"}, {65, 2, "for-"}, {67, 4, "got,"}, {69, 4, "and"},
        {65, 6, "ne-"}, {65, 2, "ver"}, {69, 4, "brought"}, {72, 4, "to"},
        {74, 12, "mind?"}, {74, 4, "Should"},
        {72, 6, "auld"}, {69, 2, "ac-"}, {69, 4, "quain-"}, {65, 4, "tance"},
        {67, 6, "be"}, {65, 2, "for-"}, {67, 4, "got,"}, {69, 2, "and"}, {67, 2, ""},
        {65, 6, "auld"}, {62, 2, "lang"}, {62, 4, "syne,"}, {60, 4, ""},
        {65, 12, ""},
    };
    s.chords = {{"", 4},  {"F", 16}, {"C7", 16}, {"F", 16}, {"Bb", 16},
                {"F", 16}, {"C7", 16}, {"Bb", 8},  {"C7", 8}, {"F", 12}};
    return s;
}

}  // namespace

std::vector<int> recognitionPitchClasses(int lesson) {
    static const std::array<int, 7> added = {0, 7, 5, 4, 9, 2, 11};  // C, G, F, E, A, D, B
    if (lesson == 76) return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    if (lesson < 69 || lesson > 75) throw std::invalid_argument("not a note-recognition lesson");
    return std::vector<int>(added.begin(), added.begin() + (lesson - 68));
}

std::vector<int> lessonIntervals(int lesson) {
    if (lesson == 100) return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    if (lesson < 79 || lesson > 99) throw std::invalid_argument("not an interval lesson");
    static const std::array<int, 6> added = {7, 5, 4, 9, 2, 11};
    const int step = (lesson - 79) % 7;
    std::vector<int> sizes = {0, 12};
    for (int k = 0; k < step; ++k) sizes.push_back(added[static_cast<std::size_t>(k)]);
    if (lesson >= 93)
        for (int& size : sizes) size += 12;
    return sizes;
}

Song jollyGoodFellow() {
    Song s;
    s.title = "For He's a Jolly Good Fellow";
    s.composer = "Traditional";
    s.meterNumerator = 6;
    s.meterDenominator = 8;
    s.tempo = 120;
    s.pickupSixteenths = 2;
    s.melody = {
        {67, 2, ""},
        {76, 4, ""}, {76, 2, ""}, {76, 4, ""}, {74, 2, ""},
        {76, 4, ""}, {77, 2, ""}, {76, 6, ""},
        {74, 4, ""}, {74, 2, ""}, {74, 4, ""}, {72, 2, ""},
        {74, 4, ""}, {76, 2, ""}, {74, 6, ""},
        {76, 4, ""}, {76, 2, ""}, {76, 4, ""}, {74, 2, ""},
        {76, 4, ""}, {77, 2, ""}, {79, 6, ""},
        {81, 4, ""}, {79, 2, ""}, {77, 4, ""}, {76, 2, ""},
        {74, 4, ""}, {72, 6, ""},
    };
    s.chords = {{"", 2},   {"C", 12}, {"C", 12}, {"G7", 12}, {"G7", 12}, {"C", 12},
                {"C", 12}, {"F", 12}, {"G7", 4}, {"C", 6}};
    return s;
}

std::vector<int> contentFolderLessons() {
    std::vector<int> lessons = {vm::kAbsolutePitchLesson};
    for (int lesson = 1; lesson <= vm::kLessonCount; ++lesson)
        if (vm::hasExerciseScreen(lesson) || vm::isFavouriteSongLesson(lesson)) lessons.push_back(lesson);
    return lessons;
}

LessonContent lessonContent(int lesson) {
    LessonContent c;
    if (vm::isNarratedLesson(lesson)) {
        c.song = silentNight();
        c.exerciseParts = partsFile("Pitch", phraseParts(c.song, 2, 'f', 1));
        c.accompaniment = {AccompanimentStyle::Sustained, 48, 32};
    } else if (vm::isSingingLesson(lesson)) {
        c.song = singingSong(lesson);
        c.exerciseParts = partsFile("LearningBox", phraseParts(c.song, 2, 'f', 1));
        c.accompaniment = {AccompanimentStyle::Arpeggio, 24, 32};
    } else if (vm::isNoteRecognitionLesson(lesson)) {
        c.song = recognitionSong(lesson);
        c.exerciseParts = partsFile("SingleNoteRecognition", equalParts(5, 5, 'f', 27, 51));
        c.accompaniment = {AccompanimentStyle::Stride, 0, 32};
    } else if (vm::isIntervalRecognitionLesson(lesson)) {
        c.song = intervalSong(lesson);
        c.exerciseParts = partsFile("IntervalRecognition", equalParts(13, 2, 'f', 27, 51));
        c.accompaniment = {AccompanimentStyle::Stride, 0, 32};
    } else if (vm::isTriadQualityLesson(lesson)) {
        c.song = triadSong();
        c.exerciseParts = partsFile("Triad", "0;4;f;15-34;a;1;n.\n5;14;s;15-34;a;1;n.\n15;24;r;15-34;r;1;n.\n");
        c.accompaniment = {AccompanimentStyle::Waltz, 0, 32};
    } else if (vm::isFavouriteSongLesson(lesson)) {
        c.song = auldLangSyne();
        c.exerciseParts = partsFile("Song", phraseParts(c.song, 2, 'f', 1));
        c.accompaniment = {AccompanimentStyle::Stride, 0, 32};
    } else {
        throw std::invalid_argument("no lesson " + std::to_string(lesson));
    }
    return c;
}

}  // namespace vm::datakit
