// The lesson folders: content files, accompaniments, interval melodies and the
// lessons' own sound files.
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "core/vocabulary.h"
#include "music/song_options.h"
#include "core/stop.h"
#include "datakit.h"
#include "interval_melodies.h"
#include "lesson_songs.h"
#include "music/aiff_to_wav.h"
#include "screens/lesson_loader.h"
#include "music/midi_copier.h"
#include "music/midi_reader.h"
#include "music/midi_render.h"
#include "music/midi_to_abc.h"
#include "platform/files.h"
#include "platform/midi_synth.h"
#include "platform/paths.h"
#include "singing_voice.h"
#include "sound_output.h"
#include "soundfont_render.h"
#include "sounds.h"

namespace vm::datakit {

namespace {

void writeText(const std::string& path, const std::string& text) {
    if (!writeFileAtomically(path, text)) throw std::runtime_error("cannot write " + path);
}

// The folder of a lesson's accompaniment and sample sound, ending in "/".
std::string lessonFolder(int lesson) { return std::string(lessonFolderNames[static_cast<std::size_t>(lesson)]) + "/"; }

// A content path of the lesson loader, spelt as the folder on disk is: the
// loader names "lesson1/..." where the folder is "Lesson1".
std::string onDisk(const std::string& root, const std::string& relative) { return resolvePathBelow(root, relative); }

// The program's own calls stop the program on a fault; here a fault fails the job.
template <typename Work>
void asProgram(const std::string& what, Work work) {
    setStopHandler(throwProgramStopped);
    try {
        work();
    } catch (const ProgramStopped& stop) {
        setStopHandler(nullptr);
        throw std::runtime_error(what + ": the program stopped with " + std::to_string(stop.stopNumber) + " hint " +
                                 std::to_string(stop.errorHint));
    }
    setStopHandler(nullptr);
}

// What the lesson loader does when a lesson's cached accompaniment is missing:
// the MIDI accompaniment brought to the song's tempo, rendered, and converted
// into the cached wave of that tempo. The intermediate files go to a scratch
// folder, so that files the program left in the lesson folder stay as they are.
// The program's calls name files below its data folder, which is the root here.
void renderAccompanimentCache(const std::string& root, const std::string& scratch, int lesson) {
    const LessonContent content = lessonContent(lesson);
    const std::string folder = lessonFolder(lesson);
    writeMidiFile(root + folder + "Accompaniment.mid", accompanimentMidi(content.song, content.accompaniment));
    const double beatDurationMs = 60.0 / content.song.tempo * 1000.0;
    asProgram(folder + "Accompaniment.mid", [&] {
        setMidiConversion(0, beatDurationMs);
        copyMidiFile(folder + "Accompaniment.mid", scratch + "ConvAccompaniment.mid");
        exportWithQuickTime(scratch + "ConvAccompaniment.mid", scratch + "Accompaniment.aif", nullptr);
        convertAiffToWav(scratch + "Accompaniment.aif", cachedAccompanimentPath(lesson, content.song.tempo));
    });
}

// What the interval exercise does on the first request for a melody: render,
// convert with its gain, and turn the MIDI file into ABC text, the upbeat of
// the melody-names line handed to the converter.
void renderMelodyCache(const std::string& root, const std::string& scratch, const IntervalMelody& melody) {
    const std::string base = melodyBaseName(melody);
    writeMidiFile(root + base + ".mid", melodyMidi(melody.song, 0));
    asProgram(base, [&] {
        exportWithQuickTime(base + ".mid", scratch + "melody.aif", nullptr);
        convertAiffToWavWithGain(scratch + "melody.aif", base + ".wav", 2.8);
        convertMidiToAbc(base + ".mid", base + "out.mid", base + "ABC-Notes.txt", melody.song.pickupSixteenths, -1);
    });
}

// The sound font renders a song: the melody (when melodyProgram >= 0) over
// its chord track.
Samples renderSong(const Song& song, int melodyProgram, const Accompaniment& how, bool reverb) {
    std::vector<ChannelSetup> channels = {{1, how.chordProgram, 85}, {2, how.bassProgram, 95}};
    std::vector<PlayedNote> played = playedChords(song, how.style, 1, 2, 64, 80);
    if (melodyProgram >= 0) {
        channels.push_back({0, melodyProgram, 110});
        const std::vector<PlayedNote> melody = playedMelody(song, 0, 100);
        played.insert(played.end(), melody.begin(), melody.end());
    }
    std::vector<MidiNote> notes;
    for (const PlayedNote& n : played)
        notes.push_back({sixteenthsToSeconds(song, n.start), sixteenthsToSeconds(song, n.start + n.sixteenths) - 0.02,
                         n.key, n.velocity, n.channel});
    RenderOptions options;
    options.seconds = sixteenthsToSeconds(song, melodySixteenths(song)) + 1.5;
    options.reverb = reverb;
    Samples samples = renderNotes(channels, notes, options);
    normalizePeak(samples, 0.7f);
    applyFades(samples, 0.0, 0.5);
    return samples;
}

// The song sample screen's recording of a singing lesson: the male voice
// sings Do Mi So Do at tempo 35 in C major over strummed guitar chords.
Samples singingLessonSample() {
    Song song;
    song.tempo = 35;
    song.melody = {{60, 4, "Do"}, {64, 4, "Mi"}, {67, 4, "So"}, {72, 4, "Do"}};
    song.chords = {{"C", 16}};
    Samples out = renderSong(song, -1, {AccompanimentStyle::Stride, 25, 32}, true);
    for (auto& sample : out) sample *= 0.6f;
    int position = 0;
    for (const SongNote& n : song.melody) {
        const double seconds = sixteenthsToSeconds(song, n.sixteenths);
        Samples voice = singSyllable(n.syllable, keyFrequency(n.key), seconds);
        applyFades(voice, 0.0, 0.08);
        mixInto(out, voice, static_cast<std::size_t>(secondsToSamples(sixteenthsToSeconds(song, position))), 0.8f);
        position += n.sixteenths;
    }
    normalizePeak(out, 0.7f);
    return out;
}

std::vector<int> allLessons() {
    std::vector<int> lessons;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) lessons.push_back(lesson);
    return lessons;
}

}  // namespace

std::vector<std::string> lessonSubfolders() {
    std::vector<std::string> folders;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson)
        folders.emplace_back(lessonFolderNames[static_cast<std::size_t>(lesson)]);
    folders.push_back("lesson101");  // lesson 103's content; its accompaniment lies in "LastSparelesson"
    folders.push_back("IntervalMelodies");
    return folders;
}

std::vector<Job> lessonJobs() {
    std::vector<Job> jobs;
    for (int lesson : contentFolderLessons()) {
        const LessonContentPaths paths = lessonContentPaths(lesson);
        // Named by the melody file as it lies on disk ("Lesson1/ABC-Notes.txt").
        const std::string folder = lesson == 103 ? "lesson101/" : lessonFolder(lesson);
        jobs.push_back({folder + "ABC-Notes.txt", [lesson, paths](const std::string& root) {
                            const LessonContent content = lessonContent(lesson);
                            writeText(onDisk(root, paths.notes), melodyAbc(content.song));
                            writeText(onDisk(root, paths.chords), chordAbc(content.song));
                            writeText(onDisk(root, paths.parts), content.exerciseParts);
                            if (!paths.waveAccompaniment.empty())
                                writeWavFile(onDisk(root, paths.waveAccompaniment),
                                             renderSong(content.song, -1, {AccompanimentStyle::Stride, 4, 33}, true));
                        }});
    }
    jobs.push_back({"IntervalMelodies/MelodyNames.txt", [](const std::string& root) {
                        writeText(root + "IntervalMelodies/MelodyNames.txt", melodyNamesText(intervalMelodies()));
                    }});
    jobs.push_back({"SampleSound.ogg", [](const std::string& root) {
                        const std::vector<uint8_t> sample = encodeOggVorbis(singingLessonSample(), 0.0f, 0x53616d70u);
                        // No recording for the other lessons: a short silence.
                        auto silence = [](double seconds) {
                            return encodeOggVorbis(Samples(static_cast<std::size_t>(secondsToSamples(seconds)), 0.0f),
                                                   0.0f, 0x5369u);
                        };
                        const std::vector<uint8_t> blink = silence(0.15), pause = silence(3.0);
                        for (int lesson : allLessons()) {
                            const bool recorded = lesson >= 3 && lesson <= 101;
                            const std::vector<uint8_t>& bytes = recorded ? sample : lesson == 1 ? blink : pause;
                            const std::string path = root + lessonFolder(lesson) + "SampleSound.ogg";
                            if (!writeFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
                        }
                    }});
    jobs.push_back({"Sounds/HeIsAJollyGoodFellow.ogg", [](const std::string& root) {
                        writeOggFile(root + "Sounds/HeIsAJollyGoodFellow.ogg",
                                     renderSong(jollyGoodFellow(), 10, {AccompanimentStyle::Sustained, 0, 32}, true));
                    }});
    return jobs;
}

std::vector<Job> renderedCacheJobs() {
    // One job: the program's MIDI reader, renderer and converter keep their
    // state in globals, so their calls run one after another.
    return {{"rendered accompaniments and melodies", [](const std::string& root) {
                 if (!startMidiRenderer()) throw std::runtime_error("cannot start the MIDI renderer");
                 const std::string scratch = ".datakit-render/";
                 std::filesystem::create_directories(root + scratch);
                 // No other job reads the program's data folder.
                 struct DataFolderAtRoot {
                     std::string saved = dataFolder;
                     std::string scratchPath;
                     DataFolderAtRoot(const std::string& root, const std::string& scratch)
                         : scratchPath(root + scratch) {
                         dataFolder = root;
                     }
                     ~DataFolderAtRoot() {
                         dataFolder = saved;
                         std::error_code error;
                         std::filesystem::remove_all(scratchPath, error);
                     }
                 } atRoot(root, scratch);
                 for (int lesson : allLessons()) renderAccompanimentCache(root, scratch, lesson);
                 for (const IntervalMelody& melody : intervalMelodies()) renderMelodyCache(root, scratch, melody);
             }}};
}

}  // namespace vm::datakit
