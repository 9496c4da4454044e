// Contents:
//   Module state
//   Event data: lengths, bounds, notes and meta events
//   Track entries, notes and texts
//   The event parser
//   Divisions
//   Headers, chunks and whole files
//   The conversion the copier applies
#include "music/midi_reader.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

#include "core/stop.h"
#include "music/midi_to_abc.h"
#include "core/bytes.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

namespace midi {

// ---- Module state ----

MidiConversion midiConversion;

namespace {

// Longer texts are cut in the parsed result only; the output keeps the event whole.
constexpr std::size_t kMaxMetaText = 255;
// Channels count from 0 here, so this is the channel MIDI users know as 10. Its note numbers
// select drum sounds, not pitches, and so are not transposed.
constexpr uint8_t kDrumChannel = 9;

// The largest exponent a time signature's denominator may carry (2^30 still
// fits the 32-bit denominator).
constexpr int kMaxDenominatorPower = 30;
// The converter's "zero step" stop: the file's meter or tempo leaves no grid.
constexpr int32_t kZeroStepStop = 11509;

// Consumed bytes pass through here in both modes, so events the parser does not interpret still
// reach the copy unchanged.
void emit(MidiParse& p, const uint8_t* bytes, std::size_t count) { p.output.insert(p.output.end(), bytes, bytes + count); }

// ---- Event data: lengths, bounds, notes and meta events ----

// A variable-length quantity at cursor, written out byte by byte as it is
// consumed. False when the chunk ends inside it.
bool readVarLen(MidiParse& p, std::span<uint8_t> data, std::size_t& cursor, uint32_t& value) {
    value = 0;
    while (cursor < data.size()) {
        uint8_t byte = data[cursor++];
        emit(p, &byte, 1);
        // Each byte adds seven bits, and its high bit says that another follows: 0x81 0x48 gives 1
        // * 128 + 72 = 200.
        value = (value << 7) | (byte & 0x7Fu);
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

// The same quantity read without consuming it; false when it runs past the chunk.
bool peekVarLen(std::span<const uint8_t> data, std::size_t& cursor, uint32_t& value) {
    value = 0;
    while (cursor < data.size()) {
        uint8_t byte = data[cursor++];
        value = (value << 7) | (byte & 0x7Fu);
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

// Whether the whole event starting at position (after its delta time) lies
// inside the chunk; an event that does not is never used.
bool eventFits(std::span<const uint8_t> data, std::size_t position, uint8_t runningStatus) {
    // The position must lie inside the chunk; parseMidiTrack checks that before calling.
    uint8_t first = data[position];
    uint8_t status = (first & 0x80) ? first : runningStatus;
    std::size_t cursor = position + ((first & 0x80) ? 1 : 0);
    // 64 bits hold the cursor plus a 32-bit length without wrapping, even where size_t has only 32
    // bits.
    uint64_t end = cursor;
    switch (status & 0xF0) {
        case 0x80: case 0x90: case 0xA0: case 0xB0: case 0xE0: end = cursor + 2; break;
        case 0xC0: case 0xD0: end = cursor + 1; break;
        default: {
            uint32_t length = 0;
            if (status == 0xF0 || status == 0xF7) {
                if (!peekVarLen(data, cursor, length)) return false;
                end = static_cast<uint64_t>(cursor) + length;
            } else if (status == 0xFF) {
                if (cursor >= data.size()) return false;
                ++cursor;  // meta type
                if (!peekVarLen(data, cursor, length)) return false;
                end = static_cast<uint64_t>(cursor) + length;
            }
            break;
        }
    }
    return end <= data.size();
}

// Shifts a note and, if it leaves 0..127, brings it back by octaves so that it keeps its letter.
// Note 120 moved by 10 would be 130, so it becomes 118.
int32_t transposeNote(int32_t p) {
    int32_t t = midiConversion.transposition;
    int32_t r = p + t;
    if (r > 127) r = p - 12 + t;
    else if (r < 0) r = p + 12 + t;
    // Only a transposition of more than an octave can still leave the range;
    // fold it back by octaves so the byte stays a note number.
    while (r > 127) r -= 12;
    while (r < 0) r += 12;
    return r;
}

// Karaoke texts use a leading slash or backslash to start a new line or page; these marks are
// layout and not part of the syllable.
bool isLineMark(char c) { return c == '/' || c == '\\' || c == '|' || c == '\n' || c == '\r'; }

void readMetaText(MidiParse& p, std::span<const uint8_t> bytes) {
    if (!p.parseMode) return;
    std::size_t n = bytes.size() < kMaxMetaText ? bytes.size() : kMaxMetaText;
    p.metaText.assign(reinterpret_cast<const char*>(bytes.data()), n);
}

// Runs in parse mode only and files what it reads under p.currentTrack, so the caller must have
// chosen the track first. The last argument carries the spacing of one text over to the next
// within a chunk.
void handleMetaEvent(MidiParse& p, uint8_t type, std::span<const uint8_t> bytes, int64_t time, bool& previousEndedWithSpace) {
    MidiTrackEntry& track = p.tracks[static_cast<std::size_t>(p.currentTrack)];
    switch (type) {
        case 0x01:
            readMetaText(p, bytes);
            // The count is never lowered during a file, so once the marker is seen, later texts
            // and lyrics follow the karaoke rules.
            if (p.metaText.starts_with("@KMIDI KARAOKE")) p.karaokeMarkerCount += 1;
            track.textEventCount += 1;
            // Text events become syllables only in karaoke files, where a leading '@' marks
            // information about the song instead of words to sing.
            if (p.karaokeMarkerCount > 0 && (p.metaText.empty() || p.metaText[0] != '@'))
                addTextItem(p, p.metaText, 0, previousEndedWithSpace);
            break;
        case 0x02:
            readMetaText(p, bytes);
            if (p.currentTrack == 0) p.copyrightText = p.metaText;
            break;
        case 0x03:
            readMetaText(p, bytes);
            if (p.currentTrack < kNamedTracks) p.trackNames[static_cast<std::size_t>(p.currentTrack)] = p.metaText;
            break;
        case 0x04: case 0x06: case 0x07:
            readMetaText(p, bytes);
            break;
        case 0x05:
            readMetaText(p, bytes);
            track.lyricEventCount += 1;
            addTextItem(p, p.metaText, 5, previousEndedWithSpace);
            break;
        case 0x2F:
            track.endTime = time;
            break;
        case 0x51:
            // Shorter tempo events carry no tempo to take. A tempo of zero would
            // stand for the file's quarter note lasting no time at all.
            if (!p.fileTempoSeen && bytes.size() >= 3) {
                // Three bytes, highest first, hold microseconds per quarter note: 07 A1 20 is
                // 500000, or half a second. Only the first tempo of the file is kept.
                int32_t tempo = bytes[0] << 16 | bytes[1] << 8 | bytes[2];
                if (tempo == 0) stopProgram(0, kZeroStepStop);
                p.fileTempo = tempo;
                p.fileTempoSeen = true;
            }
            break;
        case 0x58:
            if (bytes.size() >= 4) {
                // A bar must hold at least one sixteenth (one grid step); the
                // meter is refused before it can outlive this file.
                int32_t numerator = bytes[0];
                // A bar holds 16 * numerator / denominator sixteenths. 3/4 passes, as 4 is not
                // above 48, while 1/32 is refused, as 32 is above 16. The power is tested before
                // the shift so that the shift stays in range.
                if (numerator == 0 || bytes[1] > kMaxDenominatorPower || (int64_t{1} << bytes[1]) > 16 * numerator)
                    stopProgram(0, kZeroStepStop);
                p.timeSigNumerator = numerator;
                // The file stores the denominator as a power of two, so 6/8 arrives as 6 and 3.
                p.timeSigDenominator = int32_t{1} << bytes[1];
                p.clocksPerClick = bytes[2];
                p.thirtySecondsPerQuarter = bytes[3];
                setMeter(p.timeSigNumerator, p.timeSigDenominator, bytes[3], p.fileHeader.division);
            }
            break;
        case 0x59:
            // The byte is signed: sharps are positive and flats negative, so 0xFD means three
            // flats.
            if (!bytes.empty()) p.keySharps = static_cast<int8_t>(bytes[0]);
            break;
        default:
            break;
    }
}

}  // namespace

// ---- Track entries, notes and texts ----

int32_t findChannelTrack(const MidiParse& p, int32_t channel) {
    // The search does not stop at a match, so the last entry with the channel wins; -1 means there
    // is none.
    int32_t found = -1;
    for (int32_t i = 0; i < kMidiTrackEntries; ++i)
        if (p.tracks[static_cast<std::size_t>(i)].channel == channel) found = i;
    return found;
}

// Gives each new channel the next entry in order of first appearance, so entry numbers in a format
// 0 file do not follow channel numbers.
int32_t channelTrack(MidiParse& p, int32_t channel) {
    int32_t found = findChannelTrack(p, channel);
    if (found >= 0) return found;
    // One entry is held back: the last one is not handed out to a channel.
    if (p.channelTrackCount >= kMidiTrackEntries - 1) stopProgram(0, 11510);
    p.tracks[static_cast<std::size_t>(p.channelTrackCount)].channel = channel;
    return p.channelTrackCount++;
}

void startNote(MidiParse& p, int32_t pitch, int32_t channel, int32_t velocity) {
    MidiTrackEntry& track = p.tracks[static_cast<std::size_t>(p.currentTrack)];
    MidiNote note;
    note.pitch = pitch;
    note.channel = channel;
    note.velocity = velocity;
    note.startTick = p.currentTime;
    // While a note sounds, duration holds its start tick, and stopNote turns that into a length. A
    // start at 480 and a stop at 720 leave 240.
    note.duration = p.currentTime;
    note.index = track.noteCount;
    note.tieCount = 0;
    track.notes.push_back(note);
    if (channel == kDrumChannel) track.isDrumTrack = true;
    track.noteCount += 1;
    // The address is kept until the note ends, so track.notes must be a container whose elements
    // stay in place as it grows.
    p.activeNotes.push_back(&track.notes.back());
}

// Ends the oldest sounding note of this pitch and channel, so overlapping repeats finish in the
// order they began. A stop with no matching note does nothing.
void stopNote(MidiParse& p, int32_t pitch, int32_t channel) {
    for (auto it = p.activeNotes.begin(); it != p.activeNotes.end(); ++it) {
        MidiNote* note = *it;
        if (note->pitch == pitch && note->channel == channel) {
            note->duration = p.currentTime - note->duration;
            // Erasing invalidates the iterator, so the loop has to end here.
            p.activeNotes.erase(it);
            return;
        }
    }
}

Syllable makeSyllableText(std::string_view text, bool karaoke) {
    Syllable result;
    // Positions count from 1, as the karaoke conventions are described.
    std::size_t start = (!text.empty() && isLineMark(text[0])) ? 2 : 1;
    // Plain lyrics lose a leading space, while karaoke texts keep it as the sign of a new word.
    // Outside karaoke, " love " becomes "love" with endsWithSpace set.
    if (start <= text.size() && text[start - 1] == ' ' && !karaoke) start += 1;
    if (start > text.size()) return result;
    // Takes everything but the last character, which is added below only if it is not a space.
    result.text.assign(text.substr(start - 1, text.size() - start));
    char last = text.back();
    if (last != ' ') {
        result.text.push_back(last);
    } else if (text.size() == 1) {
        // A lone space in a karaoke file still takes up a syllable, so it gets a visible
        // placeholder.
        result.text = "_";
        result.endsWithSpace = true;
    } else {
        result.endsWithSpace = true;
    }
    return result;
}

void addTextItem(MidiParse& p, std::string_view text, int32_t kind, bool& previousEndedWithSpace) {
    // Dropped texts leave previousEndedWithSpace alone, so the next syllable is still judged
    // against the last one kept.
    if (text.empty() || (text.size() == 1 && isLineMark(text[0]))) return;
    Syllable syllable = makeSyllableText(text, p.karaokeMarkerCount > 0);
    TextItem item;
    item.text = std::move(syllable.text);
    item.time = p.currentTime;
    item.kind = kind;
    item.endsWithSpace = syllable.endsWithSpace;
    // In karaoke files a syllable joins the one before it unless a line mark, a leading space or
    // the previous trailing space separates them: "Hel" followed by "lo" makes one word.
    if (p.karaokeMarkerCount > 0)
        item.joinsPrevious = !isLineMark(text[0]) && text[0] != ' ' && !previousEndedWithSpace;
    else
        item.joinsPrevious = !item.endsWithSpace;
    previousEndedWithSpace = item.endsWithSpace;
    p.tracks[static_cast<std::size_t>(p.currentTrack)].texts.push_back(std::move(item));
}

// ---- The event parser ----

std::size_t parseMidiTrack(MidiParse& p, std::span<uint8_t> data) {
    // Whatever lies before cursor has already been written to p.output, on every way out of the
    // loop. The caller relies on this to append the rest of the chunk from the returned position.
    std::size_t cursor = 0;
    int64_t time = 0;
    uint8_t runningStatus = 0;
    int64_t lastOnsetTime = -1;
    bool previousEndedWithSpace = false;
    if (p.parseMode) p.currentTime = 0;
    const bool formatZero = p.fileHeader.format == 0;

    while (cursor < data.size()) {
        uint32_t delta = 0;
        if (!readVarLen(p, data, cursor, delta)) break;
        time += delta;
        // Once the event is known to fit, the cases below can read its data bytes without testing
        // the size again.
        if (cursor >= data.size() || !eventFits(data, cursor, runningStatus)) break;
        // Note times are 32-bit ticks; a track that runs past them ends there.
        if (p.parseMode && time > std::numeric_limits<int32_t>::max()) break;

        if (p.parseMode) {
            p.currentTime = time;
            // Counts a chord once per tick, when an event follows a note-on with no delay. After
            // an event at 0, three note-ons at 480 add one: the second counts and sets
            // lastOnsetTime, so the third does not. The chunk's first event only sets the mark.
            if (lastOnsetTime == -1) {
                lastOnsetTime = time;
            } else if (delta == 0 && time != lastOnsetTime &&
                       !(cursor + 1 < data.size() && data[cursor + 1] == 0x2F) && (runningStatus & 0xF0) == 0x90) {
                // The current status byte has not been read yet, so runningStatus still names the
                // previous event's channel.
                if (formatZero) p.currentTrack = channelTrack(p, runningStatus & 0x0F);
                p.tracks[static_cast<std::size_t>(p.currentTrack)].chordOnsetCount += 1;
                lastOnsetTime = time;
            }
        }

        uint8_t status = runningStatus;
        if (data[cursor] & 0x80) {
            status = data[cursor];
            emit(p, &data[cursor], 1);
            ++cursor;
            // Only channel messages are remembered. After a meta or system event, a data byte
            // without a status continues the last channel message, as eventFits also assumes.
            if (status < 0xF0) runningStatus = status;
        }
        // A format 0 file keeps all channels in one chunk, so the track is chosen for each event.
        // The low four bits of a meta event's 0xFF are 15, so those events gather in the entry for
        // channel 15.
        if (p.parseMode && formatZero) p.currentTrack = channelTrack(p, status & 0x0F);

        const int32_t channel = status & 0x0F;
        switch (status & 0xF0) {
            case 0x80:
            case 0x90: {
                int32_t pitch = data[cursor];
                // Note-offs are shifted like note-ons, or they would no longer match the notes
                // they end. The new pitch goes back into the buffer because the output is taken
                // from there.
                if (channel != kDrumChannel && pitch <= 127) {
                    pitch = transposeNote(pitch);
                    data[cursor] = static_cast<uint8_t>(pitch);
                }
                int32_t velocity = data[cursor + 1];
                emit(p, &data[cursor], 2);
                cursor += 2;
                if (p.parseMode) {
                    // A note-on with velocity 0 is the MIDI way of writing a note-off.
                    if ((status & 0xF0) == 0x90 && velocity > 0) startNote(p, pitch, channel, velocity);
                    else stopNote(p, pitch, channel);
                }
                break;
            }
            case 0xA0: case 0xB0: case 0xE0:
                emit(p, &data[cursor], 2);
                cursor += 2;
                break;
            case 0xC0: case 0xD0:
                emit(p, &data[cursor], 1);
                cursor += 1;
                break;
            default:
                if (status == 0xF0 || status == 0xF7) {
                    uint32_t length = 0;
                    readVarLen(p, data, cursor, length);
                    emit(p, &data[cursor], length);
                    cursor += length;
                } else if (status == 0xFF) {
                    uint8_t type = data[cursor];
                    emit(p, &data[cursor], 1);
                    ++cursor;
                    uint32_t length = 0;
                    readVarLen(p, data, cursor, length);
                    // Overwrites the tempo before the bytes are emitted: 600000 becomes 09 27 C0.
                    // The event keeps its size, so the chunk length already written stays true.
                    if (!p.parseMode && type == 0x51 && length >= 3) {
                        data[cursor] = static_cast<uint8_t>(midiConversion.tempo >> 16);
                        data[cursor + 1] = static_cast<uint8_t>(midiConversion.tempo >> 8);
                        data[cursor + 2] = static_cast<uint8_t>(midiConversion.tempo);
                    }
                    std::span<const uint8_t> bytes = data.subspan(cursor, length);
                    emit(p, bytes.data(), bytes.size());
                    cursor += length;
                    if (p.parseMode) handleMetaEvent(p, type, bytes, time, previousEndedWithSpace);
                    // Bytes after the end-of-track event are not interpreted; the caller copies
                    // them as they are.
                    if (type == 0x2F) return cursor;
                }
                // Other system messages carry no data bytes.
                break;
        }
    }
    return cursor;
}

// ---- Divisions ----

int32_t ticksPerQuarter(int16_t division) {
    if (division >= 0) return division;
    // Time code divisions count ticks per second, so a quarter note is taken as half a second, as
    // at 120 beats per minute. 1000 ticks per second give 500.
    return static_cast<int32_t>(std::nearbyint(timeCodeTicksPerSecond(division) * 0.5));
}

double timeCodeTicksPerSecond(int16_t division) {
    if (division >= 0) return 0.0;
    // The high byte is the negated frame rate and the low byte the ticks per frame: 0xE728 means
    // 25 frames of 40 ticks, 1000 per second. A rate of 29 stands for drop-frame time code and
    // counts as 29.97.
    int frames = -static_cast<int8_t>(static_cast<uint16_t>(division) >> 8);
    int ticksPerFrame = division & 0xFF;
    double framesPerSecond = frames == 29 ? 29.97 : frames;
    return framesPerSecond * ticksPerFrame;
}

// ---- Headers, chunks and whole files ----

bool readBigEndian32(MidiInput& input, uint32_t& value) {
    // The position never passes the end, so the subtraction cannot wrap, whereas adding to the
    // position could.
    if (input.bytes.size() - input.position < 4) return false;
    value = getBe32(input.bytes.data() + input.position);
    input.position += 4;
    return true;
}

bool readBigEndian16(MidiInput& input, uint16_t& value) {
    if (input.bytes.size() - input.position < 2) return false;
    value = getBe16(input.bytes.data() + input.position);
    input.position += 2;
    return true;
}

namespace {

bool readId(MidiInput& input, std::array<char, 4>& id) {
    if (input.bytes.size() - input.position < 4) return false;
    std::memcpy(id.data(), input.bytes.data() + input.position, 4);
    input.position += 4;
    return true;
}

}  // namespace

bool readMidiHeader(MidiInput& input, MidiHeader& header) {
    uint16_t format = 0, trackCount = 0, division = 0;
    // The chain reads the fields in file order and stops at the first that is cut off, so its
    // order must not change.
    if (!readId(input, header.id) || !readBigEndian32(input, header.length) || !readBigEndian16(input, format) ||
        !readBigEndian16(input, trackCount) || !readBigEndian16(input, division))
        return false;
    header.format = static_cast<int16_t>(format);
    header.trackCount = static_cast<int16_t>(trackCount);
    header.division = static_cast<int16_t>(division);
    // The first chunk is taken to start right after these 14 bytes, so no other header length is
    // accepted. This is tested before the caller looks at the "MThd" id.
    if (header.length != 6) stopProgram(0, 11536);
    return true;
}

bool readChunkHeader(MidiInput& input, ChunkHeader& chunk) {
    return readId(input, chunk.id) && readBigEndian32(input, chunk.length);
}

MidiParse readMidiBytes(std::span<const uint8_t> bytes, const MidiReadStops& stops, bool parseMode) {
    MidiParse p;
    p.parseMode = parseMode;
    MidiInput input{bytes, 0};

    MidiHeader header;
    if (!readMidiHeader(input, header)) stopProgram(0, stops.read);
    p.fileHeader = header;
    emit(p, input.bytes.data(), 14);
    if (std::string_view(header.id.data(), 4) != "MThd") stopProgram(0, stops.headerId);
    if (header.trackCount > kMaxTrackChunks) stopProgram(0, 11513);
    // Parsing clears the shared transposition so that notes keep their written pitch.
    // setMidiConversion therefore has to be called after a parse and before the copy that needs
    // it.
    if (p.parseMode) midiConversion.transposition = 0;

    for (int chunk = 0; chunk < header.trackCount; ++chunk) {
        ChunkHeader chunkHeader;
        if (!readChunkHeader(input, chunkHeader)) stopProgram(0, stops.read);
        emit(p, input.bytes.data() + input.position - 8, 8);
        if (std::string_view(chunkHeader.id.data(), 4) != "MTrk") stopProgram(0, stops.trackId);
        // Tested before the iterators are formed, so a chunk length beyond the file never reaches
        // past the input.
        if (input.bytes.size() - input.position < chunkHeader.length) stopProgram(0, stops.read);
        const auto dataStart = input.bytes.begin() + static_cast<std::ptrdiff_t>(input.position);
        input.position += chunkHeader.length;
        std::vector<uint8_t> buffer;
        try {
            // parseMidiTrack rewrites notes and tempos in place, so it works on a copy and the
            // caller's bytes stay untouched.
            buffer.assign(dataStart, dataStart + static_cast<std::ptrdiff_t>(chunkHeader.length));
        } catch (const std::bad_alloc&) {
            stopProgram(0, stops.chunkMemory);
        }
        std::size_t consumed = parseMidiTrack(p, buffer);
        // Adds what the parser left unread, so the chunk has as many bytes as its header
        // announces.
        emit(p, buffer.data() + consumed, buffer.size() - consumed);
        // In files other than format 0 this gives each chunk its own entry, in file order.
        if (p.parseMode) p.currentTrack += 1;
    }
    return p;
}

MidiParse readMidiFile(std::string_view fileName, const MidiReadStops& stops, bool parseMode) {
    std::optional<std::vector<uint8_t>> contents = readWholeFile(resolvePath(fileName));
    if (!contents) stopProgram(0, stops.read);
    return readMidiBytes(*contents, stops, parseMode);
}

}  // namespace midi

// ---- The conversion the copier applies ----

void setMidiConversion(int32_t transposition, double quarterMs) {
    // Stays in force for later copies until the next call or the next parse, which resets the
    // transposition but not the tempo.
    midi::midiConversion.transposition = transposition;
    // A tempo event holds three bytes; a value beyond them would be cut.
    double tempo = std::trunc(1000.0 * quarterMs + 0.5);
    // Written as a negated comparison so that a NaN, which fails every comparison, also becomes 0.
    if (!(tempo >= 0.0)) tempo = 0.0;
    if (tempo > 0xFFFFFF) tempo = 0xFFFFFF;
    midi::midiConversion.tempo = static_cast<int32_t>(tempo);
}

}  // namespace vm
