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
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "datakit.h"
#include "lessons/narrated_lessons.h"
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

// Every narrated lesson's table, as the lessons' list gives them.
const std::vector<NarrationTable>& lessonTables() {
    static const std::vector<NarrationTable> tables = [] {
        static std::array<std::string, kNarratedLessonParts.size()> names;
        std::vector<NarrationTable> made;
        for (std::size_t i = 0; i < kNarratedLessonParts.size(); ++i) {
            const NarratedLesson& lesson = kNarratedLessonParts[i];
            names[i] = "lesson " + std::to_string(lesson.number);
            made.push_back({names[i], lesson.voice.clips, lesson.voice.talkFrames, lesson.voice.slowestPace,
                            lesson.voice.phrasesApart, lesson.voice.toldSpeech});
        }
        return made;
    }();
    return tables;
}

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

std::span<const NarrationTable> narrationTables() { return lessonTables(); }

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
            const std::optional<SpokenLength> told =
                table.toldSpeech ? table.toldSpeech(static_cast<int32_t>(k) + 1) : std::nullopt;
            if (added) {
                entry.file = {name, std::string(clip.words), limit, rowName(table, k), talk, table.slowestPace,
                              table.phrasesApart, told};
                entry.wordingRow = entry.file.strictestRow;
                continue;
            }
            entry.file.phrasesApart = entry.file.phrasesApart || table.phrasesApart;
            if (told) entry.file.told = told;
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
    for (auto& [name, entry] : files) {
        const NarrationFile& file = entry.file;
        const std::size_t phrases = phrasesOfFile(file).size();
        // One clip cannot end where two lessons' talking wants it and also
        // keep its phrases apart: say so rather than give either lesson less.
        if (file.phrasesApart && file.talkFrames > 0 && phrases > 1)
            throw std::runtime_error(name + " is both spoken in phrases and aimed at a lesson's talking");
        if (file.told && phrases != file.told->pauses.size() + 1)
            throw std::runtime_error(name + " has " + std::to_string(phrases) +
                                     " phrases, but its row " + file.strictestRow + " talks in " +
                                     std::to_string(file.told->pauses.size() + 1));
        result.push_back(std::move(entry.file));
    }
    return result;
}

std::vector<std::string> spokenPhrases(std::string_view words) {
    std::vector<std::string> phrases;
    std::string phrase;
    auto endsClause = [&](std::size_t at) {
        std::size_t k = at;
        while (k > 0 && (words[k - 1] == '"' || words[k - 1] == ')' || words[k - 1] == '\'')) --k;
        return k > 0 && std::string_view(",;:.!?").find(words[k - 1]) != std::string_view::npos;
    };
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == ' ' && endsClause(i) && !phrase.empty()) {
            phrases.push_back(std::move(phrase));
            phrase.clear();
            continue;
        }
        phrase += words[i];
    }
    if (!phrase.empty()) phrases.push_back(std::move(phrase));
    while (phrases.size() > 3) {
        std::size_t join = 0;
        for (std::size_t k = 1; k + 1 < phrases.size(); ++k)
            if (phrases[k].size() + phrases[k + 1].size() < phrases[join].size() + phrases[join + 1].size()) join = k;
        phrases[join] += " " + phrases[join + 1];
        phrases.erase(phrases.begin() + static_cast<std::ptrdiff_t>(join) + 1);
    }
    return phrases;
}

std::vector<std::string> phrasesOfFile(const NarrationFile& file) {
    if (!file.phrasesApart || file.words.empty()) return {file.words};
    return spokenPhrases(file.words);
}

namespace {

int32_t spokenFramesOf(const SoundClip& clip) {
    const std::vector<int16_t> pcm = toPcm16(clip.samples);
    return spokenFramesOfSamples(pcm, 1, clip.rate);
}

// The words spoken so that they end after `talkFrames` script frames: the
// pace follows the measured length until it lands within a frame.
// `measure` says how many frames the words take where they will be played.
SoundClip speechOfLength(const std::string& words, int32_t talkFrames, double slowestPace, double& pace,
                         const std::function<int32_t(const SoundClip&)>& measure = spokenFramesOf) {
    SoundClip best;
    int32_t bestMiss = INT32_MAX;
    for (int attempt = 0; attempt < 8; ++attempt) {
        SoundClip spoken = speakAsTeacherAtOwnRate(words, pace);
        normalizePeak(spoken.samples, 0.7f);
        const int32_t frames = measure(spoken);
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

// Speaks faster than `pace`, a little more each time, until the sound fits
// the row's limit with room to spare or the fastest pace is reached; `pace`
// ends as the pace of the sound returned. No limit (0) keeps the sound.
SoundClip fasterToFit(SoundClip spoken, double limitSeconds, double& pace,
                      const std::function<SoundClip(double pace)>& speakAt) {
    if (limitSeconds <= 0) return spoken;
    const double target = limitSeconds * kFitMargin;
    for (int attempt = 0; attempt < 6 && spoken.seconds() > target && pace < kFastestPace; ++attempt) {
        pace = std::min(kFastestPace, pace * spoken.seconds() / target * 1.02);
        spoken = speakAt(pace);
    }
    return spoken;
}

}  // namespace

SoundClip fittedSpeech(const std::string& words, double limitSeconds, const std::string& clipName, int32_t talkFrames,
                       double slowestPace) {
    double pace = kNaturalPace;
    SoundClip spoken = talkFrames > 0 ? speechOfLength(words, talkFrames, slowestPace, pace)
                                      : speakAsTeacherAtOwnRate(words, pace);
    spoken = fasterToFit(std::move(spoken), limitSeconds, pace,
                         [&](double faster) { return speakAsTeacherAtOwnRate(words, faster); });
    normalizePeak(spoken.samples, 0.7f);
    if (limitSeconds > 0 && spoken.seconds() > limitSeconds) {
        char faster[32];
        std::snprintf(faster, sizeof faster, "%.2f", pace);
        throw std::runtime_error(clipName + " lasts " + secondsText(spoken.seconds()) + " even spoken " + faster +
                                 " times faster: shorten its words");
    }
    return spoken;
}

namespace {

// Script frames are 2048 samples at 44,100 Hz: the first sample at or after
// the start of a frame, at another rate.
std::size_t sampleOfFrame(int64_t frame, int rate) {
    return static_cast<std::size_t>((frame * 2048 * rate + 44099) / 44100);
}

bool loudSample(float sample) { return std::abs(std::lround(sample * 32767.0f)) > kSpokenLevel; }

// A phrase as it goes into its clip: its quiet ends cut down to a few
// milliseconds and every quiet stretch inside it kept below the phrase
// pause, so that the pauses between phrases stay the longest.
struct Phrase {
    Samples samples;
    std::size_t firstLoud = 0, lastLoud = 0;
};
Phrase phraseOf(const SoundClip& spoken, const std::string& clipName) {
    const Samples& in = spoken.samples;
    const auto longest = static_cast<std::size_t>(kLongestInnerPause * 2048.0 * spoken.rate / 44100.0);
    const auto edge = static_cast<std::size_t>(spoken.rate / 200);  // 5 ms
    std::vector<std::size_t> loud;
    for (std::size_t n = 0; n < in.size(); ++n)
        if (loudSample(in[n])) loud.push_back(n);
    if (loud.empty()) throw std::runtime_error(clipName + " has a silent phrase");
    Phrase phrase;
    const std::size_t start = loud.front() > edge ? loud.front() - edge : 0;
    for (std::size_t k = 0; k < loud.size(); ++k) {
        if (k > 0 && loud[k] - loud[k - 1] - 1 > longest) {
            // Keep the pause's two ends; its middle goes.
            const std::size_t half = longest / 2;
            phrase.samples.insert(phrase.samples.end(), in.begin() + static_cast<std::ptrdiff_t>(loud[k - 1] + 1),
                                  in.begin() + static_cast<std::ptrdiff_t>(loud[k - 1] + 1 + half));
            phrase.samples.insert(phrase.samples.end(), in.begin() + static_cast<std::ptrdiff_t>(loud[k] - half),
                                  in.begin() + static_cast<std::ptrdiff_t>(loud[k]));
        } else {
            const std::size_t from = k == 0 ? start : loud[k - 1] + 1;
            phrase.samples.insert(phrase.samples.end(), in.begin() + static_cast<std::ptrdiff_t>(from),
                                  in.begin() + static_cast<std::ptrdiff_t>(loud[k]));
        }
        if (k == 0) phrase.firstLoud = phrase.samples.size();
        phrase.samples.push_back(in[loud[k]]);
    }
    phrase.lastLoud = phrase.samples.size() - 1;
    const std::size_t end = std::min(in.size(), loud.back() + 1 + edge);
    phrase.samples.insert(phrase.samples.end(), in.begin() + static_cast<std::ptrdiff_t>(loud.back() + 1),
                          in.begin() + static_cast<std::ptrdiff_t>(end));
    return phrase;
}

// A phrase's first loud sample goes a few samples into its frame: the
// decoder may smear an onset by one or two.
constexpr std::size_t kOnsetInFrame = 4;

// The phrases one after another, each next one's first loud sample in the
// frame kPhrasePauseFrames after the one that ends the phrase before, or
// where `onsets` puts it, if that is later.
SoundClip joinedPhrases(const std::vector<SoundClip>& spoken, const std::string& clipName,
                        std::span<const int32_t> onsets = {}) {
    SoundClip clip;
    clip.rate = spoken.front().rate;
    for (std::size_t k = 0; k < spoken.size(); ++k) {
        const Phrase phrase = phraseOf(spoken[k], clipName);
        std::size_t at = 0;
        if (k > 0) {
            int32_t frame = frameAfterSample(static_cast<int64_t>(clip.samples.size()) - 1, clip.rate) + kPhrasePauseFrames;
            if (k - 1 < onsets.size()) frame = std::max(frame, onsets[k - 1]);
            at = sampleOfFrame(frame, clip.rate) + kOnsetInFrame - phrase.firstLoud;
        }
        clip.samples.resize(at, 0.0f);
        clip.samples.insert(clip.samples.end(), phrase.samples.begin(),
                            phrase.samples.begin() + static_cast<std::ptrdiff_t>(phrase.lastLoud + 1));
        if (k + 1 == spoken.size())
            clip.samples.insert(clip.samples.end(), phrase.samples.begin() + static_cast<std::ptrdiff_t>(phrase.lastLoud + 1),
                                phrase.samples.end());
    }
    return clip;
}

SoundClip spokenPhrase(const std::string& words, double pace) {
    SoundClip spoken = speakAsTeacherAtOwnRate(words, pace);
    normalizePeak(spoken.samples, 0.7f);
    return spoken;
}

// A clip in phrases: each at the pace its told frames ask for, or all at one
// pace, as little faster than the teacher's own as the row needs.
SoundClip phrasedSpeech(const NarrationFile& file, const std::string& clipName) {
    const std::vector<std::string> phrases = phrasesOfFile(file);
    std::vector<SoundClip> spoken(phrases.size());
    std::vector<int32_t> onsets;
    if (file.told) {
        for (std::size_t k = 0; k < phrases.size(); ++k) {
            const int32_t from = k == 0 ? 0 : file.told->pauses[k - 1].to;
            const int32_t to = k + 1 < phrases.size() ? file.told->pauses[k].from : file.told->frames;
            if (k > 0) onsets.push_back(from);
            // The frames the phrase takes from its own start: the first from
            // the clip's, a later one from a few samples into its frame.
            const auto measure = [&, k](const SoundClip& s) {
                const Phrase p = phraseOf(s, clipName);
                return k == 0 ? frameAfterSample(static_cast<int64_t>(p.lastLoud), s.rate)
                              : frameAfterSample(static_cast<int64_t>(p.lastLoud - p.firstLoud + kOnsetInFrame), s.rate);
            };
            double pace = kNaturalPace;
            spoken[k] = speechOfLength(phrases[k], to - from, kSlowestTalkingPace, pace, measure);
        }
    } else {
        for (std::size_t k = 0; k < phrases.size(); ++k) spoken[k] = spokenPhrase(phrases[k], kNaturalPace);
    }
    SoundClip clip = joinedPhrases(spoken, clipName, onsets);
    if (!file.told) {
        double pace = kNaturalPace;
        clip = fasterToFit(std::move(clip), file.limitSeconds, pace, [&](double faster) {
            for (std::size_t k = 0; k < phrases.size(); ++k) spoken[k] = spokenPhrase(phrases[k], faster);
            return joinedPhrases(spoken, clipName);
        });
    }
    const std::vector<int16_t> pcm = toPcm16(clip.samples);
    const std::size_t found = phrasePausesOfSamples(pcm, 1, clip.rate, kPhrasePauseFound).size();
    if (found + 1 != phrases.size())
        throw std::runtime_error(clipName + " was spoken in " + std::to_string(phrases.size()) + " phrases, but " +
                                 std::to_string(found + 1) + " are heard");
    if (file.limitSeconds > 0 && clip.seconds() > file.limitSeconds)
        throw std::runtime_error(clipName + " lasts " + secondsText(clip.seconds()) +
                                 " even spoken in phrases at the fastest pace: shorten its words");
    return clip;
}

}  // namespace

SoundClip narrationFileSound(const NarrationFile& file) {
    const std::string clipName = file.fileName + " for " + file.strictestRow;
    SoundClip sound;
    if (const SoundEffect* effect = soundEffect(file.fileName)) sound = effect->make(file.limitSeconds);
    else if (file.words.empty()) throw std::runtime_error(file.fileName + " has no words and is no sound effect");
    else if (phrasesOfFile(file).size() > 1) sound = phrasedSpeech(file, clipName);
    else {
        // A one-phrase clip whose row tells the teacher's talking ends with it.
        const int32_t talk = file.talkFrames > 0 ? file.talkFrames : file.told ? file.told->frames : 0;
        sound = fittedSpeech(file.words, file.limitSeconds, clipName, talk, file.slowestPace);
    }
    if (file.limitSeconds > 0 && sound.seconds() > file.limitSeconds)
        throw std::runtime_error(clipName + " does not fit: it lasts " + secondsText(sound.seconds()));
    return sound;
}

SoundClip decodedNarrationFile(const std::string& path) {
    std::vector<uint8_t> buffer(kSoundDecodeBufferSize);
    const DecodedClip decoded = decodeAsTheProgramDoes(path, buffer);
    SoundClip clip;
    clip.rate = decoded.rate;
    const auto channels = static_cast<std::size_t>(std::max(1, decoded.channels));
    for (std::size_t k = 0; k + channels <= decoded.samples.size(); k += channels) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += static_cast<float>(decoded.samples[k + c]) / 32768.0f;
        clip.samples.push_back(sum / static_cast<float>(channels));
    }
    return clip;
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
    std::vector<std::pair<std::string, std::size_t>> names;  // and the phrases each is spoken in
    for (const NarrationFile& file : narrationFiles(tables))
        names.emplace_back(file.fileName, soundEffect(file.fileName) ? 1 : phrasesOfFile(file).size());
    return {kSpokenLengthsPath, [names](const std::string& folder) {
                std::vector<uint8_t> buffer(kSoundDecodeBufferSize);
                SpokenLengthTable table;
                for (const auto& [name, phrases] : names) {
                    const DecodedClip clip = decodeAsTheProgramDoes(folder + "Sounds/" + name, buffer);
                    SpokenLength length{name, spokenFramesOfSamples(clip.samples, clip.channels, clip.rate), {}};
                    if (phrases > 1) {
                        length.pauses =
                            phrasePausesOfSamples(clip.samples, clip.channels, clip.rate, kPhrasePauseFound);
                        if (length.pauses.size() + 1 != phrases)
                            throw std::runtime_error(name + " was spoken in " + std::to_string(phrases) +
                                                     " phrases, but decodes to " +
                                                     std::to_string(length.pauses.size() + 1));
                    }
                    table.push_back(std::move(length));
                }
                if (!writeFileAtomically(folder + kSpokenLengthsPath, formatSpokenLengths(table)))
                    throw std::runtime_error(std::string("cannot write ") + kSpokenLengthsPath);
            }};
}

}  // namespace vm::datakit
