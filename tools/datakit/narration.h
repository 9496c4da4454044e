// The spoken clips of the narrated lessons (narration.cpp).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "datakit.h"
#include "lessons/narration_clips.h"
#include "lessons/spoken_lengths.h"
#include "sound_output.h"
#include "waveforms.h"

namespace vm::datakit {

// One narrated lesson's narration table.
struct NarrationTable {
    std::string_view lesson;               // how messages name it: "lesson 1"
    std::span<const NarrationClip> clips;  // narration k is clips[k - 1]
    // Frames the teacher talks while narration k plays, where the lesson's
    // timeline gives them itself; 0 for a clip whose talking follows its words.
    int32_t (*talkFrames)(int32_t narration) = nullptr;
    // The slowest the teacher may speak to fill that talking.
    double slowestPace = kSlowestTalkingPace;
    // The lesson's teacher closes his mouth between the phrases of a clip:
    // its clips are spoken a phrase at a time, with silent frames between.
    bool phrasesApart = false;
    // Where a row fixes how the teacher says a clip (his talking frames and
    // pauses), the clip is spoken to them; nothing elsewhere.
    std::optional<SpokenLength> (*toldSpeech)(int32_t narration) = nullptr;
};

// Every narrated lesson's table; a lesson that is narrated adds its line.
std::span<const NarrationTable> narrationTables();

// One file of the folder's narration, made once however many rows of however
// many tables play it.
struct NarrationFile {
    std::string fileName;      // below "Sounds/"
    std::string words;         // empty for a sound effect
    double limitSeconds = 0;   // the strictest (shortest) row; 0: no row plays it
    std::string strictestRow;  // that row, as messages name it
    int32_t talkFrames = 0;    // the words end after this many frames (0: at the teacher's own pace)
    double slowestPace = kSlowestTalkingPace;  // for talkFrames
    bool phrasesApart = false;
    std::optional<SpokenLength> told;  // the frames its phrases must keep
};

// The teacher pauses this many frames between a clip's phrases, and no
// longer than kLongestInnerPause inside one, so that the pauses between
// phrases can be found again in the clip as the program decodes it: they
// are the quiet stretches of at least kPhrasePauseFound frames.
inline constexpr int32_t kPhrasePauseFrames = 4;
inline constexpr int32_t kLongestInnerPause = 2;
inline constexpr int32_t kPhrasePauseFound = 3;

// The phrases a clip's words are spoken in when its lesson speaks them
// apart: the words split after each clause's punctuation, the shortest
// neighbours joined until at most three are left.
std::vector<std::string> spokenPhrases(std::string_view words);
// The phrases a narration file is spoken in (one: its words as they stand).
std::vector<std::string> phrasesOfFile(const NarrationFile& file);

// The union of the tables, one entry per file name, in file-name order.
// Throws std::runtime_error when two rows give one file different words,
// naming both rows and both wordings.
std::vector<NarrationFile> narrationFiles(std::span<const NarrationTable> tables);

// The teacher says the words within limitSeconds (none when 0), at his
// natural pace or as little faster as it takes. Throws when even the fastest
// pace does not fit, naming the clip by `clipName`.
// With talkFrames, the pace is set so that the words end after that many
// script frames (as the program measures them), within the limit, but no
// slower than slowestPace.
SoundClip fittedSpeech(const std::string& words, double limitSeconds, const std::string& clipName,
                       int32_t talkFrames = 0, double slowestPace = kSlowestTalkingPace);

// The sound of one narration file fitted to its strictest row: the teacher's
// words at his voice's own rate, or a sound effect. Throws, naming the file
// and the row, when it does not fit.
SoundClip narrationFileSound(const NarrationFile& file);

// The "Silent Night" phrase the clips "SilentNightC4.ogg" and
// "SilentNightG4.ogg" play, from their first note: each note's half steps
// above that note and its length in eighths.
struct SilentNightNote {
    int fromFirst;
    double eighths;
};
std::span<const SilentNightNote> silentNightPhrase();
// The clip's length and the length of its eighth when its strictest row
// allows limitSeconds (0: no row limits it), so that the score pictures can
// space the notes as the clip plays them.
double silentNightLengthSeconds(double limitSeconds);
double silentNightEighthSeconds(double limitSeconds);
// The strictest row's limit of a narration file of the tables (0: none).
double narrationLimitSeconds(std::string_view fileName);

// A narration file of the folder as the program decodes it, its channels
// mixed to one.
SoundClip decodedNarrationFile(const std::string& path);

// The rate a narration file is written at.
int narrationFileRate(std::string_view fileName);

// One job per narration file of the tables.
std::vector<Job> narrationJobs(std::span<const NarrationTable> tables = narrationTables());

// "Sounds/SpokenLengths.txt": the spoken length of every narration file of
// the tables, measured on the files in the folder as the program decodes
// them. Runs once every clip is made.
Job spokenLengthsJob(std::span<const NarrationTable> tables = narrationTables());

}  // namespace vm::datakit
