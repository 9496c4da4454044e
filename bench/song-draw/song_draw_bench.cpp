// What a frame of the song screen works out before it draws: the placements
// of every staff layer for one dense page. The song has 192 sixteenth notes
// in beamed groups of four, an accidental on every third note, a slur over
// every eighth pair and a bar line every 16 notes; the clock stands in the
// middle of the second page, so the page holds 32 sung notes and 32 coming
// ones, and the sung run of the layers walks the first page too.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/beams_and_arcs.h"
#include "song/render/grand_staff.h"
#include "song/render/song_notes.h"
#include "song/render/staff_marks.h"
#include "song/render/staff_scratch.h"

namespace {

constexpr int32_t kNotes = 192;
constexpr int32_t kPageNotes = 64;
constexpr int32_t kSixteenthMs = 125;

void loadDenseSong() {
    vm::resetSongTables();
    vm::songTiming.pixelsPerMs = 0.1f;
    vm::songTiming.staffNotesX = 245;
    vm::viewTimeSpan = kPageNotes * kSixteenthMs;
    constexpr int32_t steps[8] = {220, 230, 240, 250, 260, 250, 240, 230};
    for (int32_t i = 0; i <= kNotes; ++i) {
        vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(i)];
        const int32_t inGroup = i % 4;
        n.startMs = i * kSixteenthMs;
        n.lengthMs = kSixteenthMs;
        n.lengthUnits = 4;
        n.letter = 'c';
        n.x = (i / 16) * 150;
        n.barLine = i % 16 == 0 && i > 0 ? 1 : 0;
        n.spelledStep = steps[i % 8];
        n.rawStep = n.spelledStep;
        n.accidental = i % 3 == 0 ? '^' : ' ';
        n.decoration = i % 8 == 0 ? 'L' : ' ';
        n.beamKind = inGroup == 0 ? 2 : inGroup == 3 ? 8 : 5;
        n.beamFirst = i - inGroup;
        n.beamLast = i - inGroup + 3;
        n.beamTop = i - inGroup + 1;
        n.arcState = i % 2 == 0 ? 1 : 3;
        n.arcLinks[0] = {i - i % 2, i - i % 2 + 1};
        if (i == kNotes) n.lengthUnits = 0;
    }
    vm::melodyNoteCount = kNotes;
    // In the middle of the second page: notes 0..95 sung on time.
    const int32_t current = kPageNotes + kPageNotes / 2 - 1;
    for (int32_t i = 0; i <= current; ++i) vm::melodyNotes[static_cast<std::size_t>(i)].playedAt = i * kSixteenthMs;
    vm::songClock.currentNoteIndex = current;
    vm::songPlayhead.melodyCursor = current + 1;
    vm::songClock.songStartTime = 0;
    vm::songClock.pageStartTime = kPageNotes * kSixteenthMs;
    vm::songClock.displayOriginTime = vm::songClock.pageStartTime + vm::melodyNotes[kPageNotes].x;
}

struct Lists {
    vm::NoteMarkList notes;
    vm::BeamMarkList beams;
    vm::ArcMarkList arcs;
    vm::SignMarkList signs;
    vm::BarMarkList bars;
    vm::GrandBeamBarList grandBeams;
};

// The placements of the song screen's five note layers and its bar lines.
void BM_SongStaffPage(benchmark::State& state) {
    loadDenseSong();
    auto lists = std::make_unique<Lists>();
    int64_t marks = 0;
    for (auto _ : state) {
        const vm::StaffView view = vm::currentStaffView();
        const int32_t c = vm::songPlayhead.melodyCursor;
        vm::composeSongNotes(view, false, lists->notes);
        vm::composeBeams(view, c, false, lists->beams);
        vm::composeSlurArcs(view, c, false, lists->arcs);
        marks = lists->notes.count + lists->beams.count + lists->arcs.count;
        vm::composeAccidentals(view, c, {}, lists->signs);
        marks += lists->signs.count;
        vm::composeDecorations(view, c, {}, lists->signs);
        marks += lists->signs.count;
        vm::composeBarLines(view, c, {}, lists->bars);
        marks += lists->bars.count;
        benchmark::DoNotOptimize(lists.get());
    }
    state.counters["notes"] = lists->notes.count;
    state.counters["marks"] = static_cast<double>(marks);
}
BENCHMARK(BM_SongStaffPage);

void BM_SongNotes(benchmark::State& state) {
    loadDenseSong();
    auto lists = std::make_unique<Lists>();
    for (auto _ : state) {
        vm::composeSongNotes(vm::currentStaffView(), false, lists->notes);
        benchmark::DoNotOptimize(lists->notes.count);
    }
}
BENCHMARK(BM_SongNotes);

void BM_Beams(benchmark::State& state) {
    loadDenseSong();
    auto lists = std::make_unique<Lists>();
    for (auto _ : state) {
        vm::composeBeams(vm::currentStaffView(), vm::songPlayhead.melodyCursor, false, lists->beams);
        benchmark::DoNotOptimize(lists->beams.count);
    }
}
BENCHMARK(BM_Beams);

void BM_Accidentals(benchmark::State& state) {
    loadDenseSong();
    auto lists = std::make_unique<Lists>();
    for (auto _ : state) {
        vm::composeAccidentals(vm::currentStaffView(), vm::songPlayhead.melodyCursor, {}, lists->signs);
        benchmark::DoNotOptimize(lists->signs.count);
    }
}
BENCHMARK(BM_Accidentals);

// The grand staff's placements of the same page: notes, its own beams,
// accidentals, decorations and bar lines (its runs go through the page end).
void BM_GrandStaffPage(benchmark::State& state) {
    loadDenseSong();
    auto lists = std::make_unique<Lists>();
    for (auto _ : state) {
        const vm::StaffView view = vm::currentStaffView();
        const int32_t c = vm::songPlayhead.melodyCursor;
        vm::composeGrandStaffNotes(view, 1, lists->notes);
        vm::composeGrandStaffBeams(view, 1, lists->grandBeams);
        vm::composeGrandStaffAccidentals(view, 1, c, lists->signs);
        vm::composeDecorations(view, c, {.x0 = 1, .throughPageEnd = true}, lists->signs);
        vm::composeBarLines(view, c, {.x0 = 1, .throughPageEnd = true}, lists->bars);
        benchmark::DoNotOptimize(lists.get());
    }
}
BENCHMARK(BM_GrandStaffPage);

}  // namespace
