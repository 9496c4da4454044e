// The score file: readScoreFile, then what the lesson menu and the score
// screens read of it for every lesson and user number, and one new score
// recorded (which grades and rewrites the file).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "userdata/score_file.h"
#include "userdata/users_file.h"

namespace {

volatile int64_t observed;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    // The holders of high scores are named from the users file: a new one,
    // whose administrator is user 1.
    fuzz::runUntilStop([] { vm::createUsersFile("Teacher", "Fuzzed password"); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::writeInput(vm::kScoreFileName, data, size);
    fuzz::runUntilStop([&] {
        vm::readScoreFile();
        int64_t total = 0;
        for (int32_t lesson = -1; lesson <= vm::kLessonCount + 1; ++lesson) {
            int32_t holder, holderTessitura;
            vm::ScoreLevel level;
            std::string holderName;
            total += int64_t{vm::getHighScoreWithLevel(lesson, holder, holderTessitura, holderName, level)} + level;
            total += static_cast<int64_t>(holderName.size());
            for (int32_t number = 0; number <= 11; ++number) {
                int32_t tessitura;
                total += int64_t{vm::getPersonalScoreWithLevel(lesson, number, tessitura, level)} + level + tessitura;
                total += vm::getSkipIntro(lesson, number);
            }
        }
        uint64_t hash = fuzz::inputHash(data, size);
        int32_t lesson = fuzz::hashedChoice(hash, 1, vm::kLessonCount);
        int32_t score = fuzz::hashedChoice(hash, 0, 2000);
        vm::recordLessonScore(lesson, 1, 2, score);
        observed = total;
    });
    return 0;
}
