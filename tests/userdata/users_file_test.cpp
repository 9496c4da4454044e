/*
 * Pins the byte layout of the users file and the way it is written and read. Some tests look at a
 * newly made file through fixed offsets, which checks the encoder without relying on the record
 * decoder; others follow single fields, or all of them, through encoding and decoding. The rest
 * make reading or writing fail, through a missing, short or blocked file, a size limit or a kill,
 * and the failed writes are judged by comparing the file on disk with its earlier bytes. Forked
 * children work on a copy of users as the parent had prepared it.
 */
#include "userdata/users_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "core/bytes.h"
#include "userdata/admin_password.h"
#include "userdata/text_scrambler.h"
#include "userdata_fixture.h"
#include "core/vocabulary.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace users_file_test {

namespace {

using namespace userdata_testing;
using vm::users;

// Record r starts at r * kUserRecordSize. The pointer looks into the caller's vector and is valid
// only as long as that vector lives and is not resized.
const uint8_t* recordBytes(const std::vector<uint8_t>& file, int r) { return file.data() + r * vm::kUserRecordSize; }
int32_t intAt(const uint8_t* p) { return static_cast<int32_t>(vm::getLe32(p)); }

// The stored fields of a record as (offset, size) pairs, written from the
// file's description alone; every byte outside them is reserved.
std::vector<bool> fieldBytesOfRecord() {
    std::vector<bool> used(vm::kUserRecordSize, false);
    auto mark = [&](std::size_t offset, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) used[offset + i] = true;
    };
    mark(0, 41);
    mark(44, 4);
    mark(48, 4);
    mark(112, 4);
    // 61 notes of 48 bytes: a length byte with 4 characters, 3 reserved bytes, then 40 bytes made
    // of four 32-bit counters and three doubles. They end at 116 + 61 * 48 = 3044.
    for (int n = 0; n < 61; ++n) {
        std::size_t at = 116 + 48 * n;
        mark(at, 5);
        mark(at + 8, 40);
    }
    // Each of the 16 durations has nine 32-bit numbers, a gap of 4 bytes and four doubles, 72
    // bytes in all.
    for (int k = 0; k < 16; ++k) {
        std::size_t at = 3044 + 72 * k;
        mark(at, 36);
        mark(at + 40, 32);
    }
    // 66 learning boxes of 180 cells with 4 bytes each: 66 * 720 = 47520.
    mark(4196, 47520);
    // 33 note selections of 496 bytes, one for each category from 66 to 98.
    mark(51716, 16368);
    mark(68084, 1);
    // 100 days of 776 bytes: the date as a double, then 192 counters for the misses and hits of
    // 66, 8 and 22 categories. 68088 + 77600 gives the record size of 145688.
    mark(68088, 77600);
    return used;
}

// Gives these tests a suite of their own. The fixture's SetUp has already put the new file in the
// folder and read it into users.
class NewUsersFile : public UserDataTest {};

TEST_F(NewUsersFile, HasTheSizeAndTheRecordPlan) {
    auto file = usersFile();
    ASSERT_EQ(file.size(), 2913760u);
    struct Plan {
        int firstRecord, lastRecord;
        int32_t number, tessitura, lastLesson;
    };
    // The rows cover all 20 records without a gap: the administrator, five free user rows, four
    // rows numbered 20, and from record 10 on a number one above the index.
    const Plan plan[] = {
        {0, 0, 1, 3, 1},    {1, 5, 0, 0, 0},    {6, 9, 20, 0, 0},   {10, 10, 11, 0, 0}, {11, 11, 12, 0, 0},
        {12, 12, 13, 0, 0}, {13, 13, 14, 0, 0}, {14, 14, 15, 0, 0}, {15, 15, 16, 3, 0}, {16, 16, 17, 3, 0},
        {17, 17, 18, 3, 0}, {18, 18, 19, 3, 0}, {19, 19, 20, 3, 0},
    };
    for (const Plan& row : plan) {
        for (int r = row.firstRecord; r <= row.lastRecord; ++r) {
            SCOPED_TRACE(r);
            const uint8_t* p = recordBytes(file, r);
            EXPECT_EQ(intAt(p + 44), row.number);
            EXPECT_EQ(intAt(p + 48), row.tessitura);
            EXPECT_EQ(intAt(p + 112), row.lastLesson);
            if (r != 0 && r != 10) {
                EXPECT_EQ(p[0], 0) << "name length";
            }
        }
    }
    EXPECT_EQ(vm::getShortString(recordBytes(file, 0), 40), kAdminName);
    EXPECT_EQ(vm::usedUserNumbers, 1u << 1);
}

TEST_F(NewUsersFile, ReservedBytesAreZero) {
    auto file = usersFile();
    auto used = fieldBytesOfRecord();
    for (int r = 0; r < 20; ++r) {
        const uint8_t* p = recordBytes(file, r);
        for (std::size_t i = 0; i < vm::kUserRecordSize; ++i)
            if (!used[i]) {
                ASSERT_EQ(p[i], 0) << "record " << r << " offset " << i;
            }
    }
}

TEST_F(NewUsersFile, StatisticsTimelinesAndBoxesFollowThePlan) {
    auto file = usersFile();
    for (int r = 0; r < 20; ++r) {
        SCOPED_TRACE(r);
        const uint8_t* p = recordBytes(file, r);
        // Entry 0 belongs to note 3, C2, and entry 60 to note 63. Names are given only up to note
        // 51, C6; the entries above it have an empty name.
        for (int n = 3; n <= 63; ++n) {
            const uint8_t* note = p + 116 + 48 * (n - 3);
            std::string expected = n <= 51 ? std::string(vm::noteNames[n]) : std::string();
            ASSERT_EQ(vm::getShortString(note, 4), expected) << n;
            for (int i = 8; i < 48; ++i) ASSERT_EQ(note[i], 0);
        }
        for (int k = 0; k < 16; ++k) ASSERT_EQ(intAt(p + 3044 + 72 * k), k);
        // Only the six user rows hold 74, the mark of an empty cell; in the other records the
        // boxes are zero bytes.
        int32_t expectedCell = r <= 5 ? 74 : 0;
        for (int i = 0; i < 66 * 180; ++i) ASSERT_EQ(intAt(p + 4196 + 4 * i), expectedCell) << i;
        for (int d = 0; d < 100; ++d) ASSERT_EQ(vm::getLeDouble(p + 68088 + 776 * d), 36651.0) << d;
        EXPECT_EQ(p[68084], 0);
    }
}

TEST_F(NewUsersFile, HoldsTheDefaultNoteSelectionsInTheUserRows) {
    auto file = usersFile();
    // Gives the positions whose flag byte is 0, which means included. A selection has two halves
    // of 248 bytes, each with 52 flags and 49 counters of 4 bytes; half 1 is the training half.
    auto includedPositions = [&](int r, int category, int half) {
        const uint8_t* selection = recordBytes(file, r) + 51716 + 496 * (category - 66) + 248 * half;
        std::vector<int> included;
        for (int p = 0; p < 52; ++p)
            if (selection[p] == 0) included.push_back(p);
        return included;
    };
    std::vector<int> all(52);
    for (int p = 0; p < 52; ++p) all[p] = p;
    // The steps of the major scale in each octave of the 49 notes: 4 octaves * 7 + the top note =
    // 29 positions.
    std::vector<int> whiteKeys;
    for (int p = 0; p <= 48; ++p)
        if (std::set<int>{0, 2, 4, 5, 7, 9, 11}.count(p % 12)) whiteKeys.push_back(p);
    ASSERT_EQ(whiteKeys.size(), 29u);
    struct Case {
        int category;
        std::vector<int> included;
    };
    // Listed are the positions left in by default. 49 to 51 lie above the 49 notes and have a flag
    // but no counter.
    const Case cases[] = {
        {66, all},
        {67, {0, 12, 24, 36, 48}},
        {68, {0, 7, 12, 19, 24, 31, 36, 43, 48}},
        {73, whiteKeys},
        {74, all},
        {75, all},
        {76, {0, 49}},
        {78, {0, 5, 7, 49}},
        {82, {0, 2, 4, 5, 7, 9, 11, 49}},
        {83, {0, 49}},
        {89, {0, 2, 4, 5, 7, 9, 11, 49}},
        {90, {0, 12, 24, 36, 48, 49, 50, 51}},
        {91, {0, 7, 12, 19, 24, 31, 36, 43, 48, 49, 50, 51}},
        {97, all},
        {98, all},
    };
    for (int r = 0; r <= 5; ++r) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "record " << r << " category " << c.category);
            EXPECT_EQ(includedPositions(r, c.category, 0), c.included);
            EXPECT_EQ(includedPositions(r, c.category, 1), c.included);
        }
    }
    // Counters are zero, and the other records hold no selections at all.
    for (int r = 0; r < 20; ++r) {
        const uint8_t* p = recordBytes(file, r) + 51716;
        for (int c = 0; c < 33; ++c) {
            // Bytes 0 to 51 and 248 to 299 of a selection are flags, so the two loops cover just
            // the counters of its halves.
            for (int i = 52; i < 248; ++i) ASSERT_EQ(p[496 * c + i], 0);
            for (int i = 300; i < 496; ++i) ASSERT_EQ(p[496 * c + i], 0);
            if (r > 5) {
                for (int i = 0; i < 496; ++i) ASSERT_EQ(p[496 * c + i], 0);
            }
        }
    }
}

TEST_F(NewUsersFile, StoresThePasswordHashedAndVerifiable) {
    auto file = usersFile();
    // Record 10 keeps the stored password in its name field: the length byte is 40, and the marker
    // is the first of the 40 characters.
    const uint8_t* name = recordBytes(file, 10);
    EXPECT_EQ(name[0], 40);
    EXPECT_EQ(name[1], vm::kHashedPasswordMarker);
    std::string stored(reinterpret_cast<const char*>(name + 1), 40);
    // Neither the plain password nor its merely scrambled form may be found in the field.
    EXPECT_EQ(stored.find(kAdminPassword), std::string::npos);
    EXPECT_EQ(stored.find(vm::scrambleXor(kAdminPassword)), std::string::npos);
    EXPECT_TRUE(vm::verifyAdminPassword(kAdminPassword));
    EXPECT_FALSE(vm::verifyAdminPassword("Secret+Word 2"));
}

TEST_F(NewUsersFile, ANameOverFortyCharactersStopsAndCreatesNothing) {
    // The fixture has already made a file, and the last check can only show that none was created
    // if that one is gone.
    std::filesystem::remove(vm::resolvePath(vm::kUsersFileName));
    auto stopped = stopOf([] { vm::createUsersFile(std::string(41, 'a'), "Password"); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 3251);
    // Hint 1 tells this caller from addUser, which stops with the same number and hint 2.
    EXPECT_EQ(stopped->errorHint, 1);
    EXPECT_FALSE(vm::fileExists(vm::resolvePath(vm::kUsersFileName)));
}

// Every field lands at its own offset and nowhere else.
TEST(UserRecordLayout, EachFieldIsStoredAtItsOffset) {
    // One case: set changes a field of a blank record, and bytes are what must then stand at
    // offset.
    struct Field {
        const char* name;
        std::function<void(vm::UserRecord&)> set;
        std::size_t offset;
        std::vector<uint8_t> bytes;
    };
    auto le32 = [](uint32_t v) {
        std::vector<uint8_t> b(4);
        vm::putLe32(b.data(), v);
        return b;
    };
    auto le64 = [](double v) {
        std::vector<uint8_t> b(8);
        vm::putLeDouble(b.data(), v);
        return b;
    };
    // Offsets are spelled out as the start of a part, plus size * index, plus the place inside.
    // For the learning box cell that is 4196 + 720 * 65 + ((2 * 18 + 5 - 1) * 2 + 1) * 4 = 4196 +
    // 46800 + 324 = 51320.
    const Field fields[] = {
        {"name", [](auto& r) { r.name = "Ann"; }, 0, {3, 'A', 'n', 'n'}},
        {"number", [](auto& r) { r.number = 7; }, 44, le32(7)},
        {"tessitura", [](auto& r) { r.tessitura = 2; }, 48, le32(2)},
        {"lastLesson", [](auto& r) { r.lastLesson = 101; }, 112, le32(101)},
        {"note name C2", [](auto& r) { r.notes[0].name = "C#2"; }, 116, {3, 'C', '#', '2'}},
        {"presentations C2", [](auto& r) { r.notes[0].presentations = 11; }, 124, le32(11)},
        {"samples", [](auto& r) { r.notes[1].samples = 12; }, 116 + 48 + 12, le32(12)},
        {"voicedSamples", [](auto& r) { r.notes[2].voicedSamples = 13; }, 116 + 96 + 16, le32(13)},
        {"hits C7", [](auto& r) { r.notes[60].hits = 14; }, 116 + 48 * 60 + 20, le32(14)},
        {"sumLogFreqSquared", [](auto& r) { r.notes[5].sumLogFreqSquared = 1.5; }, 116 + 240 + 24, le64(1.5)},
        {"sumFreq", [](auto& r) { r.notes[5].sumFreq = 440.25; }, 116 + 240 + 32, le64(440.25)},
        {"sumLogFreq", [](auto& r) { r.notes[60].sumLogFreq = -2.0; }, 116 + 48 * 60 + 40, le64(-2.0)},
        {"durationIndex", [](auto& r) { r.durations[15].durationIndex = 15; }, 3044 + 72 * 15, le32(15)},
        {"notesPresented", [](auto& r) { r.durations[0].notesPresented = 21; }, 3048, le32(21)},
        {"restsPresented", [](auto& r) { r.durations[0].restsPresented = 22; }, 3052, le32(22)},
        {"notesInFirstWindow", [](auto& r) { r.durations[1].notesInFirstWindow = 23; }, 3044 + 72 + 12, le32(23)},
        {"restsInFirstWindow", [](auto& r) { r.durations[1].restsInFirstWindow = 24; }, 3044 + 72 + 16, le32(24)},
        {"notesUnrated", [](auto& r) { r.durations[2].notesUnrated = 25; }, 3044 + 144 + 20, le32(25)},
        {"restsUnrated", [](auto& r) { r.durations[2].restsUnrated = 26; }, 3044 + 144 + 24, le32(26)},
        {"notesInSecondWindow", [](auto& r) { r.durations[3].notesInSecondWindow = 27; }, 3044 + 216 + 28, le32(27)},
        {"restsInSecondWindow", [](auto& r) { r.durations[3].restsInSecondWindow = 28; }, 3044 + 216 + 32, le32(28)},
        {"noteErrorSquareSum", [](auto& r) { r.durations[4].noteErrorSquareSum = 3.25; }, 3044 + 288 + 40, le64(3.25)},
        {"restErrorSquareSum", [](auto& r) { r.durations[4].restErrorSquareSum = 4.5; }, 3044 + 288 + 48, le64(4.5)},
        {"noteErrorSum", [](auto& r) { r.durations[15].noteErrorSum = -7.0; }, 3044 + 72 * 15 + 56, le64(-7.0)},
        {"restErrorSum", [](auto& r) { r.durations[15].restErrorSum = 8.0; }, 3044 + 72 * 15 + 64, le64(8.0)},
        // compartment 2, slot 5, trainings mode 1 of category 65.
        {"learning box cell", [](auto& r) { r.learningBoxes[65].cells[vm::learningBoxCell(2, 5, 1)] = 40; },
         4196 + 720 * 65 + ((2 * 18 + 5 - 1) * 2 + 1) * 4, le32(40)},
        {"excluded", [](auto& r) { r.noteSelections[0].excluded[51] = 1; }, 51716 + 51, {1}},
        {"counts", [](auto& r) { r.noteSelections[0].counts[48] = 7; }, 51716 + 52 + 4 * 48, le32(7)},
        {"trainingExcluded", [](auto& r) { r.noteSelections[32].trainingExcluded[0] = 1; }, 51716 + 496 * 32 + 248, {1}},
        {"trainingCounts", [](auto& r) { r.noteSelections[32].trainingCounts[48] = 5; },
         51716 + 496 * 32 + 300 + 4 * 48, le32(5)},
        {"hundredthDayReached", [](auto& r) { r.hundredthDayReached = 1; }, 68084, {1}},
        {"date", [](auto& r) { r.timeline[99].date = 41999.0; }, 68088 + 776 * 99, le64(41999.0)},
        {"singMisses", [](auto& r) { r.timeline[0].singMisses[65] = 31; }, 68088 + 8 + 4 * 65, le32(31)},
        {"singHits", [](auto& r) { r.timeline[0].singHits[0] = 32; }, 68088 + 272, le32(32)},
        {"noteMisses 74", [](auto& r) { r.timeline[1].noteMisses[7] = 33; }, 68088 + 776 + 536 + 28, le32(33)},
        {"noteHits 67", [](auto& r) { r.timeline[1].noteHits[0] = 34; }, 68088 + 776 + 568, le32(34)},
        {"intervalMisses 97", [](auto& r) { r.timeline[2].intervalMisses[21] = 35; }, 68088 + 1552 + 600 + 84, le32(35)},
        {"intervalHits 76", [](auto& r) { r.timeline[99].intervalHits[0] = 36; }, 68088 + 776 * 99 + 688, le32(36)},
    };
    // The baseline for all cases: whatever this record encodes to is taken as given, and a case
    // may differ from it only in its own field.
    vm::UserRecord blank;
    blank.timeline.fill(vm::TimelineDay{});
    std::vector<uint8_t> blankBytes(vm::kUserRecordSize);
    vm::encodeUserRecord(blank, std::span<uint8_t, vm::kUserRecordSize>(blankBytes.data(), vm::kUserRecordSize));
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        vm::UserRecord record = blank;
        field.set(record);
        std::vector<uint8_t> bytes(vm::kUserRecordSize);
        vm::encodeUserRecord(record, std::span<uint8_t, vm::kUserRecordSize>(bytes.data(), vm::kUserRecordSize));
        // The whole record is compared, so a field that also wrote into a neighbour or a reserved
        // byte would fail here.
        std::vector<uint8_t> expected = blankBytes;
        std::copy(field.bytes.begin(), field.bytes.end(), expected.begin() + field.offset);
        ASSERT_EQ(bytes, expected);
        // And back: the decoded record encodes to the same bytes.
        vm::UserRecord decoded;
        // Decoding goes into a default record, so a field that it passed over would be encoded
        // with its default value and differ.
        vm::decodeUserRecord(std::span<const uint8_t, vm::kUserRecordSize>(bytes.data(), vm::kUserRecordSize), decoded);
        std::vector<uint8_t> again(vm::kUserRecordSize);
        vm::encodeUserRecord(decoded, std::span<uint8_t, vm::kUserRecordSize>(again.data(), vm::kUserRecordSize));
        ASSERT_EQ(again, bytes);
    }
}

// A record with a different value in every field survives the file.
TEST_F(NewUsersFile, EveryFieldRoundTripsThroughTheFile) {
    std::mt19937 random(7);
    auto anyInt = [&] { return static_cast<int32_t>(random()); };
    // A 32-bit integer divided by 128 is exact in a double, so the values can be compared for
    // equality below.
    auto anyReal = [&] { return std::ldexp(static_cast<double>(anyInt()), -7); };
    for (int r = 0; r < 20; ++r) {
        vm::UserRecord& u = users[r];
        u.name = std::string(1 + r, static_cast<char>('a' + r));
        u.number = anyInt();
        u.tessitura = anyInt();
        u.lastLesson = anyInt();
        for (auto& n : u.notes) n = {"Ab4", anyInt(), anyInt(), anyInt(), anyInt(), anyReal(), anyReal(), anyReal()};
        for (auto& d : u.durations)
            d = {anyInt(), anyInt(), anyInt(), anyInt(), anyInt(), anyInt(), anyInt(), anyInt(), anyInt(),
                 anyReal(), anyReal(), anyReal(), anyReal()};
        for (auto& box : u.learningBoxes)
            for (auto& cell : box.cells) cell = anyInt();
        for (auto& s : u.noteSelections) {
            for (auto& f : s.excluded) f = static_cast<uint8_t>(random());
            for (auto& c : s.counts) c = anyInt();
            for (auto& f : s.trainingExcluded) f = static_cast<uint8_t>(random());
            for (auto& c : s.trainingCounts) c = anyInt();
        }
        u.hundredthDayReached = static_cast<uint8_t>(random());
        for (auto& day : u.timeline) {
            day.date = anyReal();
            for (auto* counters : {day.singMisses.data(), day.singHits.data()})
                for (int i = 0; i < 66; ++i) counters[i] = anyInt();
            for (auto* counters : {day.noteMisses.data(), day.noteHits.data()})
                for (int i = 0; i < 8; ++i) counters[i] = anyInt();
            for (auto* counters : {day.intervalMisses.data(), day.intervalHits.data()})
                for (int i = 0; i < 22; ++i) counters[i] = anyInt();
        }
    }
    auto original = users;
    vm::writeUsersFile();
    auto written = usersFile();
    // Clears the memory, so that what is compared afterwards can only come from the file.
    for (auto& u : users) u = vm::UserRecord{};
    vm::readUsersFile();
    // Equal bytes alone would not show a field that encoding and decoding both leave out; the
    // samples against original do that for the fields they name.
    EXPECT_EQ(vm::encodeUsersFile(), written);
    for (int r = 0; r < 20; ++r) {
        EXPECT_EQ(users[r].name, original[r].name);
        EXPECT_EQ(users[r].notes[60].sumLogFreq, original[r].notes[60].sumLogFreq);
        EXPECT_EQ(users[r].durations[9].restErrorSum, original[r].durations[9].restErrorSum);
        EXPECT_EQ(users[r].learningBoxes[33].cells, original[r].learningBoxes[33].cells);
        EXPECT_EQ(users[r].noteSelections[20].trainingCounts, original[r].noteSelections[20].trainingCounts);
        EXPECT_EQ(users[r].timeline[99].intervalHits, original[r].timeline[99].intervalHits);
        EXPECT_EQ(users[r].timeline[50].date, original[r].timeline[50].date);
    }
}

TEST_F(NewUsersFile, ReadingSetsTheBitsOfTheUserNumbersOnly) {
    // Both 0 and 20 are present here and must set no bit.
    const int32_t numbers[10] = {1, 0, 3, 0, 0, 0, 20, 20, 20, 20};
    for (int r = 0; r < 10; ++r) users[r].number = numbers[r];
    vm::writeUsersFile();
    // Other bits are set first, to show that reading builds the mask anew instead of adding to it.
    vm::usedUserNumbers = 0xFFFF;
    vm::readUsersFile();
    EXPECT_EQ(vm::usedUserNumbers, (1u << 1) | (1u << 3));
}

TEST_F(NewUsersFile, ResetUserRecordClearsUpToC6Only) {
    auto& record = users[2];
    // The index is the note number less 3, so these two are the last note the reset covers and the
    // first it leaves alone.
    record.notes[51 - 3] = {"xx", 5, 6, 7, 8, 1.0, 2.0, 3.0};
    record.notes[52 - 3] = {"C#6", 5, 6, 7, 8, 1.0, 2.0, 3.0};
    record.durations[4].notesPresented = 9;
    record.timeline[3].date = 40000.0;
    record.timeline[3].noteHits[2] = 4;
    record.hundredthDayReached = 1;
    vm::resetUserRecord(2);
    EXPECT_EQ(record.notes[51 - 3].name, "C6");
    EXPECT_EQ(record.notes[51 - 3].presentations, 0);
    EXPECT_EQ(record.notes[51 - 3].sumLogFreq, 0.0);
    EXPECT_EQ(record.notes[52 - 3].name, "C#6");
    EXPECT_EQ(record.notes[52 - 3].hits, 8);
    EXPECT_EQ(record.durations[4].notesPresented, 0);
    EXPECT_EQ(record.durations[4].durationIndex, 4);
    EXPECT_EQ(record.timeline[3].date, 36651.0);
    EXPECT_EQ(record.timeline[3].noteHits[2], 0);
    EXPECT_EQ(record.hundredthDayReached, 0);
}

TEST_F(NewUsersFile, AMissingOrShortFileStopsTheRead) {
    auto file = usersFile();
    std::filesystem::remove(vm::resolvePath(vm::kUsersFileName));
    auto missing = stopOf([] { vm::readUsersFile(); });
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->stopNumber, 3255);
    // Cuts the file to its first record, so that it exists but ends too early.
    file.resize(vm::kUserRecordSize);
    ASSERT_TRUE(vm::writeFileAtomically(vm::resolvePath(vm::kUsersFileName), file));
    auto shortFile = stopOf([] { vm::readUsersFile(); });
    ASSERT_TRUE(shortFile);
    EXPECT_EQ(shortFile->stopNumber, 3256);
}

// A temporary name taken by a folder makes the create step fail: the stop of
// that step, and the old files untouched.
TEST_F(NewUsersFile, AFailedCreateStopsAndKeepsTheOldFile) {
    struct Case {
        const char* file;
        std::function<void()> write;
        int32_t stop;
    };
    const Case cases[] = {
        {vm::kUsersFileName, [] { vm::writeUsersFile(); }, 3258},
        {vm::kUsersFileName, [] { vm::createUsersFile("Other", "Password"); }, 3252},
        {vm::kScoreFileName, [] { vm::writeScoreFile(); }, 3267},
        {vm::kScoreFileName, [] { vm::createScoreFile(); }, 3261},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        auto before = fileBytes(c.file);
        std::string blocker = vm::resolvePath(std::string(c.file) + ".tmp");
        std::filesystem::create_directory(blocker);
        users[0].name = "Changed";
        auto stopped = stopOf(c.write);
        // Removed before the first assertion, so that a failing check does not leave the folder in
        // the way of later writes.
        std::filesystem::remove(blocker);
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->stopNumber, c.stop);
        EXPECT_EQ(fileBytes(c.file), before);
    }
}

// Runs a write in a child process whose files may not grow past 1 MB, as on a
// full disk; gives the stop number the child met (0 for none).
int32_t stopOfWriteWithFileSizeLimit(const std::function<void()>& write) {
    // The limit stays with the child, which works on a copy of users; the parent's memory and
    // limits do not change.
    pid_t child = fork();
    if (child == 0) {
        // By default this signal would end the child. Ignored, it lets the write call fail
        // instead, and the stop is reached.
        signal(SIGXFSZ, SIG_IGN);
        // 1048576 bytes, less than the 2913760 of the users file.
        rlimit limit{1 << 20, 1 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        auto stopped = stopOf(write);
        // An exit status has 8 bits, so the number is passed modulo 250: 3259 arrives as 9. _exit
        // leaves out destructors and exit handlers, so the child does not tear down what the
        // parent still uses.
        _exit(stopped ? stopped->stopNumber % 250 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(NewUsersFile, AFullDiskStopsTheWriteAndKeepsTheOldFile) {
    auto before = usersFile();
    users[0].name = "Changed";
    EXPECT_EQ(stopOfWriteWithFileSizeLimit([] { vm::writeUsersFile(); }), 3259 % 250);
    EXPECT_EQ(usersFile(), before);
    // After the failed write the temporary file must be gone as well.
    EXPECT_FALSE(std::filesystem::exists(vm::resolvePath("ResourceFiles/UsersFile.tmp")));
}

// Starts a child that writes the users file as soon as the parent reads its
// ready signal; gives the child's process id.
pid_t startWritingChild() {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        char go = 1;
        if (write(ready[1], &go, 1) != 1) _exit(2);
        vm::writeUsersFile();
        _exit(0);
    }
    // The parent must give up its copy of the write end; otherwise the read below would wait
    // forever if the child ended before its signal.
    close(ready[1]);
    char go = 0;
    // End of file without a byte means that no child got ready, also when fork failed; the caller
    // then gets -1.
    if (read(ready[0], &go, 1) != 1) child = -1;
    close(ready[0]);
    return child;
}

// A child process writing the users file is killed at random moments; the file
// on disk must always be the old content or the new, never anything between.
TEST_F(NewUsersFile, AWriteKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    const std::string path = vm::resolvePath(vm::kUsersFileName);
    const auto oldContent = usersFile();
    // Together with the last field this puts a difference near both ends of the file, so a new
    // beginning with an old end equals neither content.
    users[0].name = "Renamed";
    users[19].timeline[99].intervalHits[21] = 99;  // the very last field changes too
    const auto newContent = vm::encodeUsersFile();
    ASSERT_NE(oldContent, newContent);

    // How long a child takes from its ready signal to a finished write, so the
    // kills fall across the whole write and a little after it. The kills below
    // are timed from the same signal; the fork before it is no part of the write.
    int64_t childMicros = 0;
    // The slowest of three runs is taken, so that one fast run does not make the span too short.
    for (int calibration = 0; calibration < 3; ++calibration) {
        pid_t child = startWritingChild();
        auto started = std::chrono::steady_clock::now();
        ASSERT_GT(child, 0);
        int status = 0;
        waitpid(child, &status, 0);
        auto took = std::chrono::steady_clock::now() - started;
        childMicros = std::max<int64_t>(childMicros, std::chrono::duration_cast<std::chrono::microseconds>(took).count());
    }
    // A quarter more than the measured time: 8000 us would spread the kills between 0 and 10000
    // us.
    const int64_t spanMicros = childMicros * 5 / 4;

    std::mt19937 random(20140831);
    int oldSeen = 0, newSeen = 0, killedMidway = 0;
    // The calibration runs were left to finish their writes, so the old content must be put back
    // before the first kill.
    ASSERT_TRUE(vm::writeFileAtomically(path, oldContent));
    for (int run = 0; run < 200; ++run) {
        pid_t child = startWritingChild();
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, spanMicros)(random)));
        // A child that has already ended stays a zombie until waitpid, so its process id cannot
        // belong to another process yet.
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Counts only children ended by the kill; one that finished first reports a normal exit.
        if (WIFSIGNALED(status)) ++killedMidway;
        auto onDisk = fileBytes(vm::kUsersFileName);
        if (onDisk == oldContent) {
            ++oldSeen;
        } else if (onDisk == newContent) {
            ++newSeen;
            // Without this the following runs would start from the new content and could not tell
            // an untouched file from a finished write.
            ASSERT_TRUE(vm::writeFileAtomically(path, oldContent));
        } else {
            FAIL() << "run " << run << ": torn users file of " << onDisk.size() << " bytes";
        }
    }
    RecordProperty("oldContent", oldSeen);
    RecordProperty("newContent", newSeen);
    RecordProperty("killedBeforeExit", killedMidway);
    std::printf("child write takes %lld us; killed before finishing: %d of 200; old file %d, new file %d\n",
                static_cast<long long>(childMicros), killedMidway, oldSeen, newSeen);
    EXPECT_EQ(oldSeen + newSeen, 200);
    // Had every child finished before its kill, the runs would have shown nothing about
    // interrupted writes.
    EXPECT_GT(killedMidway, 0);
}

}  // namespace

}  // namespace users_file_test
