#include "lessons/absolute_pitch/script_output.h"

#include <AL/al.h>

#include <string>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/page_drawing.h"
#include "lessons/absolute_pitch/script.h"
#include "media/media_path.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/message_area.h"
#include "ui/widgets.h"
#include "userdata/user_management.h"

namespace vm::absolute_pitch {

namespace {

constexpr int32_t kFirstFluteNote = 3;   // C2
constexpr int32_t kLastFluteNote = 63;   // C7
constexpr std::string_view kLoadingMusic = "Sounds/HeIsAJollyGoodFellow.ogg";

ALuint source(int32_t index) { return soundSources[static_cast<std::size_t>(index)]; }

void checkOpenAl(int32_t stopNumber) {
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

void realStopSource(int32_t index) { stopSource(source(index)); }

void realPlayNarration(int32_t number) {
    stopSource(source(kNarrationSource));
    if (!narration.created || number < 1 || static_cast<std::size_t>(number) >= narration.buffers.size()) return;
    playBuffer(source(kNarrationSource), narration.buffers[static_cast<std::size_t>(number)]);
}

// The flute sample of a note on the melody source, at half gain.
void realPlayFluteNote(int32_t noteNumber) {
    if (noteNumber < kFirstFluteNote || noteNumber > kLastFluteNote) return;
    stopSource(source(kMelodySource));
    playBufferHalfGain(source(kMelodySource),
                       soundTable[static_cast<std::size_t>(kFirstFluteSound + noteNumber - kFirstFluteNote)]);
}

void realRestartFrameGrid() {
    frameCount = 0;
    frameGridStart = callGlutGet(kGlutElapsedTime);
}

// The loading music starts while everything else loads.
void startLoadingMusic() {
    const ALuint accompaniment = source(kAccompanimentSource);
    alGetError();
    alSourceStop(accompaniment);
    checkOpenAl(7044);
    alSourcei(accompaniment, AL_BUFFER, 0);
    checkOpenAl(7045);
    const std::string path = dataFolder + std::string(kLoadingMusic);
    const std::string file = resolveMediaPath(path);
    if (file.empty() || !fileExists(file)) stopProgram(0, 7046);
    const ALuint buffer = soundTable[static_cast<std::size_t>(kAccompanimentSound)];
    loadOggSound(path, buffer);
    prepareSource(accompaniment, buffer);
    // A tune that does not start is no reason to stop loading.
    alSourcePlay(accompaniment);
    alGetError();
}

void realLoaderStep(int32_t step) {
    switch (step) {
        case 0:
            lesson.shell.currentTopic = kFirstTopic;
            // Every exit releases the narration; buffers still held here are
            // released rather than forgotten.
            deleteNarrationBuffers(narration, 7004);
            frameCount = 0;
            hummingTake.takeBlockIndex = 0;
            helpLine.clear();
            inputPrompt.clear();
            setAlertText("", "Please wait - loading animation images", "");
            startLoadingMusic();
            return;
        case 1: loadImageSet1(); return;
        case 2: loadImageSet14(); return;
        case 65:
            setAlertText("", "Please wait - loading animation images", "Please wait - loading animation sounds");
            createNarration();
            return;
        case 79: loadNarrationBatch(10); return;
        case 80:
            alGetError();
            alSourceStop(source(kAccompanimentSource));
            checkOpenAl(7051);
            setAlertText("", "", "");
            lesson.shell.lessonprogress = waitInitialisation;
            moveFocus(&nextPageButton);
            return;
        default:
            if (step >= 66 && step <= 75) loadNarrationBatch(step - 66);
            else loadImageSet0Step(step);
            return;
    }
}

void realRecordLastLesson(int32_t lessonNumber) { setLastLesson(currentUserNumber, lessonNumber); }

}  // namespace

void realSetFrameCounter(int32_t frame) { setFrameCounter(lesson, frame); }

void realChangeTopic(int32_t topic) {
    lesson.shell.currentTopic = topic;
    gotoTopic(lesson, false);
}

namespace {

ScriptOutput realOutput() {
    return {realStopSource,        realPlayNarration, realPlayFluteNote, realRestartFrameGrid, realLoaderStep,
            loadImageSet1,         loadImageSet37,    loadNoteButtonImages, drawPreparationScreen, drawPageFrame,
            drawHummingScreen,     drawQuestionScreen, realSetFrameCounter, realChangeTopic, realRecordLastLesson};
}

}  // namespace

ScriptOutput scriptOutput = realOutput();

void useRealScriptOutput() { scriptOutput = realOutput(); }

}  // namespace vm::absolute_pitch
