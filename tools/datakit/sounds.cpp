#include "sounds.h"

#include <cmath>
#include <stdexcept>

#include "datakit.h"
#include "sample_tuning.h"
#include "media/media_tables.h"
#include "waveforms.h"
#include "singing_voice.h"
#include "sound_output.h"
#include "soundfont_render.h"
#include "speech.h"

namespace vm::datakit {

namespace {

constexpr int kC2 = 36;  // MIDI key of C2
constexpr std::array<int, 5> kFlatNotePitchClasses = {1, 3, 6, 8, 10};  // Des Es Ges As Bes

std::string soundTablePath(int index) { return soundFileName(index); }

}  // namespace

std::vector<std::string> startupTunePaths() {
    std::vector<std::string> paths;
    for (const char* instrument : kTuneInstruments)
        paths.push_back(std::string("Sounds/MyBonnie") + instrument + ".ogg");
    return paths;
}

int soundTableKey(int index) {
    if (index >= 1 && index <= 61) return kC2 + index - 1;
    if (index >= 62 && index <= 110) return kC2 + index - 62;
    if (index >= 111 && index <= 159) return kC2 + index - 111;
    if (index >= 258 && index <= 277) {
        int octave = 2 + (index - 258) / 5, position = (index - 258) % 5;
        return 12 * (octave + 1) + kFlatNotePitchClasses[position];
    }
    return -1;
}

std::string fixedDoSyllable(int midiKey, bool flats) {
    static constexpr std::array<const char*, 12> sharpSyllables = {"Do", "Di", "Re", "Ri", "Mi", "Fa",
                                                                   "Fi", "So", "Si", "La", "Li", "Ti"};
    static constexpr std::array<const char*, 12> flatSyllables = {"Do", "Ra", "Re", "Me", "Mi", "Fa",
                                                                  "Se", "So", "Le", "La", "Te", "Ti"};
    int pitchClass = ((midiKey % 12) + 12) % 12;
    return flats ? flatSyllables[pitchClass] : sharpSyllables[pitchClass];
}

namespace {

constexpr double kNoteSeconds = 5.0;

// A flute note from the sound font. The font's samples are not all tuned
// exactly, so the note is measured and rendered again with the pitch wheel
// set against the measured error.
Samples fluteNote(int key) {
    const ChannelSetup flute{0, 73, 110};
    const MidiNote note{0.0, kNoteSeconds - 0.4, key, 100, 0};
    RenderOptions options;
    options.seconds = kNoteSeconds;
    Samples samples;
    double target = keyFrequency(key);
    for (int attempt = 0; attempt < 4; ++attempt) {
        samples = renderNotes({&flute, 1}, {&note, 1}, options);
        double measured = measureFrequency(samples, secondsToSamples(1.0), secondsToSamples(3.5), target);
        if (measured <= 0) throw std::runtime_error("no steady pitch in the flute note " + std::to_string(key));
        double error = centsBetween(measured, target);
        if (std::fabs(error) < 0.5) break;
        options.detuneCents -= error;
    }
    normalizePeak(samples, 0.7f);
    // The pitch wheel tunes the note's steady middle; its attack and its
    // vibrato are tuned here.
    tuneToNote(samples, target);
    applyFades(samples, 0.0, 0.1);
    return samples;
}

// A sung syllable, tuned from its first vowel cycles on.
Samples sungNote(int key, bool flats) {
    Samples samples = singSyllable(fixedDoSyllable(key, flats), keyFrequency(key), kNoteSeconds);
    tuneToNote(samples, keyFrequency(key));
    return samples;
}

// Guitar voicings in the shape of a barre chord on the low E string:
// root, fifth, octave, third, fifth, two octaves (with the quality's changes).
constexpr std::array<std::array<int, 6>, 5> kChordShapes = {{
    {0, 7, 12, 16, 19, 24},  // major
    {0, 7, 12, 15, 19, 24},  // minor
    {0, 7, 10, 16, 19, 24},  // dominant seventh
    {0, 7, 12, 17, 19, 24},  // "X": the suspended fourth, the third replaced by the fourth
    {0, 7, 10, 15, 19, 24},  // minor seventh
}};

Samples guitarStrum(int root, int quality, double seconds) {
    const ChannelSetup guitar{0, 25, 120};
    int bass = 40 + ((root - 4) % 12 + 12) % 12;  // E2 .. D#3
    std::vector<MidiNote> notes;
    for (int string = 0; string < 6; ++string) {
        double start = 0.005 + 0.016 * string;
        notes.push_back({start, seconds - 0.35, bass + kChordShapes[quality][string], 100 - 3 * string, 0});
    }
    RenderOptions options;
    options.seconds = seconds;
    options.reverb = true;
    Samples samples = renderNotes({&guitar, 1}, notes, options);
    normalizePeak(samples, 0.7f);
    applyFades(samples, 0.0, 0.15);
    return samples;
}

// The counting clicks: the beat lowest and loudest, the subdivisions higher.
struct ClickVoice {
    double hz;
    float amplitude;
};
constexpr std::array<ClickVoice, 6> kClickVoices = {{
    {1250, 0.9f},  // beat
    {2700, 0.55f}, // "e"
    {1900, 0.7f},  // "+"
    {2400, 0.55f}, // "a"
    {3200, 0.6f},  // triplet "trip"
    {3600, 0.6f},  // triplet "let"
}};

Samples click(int which) {
    const ClickVoice& v = kClickVoices[which];
    return clickSound(v.hz, 0.06, v.amplitude, 0x1234567u + static_cast<uint32_t>(which));
}

// A spoken count starts together with its click, so it can stand in for the
// click in the counting-voice mode.
Samples countWithClick(const std::string& word, int clickKind, float clickGain) {
    Samples out = speakAsTeacher(word, 1.4);
    normalizePeak(out, 0.7f);
    Samples tick = click(clickKind);
    Samples mixed;
    mixInto(mixed, tick, 0, clickGain);
    mixInto(mixed, out, 0, 1.0f);
    normalizePeak(mixed, 0.85f);
    return mixed;
}

// "My Bonnie Lies Over the Ocean" (traditional), one verse in 3/4 in C major:
// (start beat, beats, MIDI key); beat 0 is the pick-up.
struct TuneNote {
    double beat, beats;
    int key;
};
constexpr TuneNote kBonnieMelody[] = {
    {0, 1, 67},
    {1, 1.5, 76}, {2.5, 0.5, 74}, {3, 1, 72},
    {4, 1, 74}, {5, 1, 72}, {6, 1, 69},
    {7, 1, 67}, {8, 4, 64}, {12, 1, 67},
    {13, 1.5, 76}, {14.5, 0.5, 74}, {15, 1, 72},
    {16, 1, 72}, {17, 1, 71}, {18, 1, 72},
    {19, 5, 74}, {24, 1, 67},
    {25, 1.5, 76}, {26.5, 0.5, 74}, {27, 1, 72},
    {28, 1, 74}, {29, 1, 72}, {30, 1, 69},
    {31, 1, 67}, {32, 4, 64}, {36, 1, 67},
    {37, 1, 69}, {38, 1, 74}, {39, 1, 72},
    {40, 1, 71}, {41, 1, 69}, {42, 1, 71},
    {43, 6, 72},
};
// One chord per bar: root key (in octave 3) and the chord's other tones.
struct BarChord {
    int root;
    std::array<int, 3> tones;
};
constexpr std::array<BarChord, 16> kBonnieChords = {{
    {48, {60, 64, 67}}, {53, {60, 65, 69}}, {48, {60, 64, 67}}, {48, {60, 64, 67}},
    {48, {60, 64, 67}}, {50, {60, 66, 69}}, {43, {59, 62, 67}}, {43, {59, 62, 65}},
    {48, {60, 64, 67}}, {53, {60, 65, 69}}, {48, {60, 64, 67}}, {48, {60, 64, 67}},
    {50, {60, 66, 69}}, {43, {59, 62, 65}}, {48, {60, 64, 67}}, {48, {60, 64, 67}},
}};

struct TuneVoices {
    int melodyProgram;
    int accompanimentProgram;
    bool sustainedChords;
};

Samples bonnieTune(const TuneVoices& voices) {
    constexpr double kBeat = 0.42;
    const std::array<ChannelSetup, 2> channels = {{{0, voices.melodyProgram, 115},
                                                   {1, voices.accompanimentProgram, 80}}};
    std::vector<MidiNote> notes;
    for (const TuneNote& n : kBonnieMelody) {
        notes.push_back({n.beat * kBeat, (n.beat + n.beats) * kBeat - 0.03, n.key, 100, 0});
    }
    for (std::size_t bar = 0; bar < kBonnieChords.size(); ++bar) {
        double start = (1 + 3.0 * static_cast<double>(bar)) * kBeat;
        const BarChord& c = kBonnieChords[bar];
        notes.push_back({start, start + 3 * kBeat - 0.05, c.root, 80, 1});
        if (voices.sustainedChords) {
            for (int tone : c.tones) notes.push_back({start, start + 3 * kBeat - 0.05, tone, 60, 1});
        } else {
            for (int beat = 1; beat < 3; ++beat)
                for (int tone : c.tones)
                    notes.push_back({start + beat * kBeat, start + (beat + 0.8) * kBeat, tone, 62, 1});
        }
    }
    RenderOptions options;
    options.seconds = 49 * kBeat + 1.5;
    options.reverb = true;
    Samples samples = renderNotes(channels, notes, options);
    normalizePeak(samples, 0.7f);
    applyFades(samples, 0.0, 0.8);
    return samples;
}

// The Vorbis quality of most sounds, and of the reference notes: at the
// lower one the coding's faint noise moves a low sung note's reading by the
// program's analysis a few cents back and forth.
constexpr float kSoundQuality = 0.4f;
constexpr float kReferenceNoteQuality = 0.9f;

void addSoundJob(std::vector<Job>& jobs, const std::string& path, std::function<Samples()> make,
                 float quality = kSoundQuality) {
    jobs.push_back({path, [path, make, quality](const std::string& folder) {
                        Samples samples = make();
                        if (path.ends_with(".ogg"))
                            writeOggFile(folder + path, samples, quality);
                        else
                            writeWavFile(folder + path, samples);
                    }});
}

}  // namespace

std::vector<Job> soundJobs() {
    std::vector<Job> jobs;
    for (int index = 1; index <= 61; ++index) {
        int key = soundTableKey(index);
        addSoundJob(jobs, soundTablePath(index), [key] { return fluteNote(key); }, kReferenceNoteQuality);
    }
    for (int index = 62; index <= 110; ++index) {
        int key = soundTableKey(index);
        addSoundJob(jobs, soundTablePath(index), [key] { return sungNote(key, false); }, kReferenceNoteQuality);
    }
    for (int index = 258; index <= 277; ++index) {
        int key = soundTableKey(index);
        addSoundJob(jobs, soundTablePath(index), [key] { return sungNote(key, true); }, kReferenceNoteQuality);
    }
    for (int index = 111; index <= 159; ++index) {
        int key = soundTableKey(index);
        addSoundJob(jobs, soundTablePath(index), [key] {
            Samples s = sineTone(keyFrequency(key), kNoteSeconds, 0.6f);
            applyFades(s, 0.01, 0.08);
            return s;
        });
    }
    for (int index = 160; index <= 219; ++index) {
        int root = (index - 160) / 5, quality = (index - 160) % 5;
        addSoundJob(jobs, soundTablePath(index), [root, quality] { return guitarStrum(root, quality, 3.0); });
    }
    for (int kind = 0; kind < 6; ++kind)
        addSoundJob(jobs, soundTablePath(220 + kind), [kind] { return click(kind); });

    static const std::array<const char*, 16> numbers = {
        "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
        "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
    for (int n = 1; n <= 16; ++n)
        addSoundJob(jobs, soundTablePath(225 + n), [n] { return countWithClick(numbers[n - 1], 0, 0.6f); });
    addSoundJob(jobs, soundTablePath(242), [] { return countWithClick("count", 0, 0.6f); });
    // The spoken subdivisions with the click each one replaces.
    static const std::array<const char*, 5> syllables = {"ee", "and", "uh", "trip", "let"};
    static const std::array<int, 5> syllableClicks = {1, 2, 3, 4, 5};
    for (int k = 0; k < 5; ++k)
        addSoundJob(jobs, soundTablePath(243 + k),
                    [k] { return countWithClick(syllables[k], syllableClicks[k], 0.4f); });

    // The first feedback is the teacher's hum, the rest his words.
    addSoundJob(jobs, soundTablePath(248), [] { return hummedQuestion(0.8); });
    static const std::array<const char*, 5> feedback = {"Okay.", "Good!", "Very good!", "Excellent!", "Fantastic!"};
    for (int k = 0; k < 5; ++k)
        addSoundJob(jobs, soundTablePath(249 + k), [k] {
            Samples s = speakAsTeacher(feedback[k]);
            normalizePeak(s, 0.7f);
            return s;
        });
    addSoundJob(jobs, soundTablePath(257), [] {
        Samples s = speakAsTeacher("So, let us begin.");
        normalizePeak(s, 0.7f);
        return s;
    });
    // The accompaniment slot's own file: a few bars of strummed chords
    // (C, A minor, F, G), replaced in memory by each lesson's accompaniment.
    addSoundJob(jobs, soundTablePath(254), [] {
        Samples song;
        const std::array<std::pair<int, int>, 4> bars = {{{0, 0}, {9, 1}, {5, 0}, {7, 0}}};
        for (std::size_t bar = 0; bar < bars.size(); ++bar)
            mixInto(song, guitarStrum(bars[bar].first, bars[bar].second, 2.4), static_cast<std::size_t>(secondsToSamples(2.0 * static_cast<double>(bar))), 0.8f);
        normalizePeak(song, 0.7f);
        return song;
    });
    addSoundJob(jobs, soundTablePath(278), [] {
        Samples s = sineGlide(880.0, 220.0, 1.0, 0.6f);
        applyFades(s, 0.01, 0.1);
        return s;
    });
    addSoundJob(jobs, soundTablePath(279), [] { return Samples(static_cast<std::size_t>(secondsToSamples(0.5)), 0.0f); });

    static const std::array<TuneVoices, 5> tuneVoices = {{
        {56, 0, false},   // trumpet, piano accompaniment
        {24, 24, false},  // nylon guitar
        {0, 0, false},    // piano
        {16, 16, true},   // drawbar organ
        {40, 45, false},  // violin, pizzicato strings
    }};
    std::vector<std::string> tunes = startupTunePaths();
    for (std::size_t k = 0; k < tunes.size(); ++k) {
        TuneVoices voices = tuneVoices[k];
        addSoundJob(jobs, tunes[k], [voices] { return bonnieTune(voices); });
    }
    return jobs;
}

}  // namespace vm::datakit
