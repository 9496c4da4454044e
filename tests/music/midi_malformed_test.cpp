// Malformed MIDI files: the copier and the converter end them in a stop of
// their own block, never read past a chunk or the file, and copy what they can
// read byte for byte. Run under AddressSanitizer to see the "never past" part.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "core/stop.h"
#include "music/midi_copier.h"
#include "music/midi_test_file.h"
#include "music/midi_to_abc.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace midi_malformed_test {

namespace {

using namespace midi_test;

Track conductor() {
    Track t;
    t.timeSignature(0, 4, 2).tempo(0, 500000);
    return t.end();
}

Bytes withHeader(const Bytes& header, const std::vector<Bytes>& chunks) {
    Bytes out = header;
    for (const Bytes& c : chunks) out.insert(out.end(), c.begin(), c.end());
    return out;
}

// A note track that ends in the given raw bytes instead of an end-of-track event.
Bytes noteTrackEndingIn(std::initializer_list<uint8_t> tail) {
    Track t;
    t.noteOn(0, 0, 60).noteOff(480, 0, 60).raw(tail);
    return trackChunk(t.data);
}

Bytes conductorWith(Track t) {
    t.end();
    return midiFile(1, 480, {t, melody({{60, 0, 480}, {62, 480, 480}})});
}

struct MalformedCase {
    const char* name;
    std::optional<Bytes> file;  // none: the file does not exist
    int32_t copierStop;         // 0: the copy succeeds and equals the source
    int32_t converterStop;      // 0: the conversion succeeds
    std::optional<Bytes> copy = std::nullopt;  // what a successful copy holds when it is not the file itself
};

std::vector<MalformedCase> malformedCases() {
    const Bytes note = trackChunk(melody({{60, 0, 480}}).data);
    const Bytes conductorChunk = trackChunk(conductor().data);
    Bytes shortChunk = note;
    shortChunk.resize(note.size() - 3);  // the announced length runs past the file
    Bytes cutHeader = headerChunk(1, 1, 480);
    cutHeader.insert(cutHeader.end(), {'M', 'T', 'r'});
    Bytes wrongTrackId = note;
    wrongTrackId[3] = 'x';

    Track zeroNumerator;
    zeroNumerator.timeSignature(0, 0, 2);
    Track zeroThirtySeconds;
    zeroThirtySeconds.timeSignature(0, 4, 2, 0);
    Track zeroTempo;
    zeroTempo.tempo(0, 0);
    Track copiedTempo;
    copiedTempo.tempo(0, 500000);
    Track twelveSharps;
    twelveSharps.keySignature(0, 12);
    Track hugeDenominator;
    hugeDenominator.meta(0, 0x58, {4, 200, 24, 8});
    Track shortMeta;
    shortMeta.meta(0, 0x51, {0x07, 0xA1}).meta(0, 0x58, {3}).meta(0, 0x59, {});
    Track neverStopped;
    neverStopped.noteOn(0, 0, 60).noteOn(1u << 30, 0, 62).end();
    const uint32_t longestTuneTicks = static_cast<uint32_t>(vm::midi::kLongestTuneSteps) * 120;

    return {
        {"missing file", std::nullopt, 11512, 11523},
        {"shorter than a header", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1}, 11512, 11523},
        {"header length 7", withHeader(headerChunk(1, 1, 480, 7), {Bytes{0}, note}), 11536, 11536},
        {"not a MIDI file", withHeader(Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 1, 0, 1, 1, 224}, {note}), 11518,
         11529},
        {"33 track chunks", withHeader(headerChunk(1, 33, 480), std::vector<Bytes>(33, note)), 11513, 11513},
        {"wrong track id", withHeader(headerChunk(1, 2, 480), {conductorChunk, wrongTrackId}), 11520, 11531},
        {"chunk longer than the file", withHeader(headerChunk(1, 2, 480), {conductorChunk, shortChunk}), 11512,
         11523},
        {"fewer chunks than announced", withHeader(headerChunk(1, 3, 480), {conductorChunk, note}), 11512, 11523},
        {"chunk header cut short", cutHeader, 11512, 11523},
        {"no notes", midiFile(1, 480, {conductor()}), 0, 11535},
        {"no tracks", headerChunk(1, 0, 480), 0, 11535},
        {"key signature out of range", conductorWith(twelveSharps), 0, 11501},
        {"bar of no beats", conductorWith(zeroNumerator), 0, 11509},
        {"grid of no ticks", conductorWith(zeroThirtySeconds), 0, 11509},
        {"tempo of zero", conductorWith(zeroTempo), 0, 11509, conductorWith(copiedTempo)},
        {"division of zero", midiFile(1, 0, {conductor(), melody({{60, 0, 480}})}), 0, 11509},
        {"time signature denominator 2^200", conductorWith(hugeDenominator), 0, 11509},
        // The tune is written bar by bar up to its last sounding tick (a sixteenth is 120 ticks here).
        {"a note never stopped, long after the first", midiFile(1, 480, {neverStopped}), 0, 11524},
        {"a note held one sixteenth too long", midiFile(1, 480, {melody({{60, 0, longestTuneTicks + 120}})}), 0,
         11524},
        {"a note held as long as a tune may last", midiFile(1, 480, {melody({{60, 0, longestTuneTicks}})}), 0, 0},
        // Readable damage: the parser stops at it and the bytes are still copied.
        {"note-on without velocity at the end", withHeader(headerChunk(1, 1, 480), {noteTrackEndingIn({0x00, 0x90, 64})}),
         0, 0},
        {"meta event longer than its chunk",
         withHeader(headerChunk(1, 1, 480), {noteTrackEndingIn({0x00, 0xFF, 0x01, 0x10, 'a'})}), 0, 0},
        {"system exclusive longer than its chunk",
         withHeader(headerChunk(1, 1, 480), {noteTrackEndingIn({0x00, 0xF0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2})}), 0, 0},
        {"delta time of five bytes",
         withHeader(headerChunk(1, 1, 480), {noteTrackEndingIn({0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x90, 64, 64})}), 0, 0},
        {"delta time cut short", withHeader(headerChunk(1, 1, 480), {noteTrackEndingIn({0x81, 0x82})}), 0, 0},
        {"running status at the start of a track",
         withHeader(headerChunk(1, 1, 480), {trackChunk(Bytes{0x00, 60, 64, 0x00, 0x90, 62, 64, 0x83, 0x60, 62, 0})}),
         0, 0},
        {"unknown meta and system messages",
         withHeader(headerChunk(1, 1, 480),
                    {noteTrackEndingIn({0x00, 0xFF, 0x7E, 0x02, 1, 2, 0x00, 0xFF, 0x60, 0x00, 0x00, 0xF8, 0x00, 0xF4,
                                        0x00, 0xFF, 0x2F, 0x00})}),
         0, 0},
        {"note byte above 127", withHeader(headerChunk(1, 1, 480), {noteTrackEndingIn({0x00, 0x90, 0x90, 64})}), 0,
         0},
        {"tempo, meter and key events too short", conductorWith(shortMeta), 0, 0},
        // Bytes after the last announced chunk are not copied.
        {"trailing bytes after the last chunk",
         withHeader(midiFile(1, 480, {melody({{60, 0, 480}})}), {Bytes{'j', 'u', 'n', 'k'}}), 0, 0,
         midiFile(1, 480, {melody({{60, 0, 480}})})},
    };
}

class MalformedMidi : public ::testing::TestWithParam<MalformedCase> {
protected:
    void SetUp() override { vm::setStopHandler(vm::throwProgramStopped); }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // The stop a call ends in, 0 when it returns.
    template <typename Call>
    int32_t stopOf(Call call) {
        try {
            call();
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    }

};

TEST_P(MalformedMidi, EndsInTheCallersStopOrCopiesWhatItReads) {
    const MalformedCase& c = GetParam();
    vm::setMidiConversion(0, 500.0);
    if (!c.file) {
        // No file at all: the stops of the file readers themselves.
        testing_support::TempDataFolder data;
        EXPECT_EQ(stopOf([&] { vm::copyMidiFile("in.mid", "copy.mid"); }), c.copierStop);
        EXPECT_EQ(stopOf([&] { vm::convertMidiToAbc("in.mid", "out.mid", "abc.txt", 0, -1); }), c.converterStop);
        return;
    }
    Bytes copy;
    EXPECT_EQ(stopOf([&] { copy = vm::copyMidiBytes(*c.file); }), c.copierStop);
    if (c.copierStop == 0) {
        EXPECT_EQ(copy, c.copy ? *c.copy : *c.file);
    }
    std::string abc;
    EXPECT_EQ(stopOf([&] { abc = vm::convertMidiBytesToAbc(*c.file, 0, -1).abcText; }), c.converterStop);
    if (c.converterStop == 0) {
        EXPECT_NE(abc.find("\nV:1\n"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedMidi, ::testing::ValuesIn(malformedCases()),
                         [](const ::testing::TestParamInfo<MalformedCase>& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 name.push_back(std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
                             return name;
                         });

}  // namespace

}  // namespace midi_malformed_test
