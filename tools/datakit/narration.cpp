// The narration of the narrated lessons: every file that any lesson's
// narration table names, made once, spoken by the teacher's voice from the
// file's words and fitted to the shortest script row of every table that
// plays it (the next cue cuts a clip that runs on). A clip is spoken at the
// teacher's natural pace when it fits, and a little faster when it does not;
// a clip that would need more than a modest speed-up fails the job, naming
// the clip and the row, rather than being cut off mid-word. Beside the clips
// goes the length of the words in each, measured as the program decodes it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "datakit.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/teacher.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/teacher.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/teacher.h"
#include "lessons/spoken_lengths.h"
#include "media/samples.h"
#include "narration.h"
#include "platform/files.h"
#include "sound_output.h"
#include "soundfont_render.h"
#include "speech.h"
#include "waveforms.h"

namespace vm::datakit {

namespace {

constexpr std::array kNarrationTables{
    NarrationTable{"lesson 1", absolute_pitch::narrationClips},
    NarrationTable{"lesson 2", instructions::narrationClips, instructions::givenTalkFrames},
    // Lesson 77's teacher talks as its timeline says; his words keep to it,
    // spoken no slower than the pace that still sounds natural.
    NarrationTable{"lesson 77", intervals_intro::narrationClips, intervals_intro::talkingFrames, 0.8},
    NarrationTable{"lesson 78", intervals_instructions::narrationClips, intervals_instructions::talkFrames},
    NarrationTable{"lesson 102", inside_our_methods::narrationClips},
};

// Room left at a clip's end for the decoder's and the mixer's few samples.
constexpr double kFitMargin = 0.96;
constexpr double kFastestPace = 1.6;

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// A two-note chime of tubular bells that rings out within the time it has.
// The bells' upper partials need the full 44,100 Hz (the recognition
// exercises ring it too).
SoundClip dingDong(double limitSeconds) {
    const double length = std::min(2.2, limitSeconds * kFitMargin);
    const ChannelSetup bells{0, 14, 110};
    const double second = length * 0.35;
    const std::array<MidiNote, 2> notes = {{{0.0, second, 76, 110, 0}, {second, length, 72, 100, 0}}};
    RenderOptions options;
    options.seconds = length;
    options.reverb = true;
    Samples samples = renderNotes({&bells, 1}, notes, options);
    samples.resize(std::min(samples.size(), static_cast<std::size_t>(secondsToSamples(length))));
    normalizePeak(samples, 0.7f);
    applyFades(samples, 0.0, std::min(0.3, length * 0.4));
    return {std::move(samples), kSampleRate};
}

// The teacher's hum, in his voice's rate like his words.
SoundClip hum(double limitSeconds) {
    return hummedQuestion(std::min(1.0, limitSeconds * kFitMargin), teacherVoiceRate());
}

// "Hmmm": the teacher's hum; a second where no row limits it.
SoundClip hmmm(double limitSeconds) {
    const double length = limitSeconds > 0 ? std::min(1.0, limitSeconds * kFitMargin) : 1.0;
    return hummedQuestion(length, teacherVoiceRate());
}

// A mouse button's click, short enough for the one frame it has.
SoundClip mouseClick(double limitSeconds) {
    const double length = limitSeconds > 0 ? std::min(0.03, limitSeconds * kFitMargin) : 0.03;
    Samples samples = clickSound(2500.0, length, 0.6f, 0x6d6f7573u);
    return {std::move(samples), kSampleRate};
}

// A page of a card turned over: a swish of noise that rises and falls.
SoundClip pageFlip(double limitSeconds) {
    const double length = limitSeconds > 0 ? std::min(0.6, limitSeconds * kFitMargin) : 0.6;
    const int count = secondsToSamples(length);
    Samples samples(static_cast<std::size_t>(count));
    NoiseSource noise{0x666c6970u};
    float low = 0;
    for (int i = 0; i < count; ++i) {
        low += 0.35f * (noise.next() - low);  // a soft, papery noise
        const double t = static_cast<double>(i) / count;
        const double swell = std::sin(std::numbers::pi * t) * (0.6 + 0.4 * std::sin(std::numbers::pi * 3 * t));
        samples[static_cast<std::size_t>(i)] = static_cast<float>(low * swell);
    }
    normalizePeak(samples, 0.5f);
    applyFades(samples, 0.01, 0.05);
    return {std::move(samples), kSampleRate};
}

// The first phrase of "Silent Night" (a public-domain carol) on the flute,
// starting on `firstKey`, in eighths: "Si-lent night, ho-ly night, all is
// calm, all is bright".
}  // namespace

std::span<const SilentNightNote> silentNightPhrase() {
    static constexpr std::array<SilentNightNote, 14> kPhrase{{{0, 1.5}, {2, 0.5}, {0, 1}, {-3, 3}, {0, 1.5},
                                                              {2, 0.5}, {0, 1}, {-3, 3}, {7, 2}, {7, 1},
                                                              {4, 3}, {5, 2}, {5, 1}, {0, 3}}};
    return kPhrase;
}

double silentNightLengthSeconds(double limitSeconds) {
    return limitSeconds > 0 ? std::min(10.0, limitSeconds * kFitMargin) : 10.0;
}

double silentNightEighthSeconds(double limitSeconds) {
    double eighths = 0;
    for (const SilentNightNote& s : silentNightPhrase()) eighths += s.eighths;
    return (silentNightLengthSeconds(limitSeconds) - 0.4) / eighths;  // room for the last note to die away
}

double narrationLimitSeconds(std::string_view fileName) {
    for (const NarrationFile& file : narrationFiles(narrationTables()))
        if (file.fileName == fileName) return file.limitSeconds;
    return 0;
}

namespace {

SoundClip silentNight(int firstKey, double limitSeconds) {
    const double length = silentNightLengthSeconds(limitSeconds);
    const double eighth = silentNightEighthSeconds(limitSeconds);
    const ChannelSetup flute{0, 73, 110};
    std::vector<MidiNote> notes;
    double at = 0;
    for (const SilentNightNote& s : silentNightPhrase()) {
        notes.push_back({at, at + s.eighths * eighth * 0.95, firstKey + s.fromFirst, 96, 0});
        at += s.eighths * eighth;
    }
    RenderOptions options;
    options.seconds = length;
    options.reverb = true;
    Samples samples = renderNotes({&flute, 1}, notes, options);
    samples.resize(std::min(samples.size(), static_cast<std::size_t>(secondsToSamples(length))));
    normalizePeak(samples, 0.7f);
    applyFades(samples, 0.0, 0.3);
    return {std::move(samples), kSampleRate};
}
SoundClip silentNightFromC4(double limitSeconds) { return silentNight(60, limitSeconds); }
SoundClip silentNightFromG4(double limitSeconds) { return silentNight(67, limitSeconds); }

// The files that are sounds rather than words.
struct SoundEffect {
    std::string_view fileName;
    SoundClip (*make)(double limitSeconds);
    bool atVoiceRate;
};
constexpr std::array kSoundEffects{
    SoundEffect{"TuvkoDingDong.ogg", dingDong, false},
    SoundEffect{"TuvkoHmmmQuestionmark.wav", hum, true},
    SoundEffect{"TuvkoHmmm.ogg", hmmm, true},
    SoundEffect{"TuvkoMouseClick.ogg", mouseClick, false},
    SoundEffect{"TuvkoFlipPage.ogg", pageFlip, false},
    SoundEffect{"SilentNightC4.ogg", silentNightFromC4, false},
    SoundEffect{"SilentNightG4.ogg", silentNightFromG4, false},
};

const SoundEffect* soundEffect(std::string_view fileName) {
    for (const SoundEffect& effect : kSoundEffects)
        if (effect.fileName == fileName) return &effect;
    return nullptr;
}

std::string rowName(const NarrationTable& table, std::size_t index) {
    const NarrationClip& clip = table.clips[index];
    std::string name = std::string(table.lesson) + " narration " + std::to_string(index + 1);
    if (clipFrameCount(clip) == 0) return name + " (never played)";
    name += " (frames " + std::to_string(clip.firstFrame) + ".." + std::to_string(clip.lastFrame);
    if (clip.skippedFrames != 0) name += ", " + std::to_string(clip.skippedFrames) + " skipped";
    return name + ", " + secondsText(clipTimeLimitMs(clip) / 1000.0) + ")";
}

struct DecodedClip {
    std::vector<int16_t> samples;
    int32_t channels = 0;
    int32_t rate = 0;
};

// The clip as the program decodes it: Ogg Vorbis through its own decoder;
// a WAV file's PCM data as it is (the program's WAV loader hands that to
// OpenAL unchanged, but works only with an OpenAL context, which the
// generator has no use for).
DecodedClip decodeAsTheProgramDoes(const std::string& path, std::vector<uint8_t>& buffer) {
    DecodedClip clip;
    if (path.ends_with(".ogg")) {
        int32_t size = 0;
        ALenum format = 0;
        if (decodeOggAt(path, buffer, size, clip.rate, format) != 0) throw std::runtime_error("cannot decode " + path);
        clip.channels = format == AL_FORMAT_MONO16 ? 1 : 2;
        clip.samples.resize(static_cast<std::size_t>(size) / 2);
        std::memcpy(clip.samples.data(), buffer.data(), clip.samples.size() * 2);
        return clip;
    }
    const std::optional<std::vector<uint8_t>> bytes = readWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    const std::vector<uint8_t>& b = *bytes;
    auto le16 = [&](std::size_t at) { return static_cast<uint32_t>(b[at] | b[at + 1] << 8); };
    auto le32 = [&](std::size_t at) { return le16(at) | le16(at + 2) << 16; };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + " is no WAV file");
    for (std::size_t at = 12; at + 8 <= b.size(); at += 8 + le32(at + 4) + (le32(at + 4) & 1)) {
        const uint32_t size = le32(at + 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16 && at + 24 <= b.size()) {
            if (le16(at + 8) != 1 || le16(at + 22) != 16) throw std::runtime_error(path + " is not 16-bit PCM");
            clip.channels = static_cast<int32_t>(le16(at + 10));
            clip.rate = static_cast<int32_t>(le32(at + 12));
        } else if (std::memcmp(b.data() + at, "data", 4) == 0 && clip.channels > 0) {
            const std::size_t count = std::min<std::size_t>(size, b.size() - at - 8) / 2;
            clip.samples.resize(count);
            std::memcpy(clip.samples.data(), b.data() + at + 8, count * 2);
            return clip;
        }
    }
    throw std::runtime_error(path + " holds no sound");
}

}  // namespace

std::span<const NarrationTable> narrationTables() { return kNarrationTables; }

std::vector<NarrationFile> narrationFiles(std::span<const NarrationTable> tables) {
    struct Entry {
        NarrationFile file;
        std::string wordingRow;  // the row whose words the file takes
    };
    std::map<std::string, Entry> files;
    for (const NarrationTable& table : tables) {
        for (std::size_t k = 0; k < table.clips.size(); ++k) {
            const NarrationClip& clip = table.clips[k];
            const std::string name(clip.fileName);
            const double limit = clipTimeLimitMs(clip) / 1000.0;
            auto [at, added] = files.try_emplace(name);
            Entry& entry = at->second;
            const int32_t talk = table.talkFrames ? table.talkFrames(static_cast<int32_t>(k) + 1) : 0;
            if (added) {
                entry.file = {name, std::string(clip.words), limit, rowName(table, k), talk, table.slowestPace};
                entry.wordingRow = entry.file.strictestRow;
                continue;
            }
            if (talk > 0) {
                entry.file.talkFrames = talk;
                entry.file.slowestPace = table.slowestPace;
            }
            if (entry.file.words != clip.words)
                throw std::runtime_error(name + " has two wordings: \"" + entry.file.words + "\" in " +
                                         entry.wordingRow + " and \"" + std::string(clip.words) + "\" in " +
                                         rowName(table, k));
            if (limit > 0 && (entry.file.limitSeconds == 0 || limit < entry.file.limitSeconds)) {
                entry.file.limitSeconds = limit;
                entry.file.strictestRow = rowName(table, k);
            }
        }
    }
    std::vector<NarrationFile> result;
    result.reserve(files.size());
    for (auto& [name, entry] : files) result.push_back(std::move(entry.file));
    return result;
}

namespace {

int32_t spokenFramesOf(const SoundClip& clip) {
    const std::vector<int16_t> pcm = toPcm16(clip.samples);
    return spokenFramesOfSamples(pcm, 1, clip.rate);
}

// The words spoken so that they end after `talkFrames` script frames: the
// pace follows the measured length until it lands within a frame.
SoundClip speechOfLength(const std::string& words, int32_t talkFrames, double slowestPace, double& pace) {
    SoundClip best;
    int32_t bestMiss = INT32_MAX;
    for (int attempt = 0; attempt < 8; ++attempt) {
        SoundClip spoken = speakAsTeacherAtOwnRate(words, pace);
        normalizePeak(spoken.samples, 0.7f);
        const int32_t frames = spokenFramesOf(spoken);
        const int32_t miss = std::abs(frames - talkFrames);
        if (miss < bestMiss) {
            bestMiss = miss;
            best = std::move(spoken);
        }
        if (miss <= 1 || frames <= 0) break;
        const double next = std::clamp(pace * frames / talkFrames, slowestPace, kFastestPace);
        if (next == pace) break;  // held at a bound: the same words again
        pace = next;
    }
    return best;
}

}  // namespace

SoundClip fittedSpeech(const std::string& words, double limitSeconds, const std::string& clipName, int32_t talkFrames,
                       double slowestPace) {
    double pace = kNaturalPace;
    SoundClip spoken = talkFrames > 0 ? speechOfLength(words, talkFrames, slowestPace, pace)
                                      : speakAsTeacherAtOwnRate(words, pace);
    if (limitSeconds > 0) {
        const double target = limitSeconds * kFitMargin;
        for (int attempt = 0; attempt < 6 && spoken.seconds() > target; ++attempt) {
            pace = std::min(kFastestPace, pace * spoken.seconds() / target * 1.02);
            spoken = speakAsTeacherAtOwnRate(words, pace);
            if (pace >= kFastestPace) break;
        }
    }
    normalizePeak(spoken.samples, 0.7f);
    if (limitSeconds > 0 && spoken.seconds() > limitSeconds) {
        char faster[32];
        std::snprintf(faster, sizeof faster, "%.2f", pace);
        throw std::runtime_error(clipName + " lasts " + secondsText(spoken.seconds()) + " even spoken " + faster +
                                 " times faster: shorten its words");
    }
    return spoken;
}

SoundClip narrationFileSound(const NarrationFile& file) {
    const std::string clipName = file.fileName + " for " + file.strictestRow;
    SoundClip sound;
    if (const SoundEffect* effect = soundEffect(file.fileName)) sound = effect->make(file.limitSeconds);
    else if (file.words.empty()) throw std::runtime_error(file.fileName + " has no words and is no sound effect");
    else sound = fittedSpeech(file.words, file.limitSeconds, clipName, file.talkFrames, file.slowestPace);
    if (file.limitSeconds > 0 && sound.seconds() > file.limitSeconds)
        throw std::runtime_error(clipName + " does not fit: it lasts " + secondsText(sound.seconds()));
    return sound;
}

int narrationFileRate(std::string_view fileName) {
    const SoundEffect* effect = soundEffect(fileName);
    return effect && !effect->atVoiceRate ? kSampleRate : teacherVoiceRate();
}

std::vector<Job> narrationJobs(std::span<const NarrationTable> tables) {
    std::vector<Job> jobs;
    for (NarrationFile& file : narrationFiles(tables)) {
        const std::string name = "Sounds/" + file.fileName;
        jobs.push_back({name, [name, file = std::move(file)](const std::string& folder) {
                            const SoundClip sound = narrationFileSound(file);
                            if (name.ends_with(".ogg")) writeOggFile(folder + name, sound);
                            else if (name.ends_with(".wav")) writeWavFile(folder + name, sound);
                            else throw std::runtime_error(name + " is neither Ogg Vorbis nor WAV");
                        }});
    }
    return jobs;
}

Job spokenLengthsJob(std::span<const NarrationTable> tables) {
    std::vector<std::string> names;
    for (const NarrationFile& file : narrationFiles(tables)) names.push_back(file.fileName);
    return {kSpokenLengthsPath, [names](const std::string& folder) {
                std::vector<uint8_t> buffer(kSoundDecodeBufferSize);
                SpokenLengthTable table;
                for (const std::string& name : names) {
                    const DecodedClip clip = decodeAsTheProgramDoes(folder + "Sounds/" + name, buffer);
                    table.push_back({name, spokenFramesOfSamples(clip.samples, clip.channels, clip.rate)});
                }
                if (!writeFileAtomically(folder + kSpokenLengthsPath, formatSpokenLengths(table)))
                    throw std::runtime_error(std::string("cannot write ") + kSpokenLengthsPath);
            }};
}

}  // namespace vm::datakit
