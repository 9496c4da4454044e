/*
 * Spoils the users file and the score file on disk, runs vm::checkUserDataFiles and checks what is
 * left, what is kept under another name and what the user is told. A damaged users file is moved
 * aside together with the score file, while a damaged or missing score file beside a sound users
 * file is replaced by a new one. A file that cannot be read is left where it is and ends in a
 * stop. The message waits in the global vm::userDataNotice until it is taken, which can be done
 * once.
 */
#include "userdata/damaged_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>

#include "core/bytes.h"
#include "userdata/user_management.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace damaged_files_test {

namespace {

using namespace userdata_testing;
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

constexpr std::size_t kRecord = vm::kUserRecordSize;

class DamagedFiles : public UserDataTest {
protected:
    void SetUp() override {
        UserDataTest::SetUp();
        // A user and a high score that must never get lost.
        vm::addUser("Anna");
        vm::recordLessonScore(3, 2, 3, 7);
        // The notice is global, so one left by earlier work must not be taken for the result of
        // the check under test. TearDown clears it again for the tests that follow.
        vm::userDataNotice = {};
    }
    void TearDown() override {
        vm::userDataNotice = {};
        UserDataTest::TearDown();
    }
    void write(const char* name, const Bytes& bytes) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(vm::writeFileAtomically(vm::resolvePath(name), bytes));
    }
    // The files in ResourceFiles/ whose names start with prefix.
    std::vector<std::string> keptFiles(const std::string& prefix) const {
        std::vector<std::string> names;
        // A directory is listed in no particular order, so the names are sorted before they are
        // returned.
        for (const auto& entry : fs::directory_iterator(data_.path("ResourceFiles")))
            if (entry.path().filename().string().starts_with(prefix)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    Bytes kept(const std::string& name) const { return fileBytes(("ResourceFiles/" + name).c_str()); }
};

// The seed is fixed and the generator's sequence is laid down by the C++ standard, so the same
// damage is made on every run.
Bytes randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

// Numbers in these files are 32 bits wide with the lowest byte first, whatever the byte order of
// the machine.
void putInt(Bytes& bytes, std::size_t at, int32_t value) { vm::putLe32(bytes.data() + at, static_cast<uint32_t>(value)); }

struct UsersCase {
    const char* what;
    std::function<void(Bytes&)> damage;
};

TEST_F(DamagedFiles, ADamagedUsersFileGoesAsideWithTheScoreFileAndNothingIsLost) {
    // In a record, byte 0 is the name's length and up to 40 characters follow; the user number is
    // at 44 and the tessitura at 48. Apart from the two cuts and the random bytes, each row spoils
    // a single field and keeps the size right, so the check has to look at the contents. A length
    // of 41, for example, is one more than the field can hold.
    const UsersCase cases[] = {
        {"cut to 1,000 bytes", [](Bytes& b) { b.resize(1000); }},
        {"cut by one record", [](Bytes& b) { b.resize(b.size() - kRecord); }},
        {"random bytes of the right size", [](Bytes& b) { b = randomBytes(b.size(), 7); }},
        {"a name of 41 characters", [](Bytes& b) { b[2 * kRecord] = 41; }},
        {"a user number 11 in a user row", [](Bytes& b) { putInt(b, 3 * kRecord + 44, 11); }},
        {"a user number twice", [](Bytes& b) { putInt(b, 4 * kRecord + 44, 2); }},
        {"a negative number in a reserved record", [](Bytes& b) { putInt(b, 12 * kRecord + 44, -1); }},
        {"a tessitura of 4", [](Bytes& b) { putInt(b, 1 * kRecord + 48, 4); }},
    };
    for (const UsersCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous round moved both files aside, so each round makes them again. An existing
        // score file is removed first because createScoreFile would otherwise keep a copy of one
        // that holds scores.
        fs::remove(data_.path(vm::kScoreFileName));
        vm::createScoreFile();
        vm::recordLessonScore(3, 2, 3, 7);
        // Leftovers of the last round go before the check, so that exactly one kept file of each
        // sort can be expected below.
        for (const auto& name : keptFiles("UsersFile.")) fs::remove(data_.path("ResourceFiles/" + name));
        for (const auto& name : keptFiles("ScoreFile.")) fs::remove(data_.path("ResourceFiles/" + name));
        vm::writeUsersFile();
        Bytes users = usersFile();
        c.damage(users);
        write(vm::kUsersFileName, users);
        // The bytes are read before the check runs, because afterwards the file exists only under
        // its new name.
        const Bytes score = scoreFile();

        vm::checkUserDataFiles();

        EXPECT_FALSE(fs::exists(data_.path(vm::kUsersFileName))) << "the installation follows";
        EXPECT_FALSE(fs::exists(data_.path(vm::kScoreFileName)));
        const auto usersKept = keptFiles("UsersFile.damaged-");
        const auto scoreKept = keptFiles("ScoreFile.kept-");
        // These two stop the test on failure because the lines below use the first element of each
        // list.
        ASSERT_EQ(usersKept.size(), 1u);
        ASSERT_EQ(scoreKept.size(), 1u);
        EXPECT_EQ(kept(usersKept[0]), users) << "kept byte for byte";
        EXPECT_EQ(kept(scoreKept[0]), score) << "the high scores are kept";
        // "UsersFile.damaged-" has 18 characters and "ScoreFile.kept-" has 15; what follows is the
        // time stamp. Equal stamps show which two files belong together.
        EXPECT_EQ(usersKept[0].substr(18), scoreKept[0].substr(15)) << "both carry the same date and time";
        vm::UserDataNotice notice;
        ASSERT_TRUE(vm::takeUserDataNotice(notice));
        EXPECT_EQ(notice[0], "The users file was damaged; the installation starts anew.");
        EXPECT_EQ(notice[1], "The old users file is kept as ResourceFiles/" + usersKept[0]);
        EXPECT_EQ(notice[2], "and the score file beside it as ResourceFiles/" + scoreKept[0]);
        EXPECT_FALSE(vm::takeUserDataNotice(notice)) << "told once";
    }
}

// The other side of the rule: the check must not touch sound files, and it must not make a kept
// copy or a notice where there is nothing to save.
TEST_F(DamagedFiles, SoundFilesAndAFileOfNoBytesAreLeftAlone) {
    const Bytes users = usersFile(), score = scoreFile();
    vm::checkUserDataFiles();
    EXPECT_EQ(usersFile(), users);
    EXPECT_EQ(scoreFile(), score);
    vm::UserDataNotice notice;
    EXPECT_FALSE(vm::takeUserDataNotice(notice));

    // Nothing to keep in an empty users file: the installation follows as for none.
    write(vm::kUsersFileName, {});
    vm::checkUserDataFiles();
    EXPECT_TRUE(fs::exists(data_.path(vm::kUsersFileName)));
    EXPECT_EQ(scoreFile(), score);
    EXPECT_TRUE(keptFiles("UsersFile.").empty());
    EXPECT_FALSE(vm::takeUserDataNotice(notice));

    // A missing users file is no damage. The check must not move or renew the score file then,
    // even though it stands alone.
    fs::remove(data_.path(vm::kUsersFileName));
    vm::checkUserDataFiles();
    EXPECT_EQ(scoreFile(), score) << "without a users file the score file waits for the installation";
}

struct ScoreCase {
    const char* what;
    bool missing;
    std::function<void(Bytes&)> damage;
};

TEST_F(DamagedFiles, AMissingOrDamagedScoreFileIsMadeAnewNextToASoundUsersFile) {
    // Score records are 136 bytes, with the reference score at 120 and the holder at 128. The file
    // starts with lesson 1, so record 68 belongs to scores[69], whose reference score is 35;
    // writing 36 is off by just one and must still be noticed.
    const ScoreCase cases[] = {
        {"missing", true, nullptr},
        {"empty", false, [](Bytes& b) { b.clear(); }},
        {"cut short", false, [](Bytes& b) { b.resize(5000); }},
        {"random bytes of the right size", false, [](Bytes& b) { b = randomBytes(b.size(), 3); }},
        {"a wrong reference score", false, [](Bytes& b) { putInt(b, 68 * 136 + 120, 36); }},
        {"a high score holder 11", false, [](Bytes& b) { putInt(b, 2 * 136 + 128, 11); }},
    };
    vm::createScoreFile();
    // A newly made file serves as the yardstick: every replacement below must equal it byte for
    // byte.
    const Bytes fresh = scoreFile();
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& name : keptFiles("ScoreFile.")) fs::remove(data_.path("ResourceFiles/" + name));
        // A recorded score makes the file differ from a fresh one, so finding the fresh bytes
        // afterwards proves that the file was written anew.
        vm::recordLessonScore(3, 2, 3, 7);
        Bytes score = scoreFile();
        const Bytes users = usersFile();
        // The row for the missing file has no damage function, and calling an empty std::function
        // would throw.
        if (c.missing) {
            fs::remove(data_.path(vm::kScoreFileName));
        } else {
            c.damage(score);
            write(vm::kScoreFileName, score);
        }

        vm::checkUserDataFiles();

        EXPECT_EQ(usersFile(), users);
        EXPECT_EQ(scoreFile(), fresh) << "a new score file with the reference scores";
        // Reading the file back fills vm::scores from the disk, so the reference score checked
        // next comes from the new file and not from memory.
        vm::readScoreFile();
        EXPECT_EQ(vm::scores[69].referenceScore, 35);
        vm::UserDataNotice notice;
        ASSERT_TRUE(vm::takeUserDataNotice(notice));
        const auto kept = keptFiles("ScoreFile.damaged-");
        if (c.missing) {
            EXPECT_TRUE(kept.empty());
            EXPECT_EQ(notice[0], "The score file was missing; a new one was made.");
        } else {
            ASSERT_EQ(kept.size(), 1u);
            // The local list named kept hides the member function of the same name, hence the
            // this->.
            EXPECT_EQ(this->kept(kept[0]), score) << "the damaged file is kept byte for byte";
            EXPECT_EQ(notice[0], "The score file was damaged; a new one was made.");
            EXPECT_EQ(notice[1], "The old one is kept as ResourceFiles/" + kept[0]);
        }
    }
}

TEST_F(DamagedFiles, ANewScoreFileNeverReplacesScores) {
    // The users file is gone, the installation runs again: the old scores stay.
    vm::recordLessonScore(3, 2, 3, 7);
    const Bytes scored = scoreFile();
    // The file holds a score at this point, so it must be kept under a new name before the fresh
    // one takes its place. The scores in memory start again as well.
    vm::createScoreFile();
    const auto kept = keptFiles("ScoreFile.replaced-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(this->kept(kept[0]), scored);
    EXPECT_EQ(vm::scores[3].highScore, 0);

    // A score file that holds nothing but the reference scores is simply written again.
    vm::createScoreFile();
    // The second call finds only reference scores, so the number of kept copies stays at one and
    // repeated installations do not pile up files.
    EXPECT_EQ(keptFiles("ScoreFile.replaced-").size(), 1u);
}

// A file that cannot be read says nothing about its contents, so it must not be treated as
// damaged: no copy, no new file, just a stop whose number tells which of the two reads failed.
TEST_F(DamagedFiles, UnreadableFilesStopWithTheirReadStopAndStayWhereTheyAre) {
    // A folder in the file's place cannot be read by anyone, root included.
    for (const char* name : {vm::kUsersFileName, vm::kScoreFileName}) {
        SCOPED_TRACE(name);
        const std::string path = data_.path(name);
        const Bytes before = fileBytes(name);
        fs::rename(path, path + ".saved");
        fs::create_directory(path);
        const auto stopped = stopOf([] { vm::checkUserDataFiles(); });
        // The folder is removed and the real file put back before the first ASSERT, so a failed
        // check does not leave the test data in a broken state.
        fs::remove(path);
        fs::rename(path + ".saved", path);
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->stopNumber, name == vm::kUsersFileName ? 3255 : 3264);
        EXPECT_EQ(vm::dataFileInUse(), name) << "the stop names the file";
        EXPECT_TRUE(keptFiles("UsersFile.").empty());
        EXPECT_TRUE(keptFiles("ScoreFile.").empty());
        EXPECT_EQ(fileBytes(name), before);
    }
}

}  // namespace

}  // namespace damaged_files_test
