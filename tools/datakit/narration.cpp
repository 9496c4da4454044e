// The narration of the narrated lessons: every clip of a lesson's narration
// table spoken by the teacher's voice from the clip's own words, each made to
// fit the script row that plays it (the next cue cuts a clip that runs on).
// A clip is spoken at the teacher's natural pace when it fits, and a little
// faster when it does not; a clip that would need more than a modest speed-up
// fails the job, naming the clip, rather than being cut off mid-word.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "datakit.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "narration.h"
#include "sound_output.h"
#include "soundfont_render.h"
#include "speech.h"

namespace vm::datakit {

namespace {

// Room left at a clip's end for the decoder's and the mixer's few samples.
constexpr double kFitMargin = 0.96;
constexpr double kFastestPace = 1.6;

double seconds(const Samples& samples) { return static_cast<double>(samples.size()) / kSampleRate; }

// A two-note chime of tubular bells that rings out within the time it has.
Samples dingDong(double limitSeconds) {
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
    return samples;
}

}  // namespace

Samples fittedSpeech(const std::string& words, double limitSeconds, const std::string& clipName) {
    double pace = kNaturalPace;
    Samples spoken = speakAsTeacher(words, pace);
    if (limitSeconds > 0) {
        const double target = limitSeconds * kFitMargin;
        for (int attempt = 0; attempt < 6 && seconds(spoken) > target; ++attempt) {
            pace = std::min(kFastestPace, pace * seconds(spoken) / target * 1.02);
            spoken = speakAsTeacher(words, pace);
            if (pace >= kFastestPace) break;
        }
    }
    normalizePeak(spoken, 0.7f);
    if (limitSeconds > 0 && seconds(spoken) > limitSeconds)
        throw std::runtime_error(clipName + " lasts " + std::to_string(seconds(spoken)) + " s, its script row " +
                                 std::to_string(limitSeconds) + " s, even spoken " + std::to_string(pace) +
                                 " times faster: shorten its words");
    return spoken;
}

Samples narrationClipSound(const NarrationClip& clip) {
    const double limit = clipTimeLimitMs(clip) / 1000.0;
    const std::string name(clip.fileName);
    Samples sound;
    if (name == "TuvkoDingDong.ogg") sound = dingDong(limit);
    else if (name == "TuvkoHmmmQuestionmark.wav") sound = hummedQuestion(std::min(1.0, limit * kFitMargin));
    else sound = fittedSpeech(std::string(clip.words), limit, name);
    if (limit > 0 && seconds(sound) > limit)
        throw std::runtime_error(name + " does not fit its script row (" + std::to_string(seconds(sound)) + " s of " +
                                 std::to_string(limit) + " s)");
    return sound;
}

std::vector<Job> narrationJobs() {
    std::vector<Job> jobs;
    for (const NarrationClip& clip : absolute_pitch::narrationClips) {
        const std::string name = "Sounds/" + std::string(clip.fileName);
        jobs.push_back({name, [name, &clip](const std::string& folder) {
                            const Samples sound = narrationClipSound(clip);
                            if (isOggClip(clip)) writeOggFile(folder + name, sound);
                            else writeWavFile(folder + name, sound);
                        }});
    }
    return jobs;
}

}  // namespace vm::datakit
