// The melody-names file (IntervalMelodies/MelodyNames.txt), read at every
// set-up of the interval identification exercise: the input is read into the
// exercise's table and every name the exercise shows is touched.
#include <cstdint>

#include "exercises/recognition/melody_names.h"
#include "fuzz_support.h"

namespace {
volatile std::size_t observed;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    vm::interval_recognition::intervalMelodyNames.fill(vm::MelodyNameRecord{});
    fuzz::writeInput(vm::kMelodyNamesPath, data, size);
    fuzz::runUntilStop([] {
        vm::interval_recognition::readMelodyNames();
        std::size_t sum = 0;
        for (const vm::MelodyNameRecord& record : vm::interval_recognition::intervalMelodyNames)
            sum += record.ascendingSongName.size() + record.descendingSongName.size() +
                   static_cast<std::size_t>(record.ascendingStartNote + record.descendingStartNote);
        observed = sum;
    });
    return 0;
}
