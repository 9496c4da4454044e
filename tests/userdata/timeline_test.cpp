/*
 * Drives a user's training timeline, which keeps a dated entry per training day with hit and miss
 * counters for three families of categories. Results are recorded under an injected date, so a
 * test moves through the days by changing today, and the outcome is checked in users and, in some
 * tests, in the file read back. Recording adds to the current day's entry or takes the next one,
 * and drops the oldest day once all hundred are in use. Totals and qualifying days are computed
 * from the same entries.
 */
#include "userdata/timeline.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "userdata/user_management.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace timeline_test {

namespace {

using namespace userdata_testing;
using vm::users;

// Date handed to the code under test through injectedToday; SetUp puts it back to kFirstDay, so no
// test inherits another's day.
int32_t today = 0;
int32_t injectedToday() { return today; }

constexpr int32_t kFirstDay = 42000;  // 27-Dec-14

class Timeline : public UserDataTest {
protected:
    // The base SetUp must run first, because it clears the date source that is installed here. The
    // base TearDown clears it again after the test.
    void SetUp() override {
        UserDataTest::SetUp();
        today = kFirstDay;
        vm::setTodaySource(injectedToday);
    }
    // A write that replaces the file through a temporary one normally leaves another inode, so
    // this number can show a rewrite even when the bytes are the same.
    ino_t usersFileInode() const {
        struct stat st {};
        stat(vm::resolvePath(vm::kUsersFileName).c_str(), &st);
        return st.st_ino;
    }
    // Uses every entry, one day apart from kFirstDay on, with one hit each.
    void fillAllDays() {
        for (int d = 0; d < 100; ++d) {
            users[0].timeline[d].date = kFirstDay + d;
            // Entry d holds d + 1 hits, from 1 to 100, so a moved entry can be told by its count
            // as well as by its date.
            users[0].timeline[d].singHits[0] = d + 1;
        }
        users[0].hundredthDayReached = 1;
    }
    const vm::TimelineDay& day(int d) const { return users[0].timeline[d]; }
};

TEST_F(Timeline, SameDayAddsAndTheNextDayTakesTheNextEntry) {
    EXPECT_FALSE(vm::recordTimelineResult(1, 0, 5, 3, 2));
    EXPECT_FALSE(vm::recordTimelineResult(1, 0, 5, 1, 4));
    EXPECT_EQ(day(0).date, kFirstDay);
    EXPECT_EQ(day(0).singMisses[5], 4);
    EXPECT_EQ(day(0).singHits[5], 6);
    // 36651 is the date of an entry not yet used; as text it reads 5-May-00.
    EXPECT_EQ(day(1).date, 36651.0);
    today = kFirstDay + 1;
    EXPECT_FALSE(vm::recordTimelineResult(1, 0, 70, 2, 8));
    EXPECT_EQ(day(1).date, kFirstDay + 1);
    EXPECT_EQ(day(1).noteMisses[70 - 67], 2);
    EXPECT_EQ(day(1).noteHits[70 - 67], 8);
    EXPECT_EQ(day(0).singHits[5], 6);
    // Written through to the file.
    vm::readUsersFile();
    EXPECT_EQ(day(1).noteHits[3], 8);
}

TEST_F(Timeline, TrainingsModeRecordsNothingAndWritesNothing) {
    auto before = usersFile();
    ino_t inode = usersFileInode();
    EXPECT_FALSE(vm::recordTimelineResult(1, 1, 5, 3, 2));
    EXPECT_EQ(day(0).date, 36651.0);
    EXPECT_EQ(usersFile(), before);
    EXPECT_EQ(usersFileInode(), inode);
}

TEST_F(Timeline, EachCategoryCountsInItsFamilyOrNowhere) {
    struct Case {
        int32_t category;
        int family;  // 0 sing, 1 note, 2 interval, -1 none
        int index;
    };
    // The borders of each family: 0 to 65, 67 to 74 and 76 to 97 are counted, while 66 and 75 lie
    // between the families and the others outside them.
    const Case cases[] = {{0, 0, 0},   {65, 0, 65},  {66, -1, 0}, {67, 1, 0},  {74, 1, 7},  {75, -1, 0},
                          {76, 2, 0},  {97, 2, 21},  {98, -1, 0}, {-1, -1, 0}, {99, -1, 0}, {1000, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        // Takes the record index 0, while recordTimelineResult takes the user number 1.
        vm::resetTimeline(0);
        // A new day for each case proves that the date was set by this call and not by the one
        // before.
        ++today;
        vm::recordTimelineResult(1, 0, c.category, 7, 9);
        EXPECT_EQ(day(0).date, today) << "the entry is dated in any case";
        EXPECT_EQ(vm::dayMisses(day(0)), c.family < 0 ? 0 : 7);
        EXPECT_EQ(vm::dayHits(day(0)), c.family < 0 ? 0 : 9);
        if (c.family >= 0) {
            const int32_t* hits[] = {day(0).singHits.data(), day(0).noteHits.data(), day(0).intervalHits.data()};
            const int32_t* misses[] = {day(0).singMisses.data(), day(0).noteMisses.data(),
                                       day(0).intervalMisses.data()};
            EXPECT_EQ(hits[c.family][c.index], 9);
            EXPECT_EQ(misses[c.family][c.index], 7);
        }
    }
}

TEST_F(Timeline, TheHundredthEntryIsReportedOnce) {
    // Entries 0 to 98 are in use, so the next new day takes entry 99, the last one.
    for (int d = 0; d < 99; ++d) users[0].timeline[d].date = kFirstDay + d;
    today = kFirstDay + 99;
    EXPECT_TRUE(vm::recordTimelineResult(1, 0, 1, 1, 1));
    EXPECT_EQ(users[0].hundredthDayReached, 1);
    EXPECT_EQ(day(99).date, today);
    EXPECT_FALSE(vm::recordTimelineResult(1, 0, 1, 1, 1));  // today is in entry 99 again
    vm::readUsersFile();
    EXPECT_EQ(users[0].hundredthDayReached, 1);
    EXPECT_EQ(day(99).singHits[1], 2);
    // The timeline is full and the day is new, but hundredthDayReached is already 1, so nothing is
    // reported a second time.
    today = kFirstDay + 100;
    EXPECT_FALSE(vm::recordTimelineResult(1, 0, 1, 1, 1));
}

TEST_F(Timeline, AFullTimelineDropsItsOldestDay) {
    fillAllDays();
    today = kFirstDay + 100;
    EXPECT_FALSE(vm::recordTimelineResult(1, 0, 80, 4, 6));
    // Everything has moved down by one: the former entry 1 with its 2 hits is now first, and the
    // former entry 99 with its 100 hits is at 98.
    EXPECT_EQ(day(0).date, kFirstDay + 1);
    EXPECT_EQ(day(0).singHits[0], 2);
    EXPECT_EQ(day(98).date, kFirstDay + 99);
    EXPECT_EQ(day(98).singHits[0], 100);
    EXPECT_EQ(day(99).date, today);
    EXPECT_EQ(vm::dayHits(day(99)), 6);
    EXPECT_EQ(vm::dayMisses(day(99)), 4);
    EXPECT_EQ(day(99).intervalHits[80 - 76], 6);
}

TEST_F(Timeline, QualifyingDaysNeedFiftyMovesAndMoreThanEightPercent) {
    struct Day {
        int32_t misses, hits;
        bool qualifies;
    };
    const Day days[] = {
        {45, 5, true},   // 50 moves, 10 %
        {46, 4, false},  // 8 % is not more than 8 %
        {40, 9, false},  // 49 moves
        {0, 50, true},
        {460, 41, true},  // 8.18 %
        {50, 0, false},
    };
    int d = 0;
    int64_t expectedHits = 0, expectedMisses = 0;
    for (const Day& entry : days) {
        vm::TimelineDay& t = users[0].timeline[d++];
        t.date = kFirstDay + d;
        // Spread over the three families: every family counts.
        t.singMisses[3] = entry.misses / 2;
        // Taking the remainder keeps odd numbers whole: 45 misses are split into 22 and 23.
        t.noteMisses[1] = entry.misses - entry.misses / 2;
        t.intervalHits[5] = entry.hits;
        if (entry.qualifies) {
            expectedHits += entry.hits;
            expectedMisses += entry.misses;
        }
    }
    // An unused entry never counts, whatever it holds.
    users[0].timeline[50].singHits[0] = 100;
    int64_t count, hits, misses;
    EXPECT_FALSE(vm::countQualifyingTrainingDays(1, count, hits, misses));
    // The days with 45 + 5, 0 + 50 and 460 + 41 moves qualify, which gives 96 hits and 505 misses.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(hits, expectedHits);
    EXPECT_EQ(misses, expectedMisses);
    users[0].timeline[10] = users[0].timeline[0];
    users[0].timeline[10].date = kFirstDay + 40;
    EXPECT_FALSE(vm::countQualifyingTrainingDays(1, count, hits, misses));
    EXPECT_EQ(count, 4);
    users[0].timeline[11] = users[0].timeline[10];
    users[0].timeline[11].date = kFirstDay + 41;
    // The result turns true with the fifth qualifying day; at four it was still false.
    EXPECT_TRUE(vm::countQualifyingTrainingDays(1, count, hits, misses));
    EXPECT_EQ(count, 5);
}

TEST_F(Timeline, TotalsCountTheUsedDays) {
    users[0].timeline[0].date = kFirstDay;
    users[0].timeline[0].singHits[65] = 3;
    users[0].timeline[0].noteMisses[7] = 4;
    users[0].timeline[1].date = kFirstDay + 2;
    users[0].timeline[1].intervalHits[21] = 5;
    users[0].timeline[2].intervalMisses[0] = 99;  // unused
    int64_t days, hits, misses;
    vm::sumTrainingTotals(1, days, hits, misses);
    EXPECT_EQ(days, 2);
    EXPECT_EQ(hits, 8);
    EXPECT_EQ(misses, 4);
}

TEST_F(Timeline, ADayShowsItsDateTextAndCounters) {
    std::string dateText;
    vm::TimelineDay counters;
    vm::getTimelineDay(1, 0, dateText, counters);
    EXPECT_EQ(dateText, "5-May-00");
    users[0].timeline[3].date = vm::dayValueOf(2014, 12, 31);
    users[0].timeline[3].noteHits[7] = 12;
    vm::getTimelineDay(1, 3, dateText, counters);
    EXPECT_EQ(dateText, "31-Dec-14");
    EXPECT_EQ(counters.noteHits[7], 12);
}

TEST_F(Timeline, AMissingUserGivesZerosAndChangesNothing) {
    auto before = usersFile();
    EXPECT_FALSE(vm::recordTimelineResult(4, 0, 5, 1, 1));
    EXPECT_FALSE(vm::setHundredthDayReached(4, 1));
    EXPECT_EQ(usersFile(), before);
    // Starting values other than zero show that the outputs are cleared for a user who is not
    // found.
    int64_t days = 9, hits = 9, misses = 9;
    vm::sumTrainingTotals(4, days, hits, misses);
    EXPECT_EQ(days + hits + misses, 0);
    EXPECT_FALSE(vm::countQualifyingTrainingDays(4, days, hits, misses));
    std::string dateText = "x";
    vm::TimelineDay counters;
    counters.singHits[0] = 5;
    vm::getTimelineDay(4, 0, dateText, counters);
    EXPECT_TRUE(dateText.empty());
    EXPECT_EQ(counters.singHits[0], 0);
    vm::getTimelineDay(1, 100, dateText, counters);
    EXPECT_TRUE(dateText.empty());
}

}  // namespace

}  // namespace timeline_test
