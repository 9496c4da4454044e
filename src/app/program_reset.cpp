#include "app/program_reset.h"

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "music/song_options.h"
#include "platform/paths.h"
#include "ui/widgets.h"

namespace vm {

void resetSharedState() {
    dataFolder.clear();
    programFolder.clear();
    debugLogPath.clear();
    captureDevice = nullptr;
    captureSamplesEnum = 0;
    resetCaptureFlow();
    resetProgramState();
    resetSongOptions();
    resetWidgetToolkit();
}

}  // namespace vm
