#include "exercises/options/option_preview.h"

namespace vm {

OptionPreview optionPreview;

namespace {

void request(const PreviewRequest& r) {
    optionPreview.request = r;
    ++optionPreview.requestCount;
}

}  // namespace

void previewNote(int32_t noteNumber) {
    PreviewRequest r;
    r.voices = PreviewRequest::Voices::singleNote;
    r.lowNote = noteNumber;
    r.sequenceState = 20;
    r.ticks = {2, 32, 0, 0, 0, 0, 0, 0, 0};
    r.lastVoice = 1;
    request(r);
}

void previewInterval(int32_t lowNote, int32_t halfSteps, IntervalPlayMode mode) {
    PreviewRequest r;
    r.voices = PreviewRequest::Voices::interval;
    r.lowNote = lowNote;
    r.halfSteps = halfSteps;
    if (mode == IntervalPlayMode::harmonic) {
        // The chord sounds every active voice: voices 3 and 4 that an earlier
        // screen left active would join in.
        r.upperVoicesQuiet = true;
        r.sequenceState = 29;
        r.ticks = {2, 32, 0, 0, 0, 0, 0, 0, 0};
        r.lastVoice = 1;
    } else {
        r.direction = mode == IntervalPlayMode::descending ? 1 : 0;
        r.sequenceState = 20;
        r.ticks = {2, 17, 3, 17, 0, 0, 0, 0, 0};
        r.lastVoice = 2;
    }
    request(r);
}

void tickOptionPreview() { ++optionPreview.tickCount; }

}  // namespace vm
