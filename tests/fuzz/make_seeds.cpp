// Writes the seed corpora of the fuzz targets: small valid files made by the
// program's own writers and the tests' file builders, one folder per target.
//
//   velmaroc_fuzz_seeds <folder>      (tests/fuzz/corpus when run from the top)
//
// Existing seeds of the same name are replaced; regression inputs are left alone.
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/stop.h"
#include "exercises/recognition/melody_names.h"
#include "fuzz_support.h"
#include "lesson_song.h"
#include "media/samples.h"
#include "media/texture_archive.h"
#include "media/wav_writer.h"
#include "music/abc_reader.h"
#include "music/aiff_file.h"
#include "music/aiff_to_wav.h"
#include "music/exercise_parts.h"
#include "music/midi_copier.h"
#include "music/midi_test_file.h"
#include "music/midi_to_abc.h"
#include "music/song_copies.h"
#include "music/song_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/al_device.h"
#include "support/archive_builder.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"
#include "userdata/admin_password.h"
#include "userdata/calendar.h"
#include "userdata/score_file.h"
#include "userdata/statistics_format.h"
#include "userdata/statistics_import.h"
#include "userdata/text_scrambler.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"
#include "core/program_state.h"
#include "music/song_options.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

fs::path corpusFolder;

// Writes the seed and has its reader read it: a seed must be accepted whole,
// or it would only ever show the fuzzer a refusal. Gives the seed's path.
std::string writeSeed(const std::string& target, const std::string& name, const Bytes& bytes,
                      const std::function<void(const std::string&)>& read) {
    fs::path folder = corpusFolder / target;
    fs::create_directories(folder);
    std::string path = (folder / ("seed-" + name)).string();
    testing_support::writeBytes(path, bytes);
    try {
        read(path);
    } catch (const vm::ProgramStopped& stopped) {
        throw std::runtime_error(path + ": the reader stops with " + std::to_string(stopped.stopNumber));
    }
    return path;
}

Bytes fileBytes(const std::string& path) {
    auto bytes = vm::readWholeFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path);
    return *bytes;
}

// For the readers that name their file below the data folder: the seed is
// copied there under the name its target gives it, and that name is handed on.
std::string asDataFile(const std::string& relative, const std::string& seedPath) {
    const Bytes bytes = fileBytes(seedPath);
    fuzz::writeInput(relative, bytes.data(), bytes.size());
    return relative;
}

// ---- Lesson songs: how the abc_reader and exercise_parts targets read them ----------

// A song seed is read as the target reads it: as melody and as chord track.
void readAbc(const std::string& path) {
    fuzz::resetProgramState();
    vm::session.currentUserTessitura = 2;
    const Bytes song = fileBytes(path);
    fuzz::readLessonSong(song, song);
}

// ---- Texture archives: the sizes texture_archive_fuzz asks for -------------

void readArchive(const std::string& path) {
    vm::openTextureArchive(asDataFile("images.prod/FuzzedSet", path));
    for (auto [width, height] : fuzz::kArchivePictureSizes) vm::readNextPicture(width, height);
    vm::closeTextureArchive();
}

// Squares of two colours: compressed they take little room, so the seeds stay small.
Bytes squaresPicture(int32_t width, int32_t height) {
    Bytes rgba(static_cast<std::size_t>(width) * height * 4);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            bool light = (x / 16 + y / 16) % 2 == 0;
            p[0] = light ? 230 : 40;
            p[1] = light ? 200 : 60;
            p[2] = static_cast<uint8_t>(width + height);
            p[3] = 255;
        }
    return rgba;
}

void textureArchiveSeeds(const std::string& scratch) {
    // The writer's own archive of all seven pictures.
    std::vector<vm::ArchivePicture> pictures;
    for (auto [width, height] : fuzz::kArchivePictureSizes) pictures.push_back({width, height, squaresPicture(width, height)});
    const std::string path = scratch + "/archive";
    if (!vm::writeTextureArchive(path, pictures)) throw std::runtime_error("writeTextureArchive");
    writeSeed("texture_archive", "all-pictures", fileBytes(path), readArchive);

    // Hand-placed entries: size fields with blanks as well as zeros, the
    // fourth field ending exactly on the first block end or reaching across
    // it, and the sixth picture stored uncompressed so its data fills a whole
    // block.
    using testing_support::ArchiveEntry;
    using testing_support::minimumStoredLength;
    auto stored = [](int32_t width, int32_t height, std::size_t length) {
        return testing_support::storedZlib(squaresPicture(width, height), length);
    };
    auto compressed = [](int32_t width, int32_t height) {
        Bytes rgba = squaresPicture(width, height);
        uLongf length = compressBound(static_cast<uLong>(rgba.size()));
        Bytes out(length);
        if (compress2(out.data(), &length, rgba.data(), static_cast<uLong>(rgba.size()), 9) != Z_OK)
            throw std::runtime_error("compress2");
        out.resize(length);
        return out;
    };
    auto field = [](std::size_t length, int32_t width, int32_t height) {
        return testing_support::zeroPaddedField(length, width, height);
    };
    // Stored streams only grow in steps of 5 bytes: the second picture,
    // stored or compressed, moves the fourth field to one place or the other.
    for (bool storedSecond : {true, false}) {
        std::vector<ArchiveEntry> entries;
        const std::size_t first = minimumStoredLength(8 * 8 * 4);
        entries.push_back({field(first, 8, 8), stored(8, 8, first)});
        Bytes second = storedSecond ? stored(1, 1, minimumStoredLength(4)) : compressed(1, 1);
        char blankField[16];
        std::snprintf(blankField, sizeof blankField, "%8zu", second.size() + 1);
        entries.push_back({blankField, second});
        const std::size_t thirdMinimum = minimumStoredLength(64 * 32 * 4);
        std::size_t third = testing_support::kBlock - 4 - (6 + 8 + first + 8 + second.size() + 8);
        third -= (third - thirdMinimum) % 5;
        entries.push_back({field(third, 64, 32), stored(64, 32, third)});
        for (int k = 3; k < 7; ++k) {
            auto [width, height] = fuzz::kArchivePictureSizes[static_cast<std::size_t>(k)];
            Bytes data = k == 5 ? stored(width, height, minimumStoredLength(static_cast<std::size_t>(width) * height * 4))
                                : compressed(width, height);
            entries.push_back({field(data.size(), width, height), data});
        }
        writeSeed("texture_archive", storedSecond ? "field-ends-at-block-end" : "field-across-block-end",
                  testing_support::buildArchive(entries), readArchive);
    }
}

// ---- Sounds -----------------------------------------------------------------

void soundSeeds() {
    using testing_support::sineFrames;
    ALuint buffer = fuzz::openNullSoundBuffer();
    auto readWav = [buffer](const std::string& path) {
        vm::loadWavSound(asDataFile("Sounds/Fuzzed.wav", path), buffer);
    };
    auto readOgg = [buffer](const std::string& path) {
        vm::loadOggSound(asDataFile("Sounds/Fuzzed.ogg", path), buffer);
    };
    writeSeed("wav", "mono16", vm::buildWavFile(sineFrames(200, 1, 44100), 1, 44100), readWav);
    writeSeed("wav", "stereo16", vm::buildWavFile(sineFrames(100, 2, 22050), 2, 22050), readWav);
    writeSeed("wav", "mono8", testing_support::makeWav(200, 1, 8, 11025), readWav);
    writeSeed("wav", "stereo8", testing_support::makeWav(100, 2, 8, 8000), readWav);
    writeSeed("ogg", "mono", testing_support::encodeOgg(sineFrames(2000, 1, 44100), 1, 44100), readOgg);
    writeSeed("ogg", "stereo", testing_support::encodeOgg(testing_support::noiseFrames(3000, 2), 2, 22050), readOgg);
}

// ---- Users, scores and statistics ------------------------------------------------

void userDataSeeds() {
    testing_support::TempDataFolder scratch;
    const std::string usersPath = vm::resolvePath(vm::kUsersFileName);
    const std::string scoresPath = vm::resolvePath(vm::kScoreFileName);

    // The seeds are read back in a folder of their own, not to disturb the files made here.
    auto readUsers = [](const std::string& path) {
        testing_support::TempDataFolder reading;
        vm::UserRecord admin = vm::users[0];
        vm::writeFileAtomically(vm::resolvePath(vm::kUsersFileName), fileBytes(path));
        vm::readUsersFile();
        if (vm::users[0].name != admin.name) throw std::runtime_error(path + " reads back wrong");
    };
    auto readScores = [](const std::string& path) {
        testing_support::TempDataFolder reading;
        vm::writeFileAtomically(vm::resolvePath(vm::kScoreFileName), fileBytes(path));
        vm::readScoreFile();
    };
    vm::createUsersFile("Teacher", "Secret+Word 1");
    vm::createScoreFile();
    writeSeed("users_file", "new", fileBytes(usersPath), readUsers);
    writeSeed("score_file", "new", fileBytes(scoresPath), readScores);

    // Two more users with a history: scores, learning boxes, note selections
    // and training days.
    int32_t anna = vm::addUser("Anna");
    int32_t ben = vm::addUser("Ben");
    vm::setUserTessitura(anna, 2);
    vm::setLastLesson(anna, 37);
    vm::recordLessonScore(3, anna, 2, 9);
    vm::recordLessonScore(3, ben, 1, 12);
    vm::recordLessonScore(70, 1, 3, 200);
    vm::LearningBoxGrid box;
    vm::loadLearningBox(anna, 5, 0, box);
    box[0][1] = 27;
    box[2][4] = 40;
    vm::saveLearningBox(anna, 5, 0, box);
    vm::NoteSelectionRecord selection;
    vm::readNoteSelectionRecord(ben, 80, selection);
    selection.excluded[3] = 1;
    selection.counts[7] = 12;
    vm::writeNoteSelectionRecord(ben, 80, selection);
    static int32_t today = vm::dayValueOf(2014, 12, 24);
    vm::setTodaySource([] { return today; });
    vm::recordTimelineResult(anna, 0, 4, 3, 20);
    vm::recordTimelineResult(anna, 0, 70, 1, 60);
    today += 1;
    vm::recordTimelineResult(anna, 0, 80, 5, 5);
    vm::setTodaySource(nullptr);
    writeSeed("users_file", "three-users", fileBytes(usersPath), readUsers);
    writeSeed("score_file", "scores", fileBytes(scoresPath), readScores);

    // An older installation's file: the password kept in scrambled form.
    vm::users[vm::kAdminPasswordRecord].name = vm::scrambleXor("TeacherKey");
    vm::writeUsersFile();
    writeSeed("users_file", "scrambled-password", fileBytes(usersPath), readUsers);

    // Statistics files of Anna's timeline, put together as the export writes them.
    const vm::UserRecord& record = vm::users[static_cast<std::size_t>(vm::findUserIndex(anna))];
    auto statistics = [&](const std::string& name, const vm::UserRecord& source, bool withReportLines) {
        int64_t days = 0, hits = 0, misses = 0;
        for (const vm::TimelineDay& day : source.timeline)
            if (vm::isUsedDay(day)) ++days, hits += vm::dayHits(day), misses += vm::dayMisses(day);
        vm::StatisticsCheckSums sums;
        std::string file;
        auto line = [&](const std::string& text) { file += text + std::string(vm::kStatisticsLineEnd); };
        std::string header = vm::formatStatisticsHeader(vm::dayValueOf(2015, 1, 2));
        if (!withReportLines) header[vm::kStatisticsMinorVersionPosition - 1] = '0';
        line(header);
        std::string reserved = vm::formatReservedLine("Velmaroc 1.0");
        sums.add(reserved);
        line(reserved);
        // The import compares the name with the one of user 1 of the fuzz target.
        for (const std::string& text : {std::string("Teacher"), std::to_string(days), std::to_string(hits),
                                        std::to_string(misses), std::string("Female"), std::string("31"),
                                        std::string("Voice"), std::string("12")})
            line(text);
        if (withReportLines) {
            line("1");
            line("0");
        }
        for (const vm::TimelineDay& day : source.timeline) {
            std::string date = vm::formatDayText(day.date);
            sums.add(date);
            line(date);
            for (auto counters : vm::dayBlockCounters(day)) line(vm::formatCounterLine(counters));
        }
        line(vm::formatCheckLine(sums, 'Q'));
        writeSeed("statistics_import", name, Bytes(file.begin(), file.end()), [](const std::string& path) {
            vm::UserRecord teacher = vm::users[0];
            vm::ImportResult result = vm::importStatistics(0, path);
            vm::users[0] = teacher;
            vm::writeUsersFile();
            if (result != vm::importAccepted) throw std::runtime_error(path + ": import result " + std::to_string(result));
        });
    };
    statistics("two-days", record, true);
    statistics("two-days-v1.0", record, false);
    statistics("no-days", vm::UserRecord{}, true);
}

// ---- MIDI files: the same seeds for the copier and the converter ----------------

void midiSeeds() {
    using namespace midi_test;
    std::vector<std::pair<std::string, Bytes>> files;

    // A song: conductor track with meter, tempo, key and copyright; a melody
    // with its lyrics; an accompaniment with chords.
    Track conductor;
    conductor.text(0, 0x02, "(c) Velmaroc").text(0, 0x03, "Song").timeSignature(0, 3, 2).tempo(0, 600000)
        .keySignature(0, -2).end(1440);
    Track melodyTrack;
    melodyTrack.text(0, 0x03, "Melody").program(0, 0, 73);
    melodyTrack = melody({{67, 0, 480}, {69, 480, 240}, {71, 720, 240}, {72, 960, 960}, {70, 1920, 160},
                          {69, 2080, 160}, {67, 2240, 160}},
                         0, melodyTrack);
    // Lyrics ride on the melody's times through a track of their own text.
    Track lyrics;
    lyrics.text(0, 0x05, "Hap").text(480, 0x05, "py ").text(240, 0x05, "birth").text(240, 0x05, "day ")
        .text(960, 0x05, "to").end(480);
    Track chords = melody({{48, 0, 1440}, {52, 0, 1440}, {55, 0, 1440}, {50, 1440, 720}, {53, 1440, 720}}, 1);
    files.emplace_back("format1-song", midiFile(1, 480, {conductor, melodyTrack, lyrics, chords}));

    // Format 0: channels interleaved, running status, controllers, pitch
    // bend, aftertouch, a system-exclusive message and the drum channel.
    Track mixed;
    mixed.tempo(0, 500000).timeSignature(0, 4, 2).program(0, 0, 0).event(0, {0xB0, 7, 100})
        .event(0, {0x90, 60, 90}).raw({0, 64, 80}).event(0, {0x99, 36, 100}).event(240, {0xE0, 0, 64})
        .event(0, {0xA0, 60, 30}).event(0, {0xD0, 20}).event(0, {0xF0, 3, 0x7E, 0x7F, 0xF7})
        .event(240, {0x80, 60, 0}).raw({0, 64, 0}).event(0, {0x89, 36, 0}).noteOn(0, 2, 67).noteOff(480, 2, 67)
        .end();
    files.emplace_back("format0-channels", midiFile(0, 96, {mixed}));

    // A karaoke file: marker text, line marks and syllables as text events.
    Track karaoke;
    karaoke.text(0, 0x01, "@KMIDI KARAOKE FILE").text(0, 0x01, "@Tsong").text(0, 0x01, "\\Twin")
        .noteOn(0, 0, 72).text(240, 0x01, "kle").noteOff(0, 0, 72).noteOn(0, 0, 72).text(240, 0x01, "/twin")
        .noteOff(0, 0, 72).noteOn(0, 0, 79).text(240, 0x01, "kle ").noteOff(0, 0, 79).end(240);
    files.emplace_back("karaoke", midiFile(1, 240, {conductor, karaoke}));

    // Time-code division (25 frames, 40 ticks each), swing and triplets.
    files.emplace_back("time-code", midiFile(1, static_cast<int>(0xE728),
                                             {conductor, melody({{60, 0, 300}, {62, 300, 100}, {64, 400, 133},
                                                                 {65, 533, 133}, {67, 666, 134}, {72, 800, 1600}})}));

    // Many tracks, one of them empty, after a meter of 6/8.
    Track sixEight;
    sixEight.timeSignature(0, 6, 3, 8).tempo(0, 400000).keySignature(0, 5).end();
    std::vector<Track> many{sixEight};
    for (int k = 0; k < 5; ++k)
        many.push_back(melody({{55 + k, 0, 180}, {57 + k, 180, 180}, {59 + k, 360, 360}}, k));
    many.push_back(Track{}.end());
    files.emplace_back("many-tracks", midiFile(1, 120, many));

    for (const auto& [name, bytes] : files) {
        writeSeed("midi_copier", name, bytes, [&](const std::string& path) {
            vm::setMidiConversion(3, 450.0);
            vm::copyMidiBytes(fileBytes(path));
        });
        std::string tune;
        writeSeed("midi_to_abc", name, bytes, [&](const std::string& path) {
            tune = vm::convertMidiBytesToAbc(fileBytes(path), 0, -1).abcText;
        });
        // The converter is the program's own writer of lesson songs.
        writeSeed("abc_reader", "converted-" + name, Bytes(tune.begin(), tune.end()), readAbc);
    }
}

// ---- Lesson songs and exercise parts -----------------------------------------------

void lessonSeeds() {
    auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    writeSeed("abc_reader", "lesson-song", bytesOf(fuzz::kLessonMelody), readAbc);
    // Everything else the reader knows: every bar line, decorations, tuplets,
    // broken rhythms, rests, octave marks, a continued line, comments and the
    // other forms of the header fields.
    writeSeed("abc_reader", "all-signs",
              bytesOf("% all signs\r\nT:Signs\r\nS:Seeds\r\nM:C\r\nL:C\r\nQ:3/8=40\r\nK:Bbm\r\n"
                      "[|.C ~D MEF | LG RA HB Tc uc' vc,, ||: (2CD (3EFG z2 x/ C<D E>F |\\\r\n"
                      "_B ^c =e3/2 f// g/2/ a3 :|: ((AB) c) :: d4- | d ]| a |] b :| c |]: d [| e ||: f\r\n"
                      "w:Do re mi~fa so\\-la * _ ti | do- re\r\n"),
              readAbc);
    writeSeed("abc_reader", "chord-track", bytesOf(std::string("Q:60\n") + fuzz::kLessonChords), readAbc);

    const std::pair<const char*, const char*> parts[] = {
        {"five-parts", "Pitch\n1\n0;3;f;24-36;a;2;n.\n4;7;s;10-40;b;1;u2.\n8;11;c;5-30;c;0;d3.\n"
                       "12;15;r;12-40;x;3;r5.\n16;24;h;0-51;r;50;R12.\n"},
        {"interval-first", "IntervalFirst\r\n2.5\r\n0;1;f;20-30;a;1;u1.\r\n2;3;f;20-30;a;1;d12.\r\n"},
        {"interval-last", "IntervalLast\n0.1\n0;24;c;24-36;r;0;r0.\n"},
        {"continued-lines", "NameInterval\n4.5\n0; 5; s;\\\n 24-36; b;\\\n 7; u4.\n6;9;f;30-40;a;1;n.\n\n"
                            "% the list ends at the blank line\n"},
        {"song", "Song\n1.25\n0;24;f;0-51;a;0;n.\n"},
    };
    for (const auto& [name, text] : parts) {
        writeSeed("exercise_parts", name, bytesOf(text), [&](const std::string& path) {
            fuzz::resetProgramState();
            vm::session.currentUserTessitura = 2;
            fuzz::readLessonSong(fuzz::textBytes(fuzz::kLessonMelody), fuzz::textBytes(fuzz::kLessonChords));
            if (vm::melodyNoteCount != 25 || vm::chordNoteCount != 25)
                throw std::runtime_error("the lesson song has " + std::to_string(vm::melodyNoteCount) + " notes and " +
                                         std::to_string(vm::chordNoteCount) + " chords");
            const vm::ExercisePartsRead parts = vm::readExercisePartsText(fileBytes(path));
            vm::songPlayhead.exerciseValue = parts.value;
            vm::varyExerciseParts(parts.partCount);
        });
    }
}

// ---- Rendered sound caches and the settings file -------------------------------

void otherSeeds() {
    auto readAiff = [&](const std::string& path) {
        const std::string aiff = asDataFile("Music/Fuzzed.aiff", path);
        vm::convertAiffToWav(aiff, "Music/Fuzzed.wav");
        vm::convertAiffToWavWithGain(aiff, "Music/Fuzzed.wav", 2.8);
    };
    std::vector<int16_t> stereo = testing_support::sineFrames(300, 2, 44100);
    writeSeed("aiff_to_wav", "sine", vm::buildAiffFile(stereo), readAiff);
    std::vector<int16_t> loud(200);
    for (std::size_t i = 0; i < loud.size(); ++i) loud[i] = i % 2 ? 32767 : -32768;
    writeSeed("aiff_to_wav", "full-scale", vm::buildAiffFile(loud), readAiff);
    writeSeed("aiff_to_wav", "silence", vm::buildAiffFile(std::vector<int16_t>{}), readAiff);

    auto readSettings = [](const std::string& path) {
        testing_support::TempDataFolder reading;
        Bytes text = fileBytes(path);
        vm::writeFileAtomically(vm::resolvePath(vm::kSettingsFileName), text);
        vm::readSettingsFile();
        if (vm::defaultAdminPassword == vm::kBuiltInDefaultAdminPassword)
            throw std::runtime_error(path + ": the password is not taken");
    };
    auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    writeSeed("settings_file", "password", bytesOf("DefaultAdminPassword=Secret Word 1\n"), readSettings);
    writeSeed("settings_file", "blanks-and-other-keys",
              bytesOf("Language = en\r\n  DefaultAdminPassword =  Class-Room_7+ \r\nVolume=80\r\n"), readSettings);

    // The melody-names file: two lines per interval 0..12, by columns. The
    // default folder's own file is committed beside these as seed-default-folder.
    auto readMelodyNames = [](const std::string& path) {
        testing_support::TempDataFolder reading;
        Bytes text = fileBytes(path);
        fuzz::writeInput(vm::kMelodyNamesPath, text.data(), text.size());
        vm::interval_recognition::readMelodyNames();
        if (vm::interval_recognition::intervalMelodyNames[12].descendingSongName.empty())
            throw std::runtime_error(path + ": the last title is not taken");
    };
    constexpr const char* kNotes[] = {"C4 ", "C#4", "Bb3", "G3 ", "F#5", "A1 ", "C6 "};
    auto melodyNames = [&](const char* lineEnd) {
        std::string text;
        for (int line = 0; line < 26; ++line) {
            char buffer[96];
            std::snprintf(buffer, sizeof buffer, "%-10s%02d     %03d    %s   Melody %d %s%s", line % 2 ? "down" : "up",
                          line % 7, 100 - line, kNotes[line % 7], line / 2, line % 2 ? "falling" : "rising", lineEnd);
            text += buffer;
        }
        return bytesOf(text);
    };
    writeSeed("melody_names", "lf", melodyNames("\n"), readMelodyNames);
    writeSeed("melody_names", "crlf", melodyNames("\r\n"), readMelodyNames);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    corpusFolder = argv[1];
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        // The scratch data folder of the readers that name their files below it.
        testing_support::TempDataFolder data;
        testing_support::TempFolder scratch;
        textureArchiveSeeds(scratch.path());
        soundSeeds();
        userDataSeeds();
        midiSeeds();
        lessonSeeds();
        otherSeeds();
    } catch (const vm::ProgramStopped& stopped) {
        std::fprintf(stderr, "stop %d (hint %d)\n", stopped.stopNumber, stopped.errorHint);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
