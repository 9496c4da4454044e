/*
 * Binds a lesson's hooks to the running program: the sound sources, the window, the loaders and
 * the signed-in user's records. Narration and plain samples share one source, which is silenced
 * before either plays, while flute notes have a source of their own. Sound and note numbers out of
 * range play nothing.
 */
#include "lessons/shell/script_output.h"

#include <GL/gl.h>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/page_chrome.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "media/shared_image_sets.h"
#include "userdata/user_management.h"

namespace vm {

namespace {

constexpr int32_t kFirstFluteNote = 3;   // C2
constexpr int32_t kLastFluteNote = 63;   // C7

ALuint source(int32_t index) { return soundSources[static_cast<std::size_t>(index)]; }

void realStopSource(int32_t index) { stopSource(source(index)); }

void realPlayNarration(const Lesson& lesson, int32_t number) {
    // Stopped before the checks, so a lesson without narration or a number out of range still
    // silences the source. Numbers start at 1: with 5 buffers, 1 to 4 play and 5 is refused.
    stopSource(source(kNarrationSource));
    NarrationMedia* media = lesson.definition.narration;
    if (!media || !media->created || number < 1 || static_cast<std::size_t>(number) >= media->buffers.size()) return;
    playBuffer(source(kNarrationSource), narrationBuffer(*media, number));
}

// The flute sample of a note on the melody source, at half gain.
void realPlayFluteNote(int32_t noteNumber) {
    if (noteNumber < kFirstFluteNote || noteNumber > kLastFluteNote) return;
    stopSource(source(kMelodySource));
    // Note 3 plays the entry at kFirstFluteSound and note 63 the one 60 places further on, so the
    // table must hold the 61 notes in a row.
    playBufferHalfGain(source(kMelodySource),
                       soundTable[static_cast<std::size_t>(kFirstFluteSound + noteNumber - kFirstFluteNote)]);
}

void realPlaySample(int32_t sound) {
    if (sound < 0 || static_cast<std::size_t>(sound) >= soundTable.size()) return;
    stopSource(source(kNarrationSource));
    playBuffer(source(kNarrationSource), soundTable[static_cast<std::size_t>(sound)]);
}

void realPlayHalfGainSample(int32_t sourceIndex, int32_t sound) {
    // Checks the sound number only; sourceIndex must already be a valid index into soundSources.
    if (sound < 0 || static_cast<std::size_t>(sound) >= soundTable.size()) return;
    playBufferHalfGain(source(sourceIndex), soundTable[static_cast<std::size_t>(sound)]);
}

void realShowFrame() {
    glFlush();
    callGlutSwapBuffers();
}

void realRecordLastLesson(int32_t lessonNumber) { setLastLesson(session.currentUserNumber, lessonNumber); }

void realWriteNoteSelection(int32_t category, const NoteSelectionRecord& record) {
    writeNoteSelectionRecord(session.currentUserNumber, category, record);
}

}  // namespace

void realSetFrameCounter(Lesson& lesson, int32_t frame) { setFrameCounter(lesson, frame); }

void realChangeTopic(Lesson& lesson, int32_t topic) {
    // gotoTopic is not passed the topic, so currentTopic has to be set before the call.
    lesson.shell.currentTopic = topic;
    gotoTopic(lesson, false);
}

void realLoaderStep(Lesson& lesson, int32_t step) { runPreparationStep(lesson, step); }

ScriptOutput realScriptOutput() {
    // Filled by position, so the order must follow the fields of ScriptOutput. Hooks with the same
    // signature, such as the note button and interval button loaders, could be swapped without a
    // compile error.
    return {realStopSource,     realPlayNarration,    realPlayFluteNote,     restartFrameGrid,
            realLoaderStep,     loadImageSet,         loadNoteButtonImages,  drawPreparationScreen,
            drawPage,           realShowFrame,      realSetFrameCounter,  realChangeTopic,       realRecordLastLesson,
            realWriteNoteSelection, loadPictureSetStep,   loadIntervalButtonImages,
            realPlaySample,     realPlayHalfGainSample};
}

}  // namespace vm
