// What kind of lesson each LessonNumber is. Code asks these predicates instead
// of comparing lesson numbers, so that the ranges are written once.
#pragma once

#include <array>
#include <cstdint>

#include "core/ids.h"

namespace vm {

enum class LessonKind : uint8_t {
    none,                 // 0 and numbers outside 1..kLessonCount
    narrated,             // a scripted lesson with a teacher and narration (1, 2, 77, 78, 102)
    singing,              // sing the note, by tolerance and note count (3..68)
    noteRecognition,      // name the note heard (69..76)
    intervalRecognition,  // name the interval heard (79..100)
    triadQuality,         // name the chord's quality (101)
    favouriteSong,        // sing along with the user's own song (103)
};

inline constexpr int32_t kAbsolutePitchLesson = 1;
inline constexpr int32_t kInstructionsLesson = 2;
inline constexpr int32_t kFirstSingingLesson = 3;
inline constexpr int32_t kLastSingingLesson = 68;
inline constexpr int32_t kSingingNoteCountSteps = 6;  // each tolerance has six lessons of growing note count
inline constexpr int32_t kLastPresetMelodyLesson = 26;  // singing lessons up to here sing notes the program sets
inline constexpr int32_t kFirstNoteRecognitionLesson = 69;
inline constexpr int32_t kLastNoteRecognitionLesson = 76;
inline constexpr int32_t kFirstIntervalRecognitionLesson = 79;
inline constexpr int32_t kLastAscendingIntervalLesson = 85;
inline constexpr int32_t kLastIntervalRecognitionLesson = 100;
inline constexpr int32_t kTriadQualityLesson = 101;
inline constexpr int32_t kFavouriteSongLesson = 103;

struct LessonKindRange {
    int32_t first;
    int32_t last;
    LessonKind kind;
};

// The narrated lessons, each with the screen it plays on: the one list of
// them (the lessons' own list, the registry and the data kit follow it).
struct NarratedLessonRow {
    int32_t lesson;
    int32_t screen;
};
inline constexpr std::array<NarratedLessonRow, 5> kNarratedLessons{{
    {kAbsolutePitchLesson, absolutePitchIntroScreen},
    {kInstructionsLesson, instructionsLessonScreen},
    {77, intervalsIntroScreen},
    {78, intervalsInstructionsScreen},
    {102, insideOurMethodsScreen},
}};

// The other kinds, by ranges of lesson numbers.
inline constexpr std::array<LessonKindRange, 5> kLessonKindRanges{{
    {kFirstSingingLesson, kLastSingingLesson, LessonKind::singing},
    {kFirstNoteRecognitionLesson, kLastNoteRecognitionLesson, LessonKind::noteRecognition},
    {kFirstIntervalRecognitionLesson, kLastIntervalRecognitionLesson, LessonKind::intervalRecognition},
    {kTriadQualityLesson, kTriadQualityLesson, LessonKind::triadQuality},
    {kFavouriteSongLesson, kFavouriteSongLesson, LessonKind::favouriteSong},
}};

constexpr bool isLessonNumber(int32_t lesson) { return lesson >= 1 && lesson <= kLessonCount; }

constexpr LessonKind lessonKind(int32_t lesson) {
    for (const NarratedLessonRow& row : kNarratedLessons)
        if (row.lesson == lesson) return LessonKind::narrated;
    for (const LessonKindRange& range : kLessonKindRanges)
        if (lesson >= range.first && lesson <= range.last) return range.kind;
    return LessonKind::none;
}

constexpr bool isNarratedLesson(int32_t lesson) { return lessonKind(lesson) == LessonKind::narrated; }
constexpr bool isSingingLesson(int32_t lesson) { return lessonKind(lesson) == LessonKind::singing; }
constexpr bool isNoteRecognitionLesson(int32_t lesson) { return lessonKind(lesson) == LessonKind::noteRecognition; }
constexpr bool isIntervalRecognitionLesson(int32_t lesson) {
    return lessonKind(lesson) == LessonKind::intervalRecognition;
}
constexpr bool isTriadQualityLesson(int32_t lesson) { return lessonKind(lesson) == LessonKind::triadQuality; }
constexpr bool isFavouriteSongLesson(int32_t lesson) { return lessonKind(lesson) == LessonKind::favouriteSong; }

// The screen a narrated lesson plays on; 0 for any other lesson.
constexpr int32_t narratedLessonScreen(int32_t lesson) {
    for (const NarratedLessonRow& row : kNarratedLessons)
        if (row.lesson == lesson) return row.screen;
    return 0;
}

// Lessons that open the note-recognition options: the notes and the triads.
constexpr bool usesNoteRecognitionOptions(int32_t lesson) {
    return isNoteRecognitionLesson(lesson) || isTriadQualityLesson(lesson);
}
// Lessons with an exercise screen of their own (singing and recognition).
constexpr bool hasExerciseScreen(int32_t lesson) {
    return isSingingLesson(lesson) || usesNoteRecognitionOptions(lesson) || isIntervalRecognitionLesson(lesson);
}
// Lessons whose melody the program sets instead of reading it from the lesson's files.
constexpr bool hasPresetMelody(int32_t lesson) {
    return lesson == kAbsolutePitchLesson || (isSingingLesson(lesson) && lesson <= kLastPresetMelodyLesson);
}
constexpr bool isAscendingIntervalLesson(int32_t lesson) {
    return isIntervalRecognitionLesson(lesson) && lesson <= kLastAscendingIntervalLesson;
}
// A singing lesson's place among the singing lessons: tolerance step = index / 6, note count step = index % 6.
constexpr int32_t singingLessonIndex(int32_t lesson) { return lesson - kFirstSingingLesson; }

static_assert(lessonKind(0) == LessonKind::none && lessonKind(kLessonCount + 1) == LessonKind::none);
static_assert(isNarratedLesson(1) && isNarratedLesson(2) && isNarratedLesson(77) && isNarratedLesson(78) &&
              isNarratedLesson(102) && !isNarratedLesson(3));
static_assert([] {
    for (int32_t lesson = 0; lesson <= kLessonCount + 1; ++lesson)
        if (isNarratedLesson(lesson) != (narratedLessonScreen(lesson) != 0)) return false;
    return true;
}());
static_assert(hasExerciseScreen(3) && hasExerciseScreen(76) && !hasExerciseScreen(77) && hasExerciseScreen(101) &&
              !hasExerciseScreen(102));

}  // namespace vm
