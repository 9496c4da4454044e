/*
 * Turns a state and a frame number into plain data describing one lesson-1 page. planPage picks
 * the heading and converts the hummed frequencies to heights first, then finds the script row and
 * places its balloon and teacher from those heights. The animation functions are formulas of the
 * frame number, so a frame reached by a jump looks the same as one reached in sequence. The
 * bouncing offset is the exception, as it steps from its previous value. No shared state is
 * written here, but the recognised note is read from the shared exercise as well as from the
 * inputs.
 */
#include "lessons/absolute_pitch/page_plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "audio_input/frequency_height.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"

namespace vm::absolute_pitch {

namespace {

// In the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int32_t nearest(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

// The question notes of the answer pages: the low and the high note.
struct NotePair {
    int32_t low, high;
};
// These pairs have to stay equal to questionNotes in script.cpp, which chooses the note that is
// played; otherwise the answer page would show another note than the one heard.
NotePair questionNotesOfPage(Page page) {
    switch (page) {
        case Page::octave: return {15, 39};     // C3, C5
        case Page::semitone: return {26, 28};   // B3, C#4
        default: return {3, 51};                // C2, C6
    }
}

int32_t measuredFrom(uint8_t from, const PageFrame& p) {
    switch (static_cast<From>(from)) {
        case From::fixed: return 0;
        case From::firstNote: return nearest(p.firstHeight);
        case From::secondNote: return nearest(p.secondHeight);
        case From::writtenNote: return nearest(p.writtenHeight);
        case From::staffStep: return p.staffStep;
        // A step that is not a multiple of 20 is moved 12 further: step 130 gives 142, while step
        // 140 stays 140.
        case From::staffPlace: return p.staffStep + (p.staffStep % 20 != 0 ? 12 : 0);
    }
    return 0;
}

// Only the y follows a note; the x is taken from the row as it stands.
Point placed(const Place& place, const PageFrame& p) {
    return {place.x, place.y + measuredFrom(place.from, p)};
}

// The balloon's texts; the spoken note rows complete their second line with
// the recognised note.
BalloonShown balloonOf(const ScriptRow& row, const PageFrame& p) {
    const Point at = placed(row.balloon.place, p);
    BalloonShown b = balloonShown(row.balloon, at.x, at.y);
    // The name and octave come from exercise.recognizedNote, not from the plan's inputs, so
    // recognizeFirstNote must have run before these rows are shown. The note-name row gets the
    // bare name, the octave row the name, the octave and " !".
    if (row.narration == kSpokenNoteName || row.narration == kSpokenOctave) {
        b.lines[1].append(exercise.recognizedNote.name);
        if (row.narration == kSpokenOctave) b.lines[1].append(exercise.recognizedNote.octave).append(" !");
    }
    return b;
}

}  // namespace

// Within a page the limits are tested in rising order and the first one above the frame wins, so a
// new heading has to be inserted in frame order. Welcome returns nothing because planPage builds
// that heading from the progress name.
std::string_view pageHeading(Page page, int32_t frame) {
    switch (page) {
        case Page::welcome: return {};
        case Page::firstHum:
            return frame < 833 ? "Introduction: Initially sung note" : "Introduction: Remember Initially sung note";
        case Page::repeatedHum:
            return frame < 2598 ? "Introduction: Repeated Note" : "Introduction: Requirement - Consistency";
        case Page::criteria:
            if (frame < 4392) return "Introduction: Your sung answer";
            if (frame < 6584) return "Introduction: Comparing to a real note";
            if (frame < 10958) return "Introduction: Absolute pitch criteria";
            return "Introduction: You have absolute pitch";
        case Page::lowOrHigh:
            return frame < 14521 ? "Introduction: Your answer"
                                 : "Introduction: Absolute pitch in a two note system with perfect played notes is easy";
        case Page::octave: return frame < 14454 ? "Introduction: Your assignment" : "Introduction: Far apart pitches";
        case Page::semitone:
            if (frame < 14766) return "Introduction: Your chosen note";
            if (frame < 20914) return "Introduction: Difficulty to assign a a pitch to a note name";
            return "Introduction: The solution is - Learn to sing accuratly";
    }
    return {};
}

int32_t loadingBarEnd(Page page, int32_t frame) {
    switch (page) {
        case Page::welcome: return preparationBarEnd(frame - kWelcomeStart, 3);
        case Page::firstHum: return preparationBarEnd(frame - kFirstHumStart, 4);
        case Page::repeatedHum: return preparationBarEnd(frame - kRepeatedHumStart, 4);
        case Page::criteria: return preparationBarEnd(frame - kCriteriaStart, 4);
        // The answer pages have no loading of their own to show, so the bar stays at its empty
        // end.
        default: return 615;
    }
}

PageFrame planPage(int32_t state, int32_t frame, const PlanInputs& in) {
    PageFrame p;
    p.state = state;
    p.frame = frame;
    p.page = pageOfState(state);
    if (p.page == Page::welcome) p.heading.append("introduction: ").append(in.progressName);
    else p.heading = ShortText(pageHeading(p.page, frame));

    // The heights and the staff step must be filled in before the row is handled, since placed
    // reads them from the half-built plan.
    p.firstHeight = frequencyToHeight(in.firstHummedFrequency);
    p.secondHeight = frequencyToHeight(in.secondHummedFrequency);
    p.writtenHeight = frequencyToHeight(in.recognizedNoteFrequency);
    p.staffStep = exercise.recognizedNote.step;
    p.outcomeMeasured = in.hummedNoteOutcome == 2;
    p.highAnswer = in.lowHighCorrectAnswer == 2;
    const NotePair notes = questionNotesOfPage(p.page);
    p.playedNote = p.highAnswer ? notes.high : notes.low;
    p.tomorrowOffset = in.tomorrowOffset;
    p.deviationCents = in.deviationCents;
    p.loadingBarEnd = loadingBarEnd(p.page, frame);
    // The note starts at x 600 on frame 1370 and moves 5 px left a frame: 505 on frame 1389, then
    // 500 from 1390 on.
    p.slidingNoteX = frame < 1390 ? 600 - 5 * (frame - 1370) : 500;

    // The two results choose between rows that share the same frames. Without a matching row the
    // plan still carries its heading, heights and bar, but no balloon or teacher.
    p.row = findScriptRow(p.page, frame, {in.sameNoteSung, p.highAnswer});
    if (!p.row) return p;
    const ScriptRow& row = *p.row;
    p.scene = row.scene;
    p.step = row.step;
    p.picture = row.picture;
    if (row.balloon.width > 0) p.balloon = balloonOf(row, p);
    // A negative x in the row means that no teacher is shown.
    if (row.teacher.x >= 0) {
        const Point standing = placed(row.teacher, p);
        const Point at = movingTeacher(static_cast<TeacherMove>(row.move), frame, standing);
        p.teacher = TeacherShown{static_cast<int32_t>(teacherOfPage(p.page)), at.x, at.y, frame};
    }
    return p;
}

// From 100 to 200 the tip is at 140 on the first frame and reaches 200 after 15 more, where the
// clamp holds it. A target nearer than 40 px is reached at once.
int32_t growingArrowTip(int32_t from, int32_t to, int32_t frame, int32_t firstFrame) {
    const int32_t direction = to > from ? 1 : -1;
    const int32_t tip = from + direction * (40 + 4 * (frame - firstFrame));
    return direction > 0 ? std::min(tip, to) : std::max(tip, to);
}

// On frame 19777 the tips are at 560 and 360; 30 frames later 3.333 x 30 rounds to 100 and both
// are at 460.
std::array<int32_t, 2> meetingArrowTips(int32_t frame) {
    const int32_t grown = nearest(3.333 * (frame - 19777));
    if (frame >= 19808) return {460, 460};
    return {std::max(560 - grown, 460), std::min(360 + grown, 460)};
}

// After 46 frames, on 19343, the shift is 567 and the end is at 183, the value held from then on.
int32_t separationLineLeft(int32_t frame) {
    if (frame > 19343) return 183;
    return 750 - nearest((frame - 19297) * 12.333);
}

// The shift reaches 399 after 46 frames, which puts the end at 191; the clamp keeps it there.
int32_t noteLineLeft(int32_t frame, int32_t firstFrame) {
    return std::max(191, 590 - nearest((frame - firstFrame) * 8.667));
}

Point movingTeacher(TeacherMove move, int32_t frame, Point standing) {
    switch (move) {
        case TeacherMove::noMove: return standing;
        case TeacherMove::walkIn: return {5 * frame + 20, 390};
        // Continues walkIn without a jump in place: both pass through (120, 390), walkIn on frame
        // 20 and this move on frame 270.
        case TeacherMove::toStage: return {45 * (frame - 270) + 120, 5 * (frame - 270) + 390};
        case TeacherMove::slideRight: return {472 + nearest((frame - 5122) / 146.0 * 70), standing.y};
        // A 44-frame cycle: y goes from 385 to 395 in steps of 1 px every second frame, then back
        // the same way.
        case TeacherMove::bob: {
            const int32_t r = (frame - 15400) % 44;
            const int32_t q = ((frame - 15400) % 22) / 2;
            return {750, r < 22 ? 385 + q : 395 - q};
        }
        case TeacherMove::toPicture:
            // Takes 40 frames, from (750, 460) on frame 15139 to (570, 165) on frame 15179.
            return {750 - nearest((frame - 15139) * 180 / 40.0), 460 - nearest((frame - 15139) * 295 / 40.0)};
    }
    return standing;
}

// The flags are tested in turn and a later one overwrites what an earlier one set, so the order of
// the tests matters if a row carries several.
SingingScene singingScene(uint64_t shows, int32_t frame) {
    SingingScene s;
    // The note bobs through four places while the singer imagines and adjusts.
    static constexpr std::array<SingingScene, 4> kCycle{{{1, 1, 200, 490}, {1, 2, 198, 515}, {1, 1, 200, 490},
                                                         {1, 3, 198, 465}}};
    // Changes place every 2 frames, the adjusting cycle below every 8. Rows with these flags must
    // not begin before the frame subtracted here, as the index would turn negative.
    if (shows & scene::thinking) s = kCycle[static_cast<std::size_t>(((frame - 21135) / 2) % 4)];
    if (shows & scene::adjusting) s = kCycle[static_cast<std::size_t>(((frame - 21368) / 8) % 4)];
    if (shows & scene::noteToMicrophone) {
        // On frame 21710 the box is picture 1 with the note at 200; on 21715 it is picture 6 with
        // the note at 170, and afterwards the note rests at 164.
        if (frame <= 21715) {
            s.boxKind = frame - 21709;
            s.noteX = 200 - 6 * (frame - 21710);
        } else {
            s.boxKind = 6;
            s.noteX = 164;
        }
    }
    if (shows & scene::noteBack) {
        // The way in is run backwards up to frame 21857, then the note flies right at 10.5 px a
        // frame, from 263 on frame 21858, until it rests at 565.
        if (frame <= 21857) {
            s.boxKind = 6 - (frame - 21852);
            s.noteX = 164 + 6 * (frame - 21852);
        } else if (frame <= 21887) {
            s.noteX = 200 + nearest(10.5 * (frame - 21852));
        } else {
            s.noteX = 565;
        }
    }
    if (shows & scene::noteAtMicrophone) s.noteX = 565;
    return s;
}

std::array<Point, 4> octaveStack(int32_t arrangement) {
    switch (arrangement) {
        case 1: return {{{690, 250}, {690, 320}, {690, 390}, {670, 460}}};
        case 2: return {{{670, 250}, {690, 320}, {690, 390}, {690, 460}}};
        default: return {{{670, 250}, {670, 320}, {670, 390}, {670, 460}}};
    }
}

// Adding 20 before dividing makes the first leg half as long as the rest. Starting from 20, the
// offset rises for 20 frames to 40, falls for 40 to 0, then rises again.
int32_t nextTomorrowOffset(int32_t offset, int32_t frame) {
    return ((frame - 7789 + 20) / 40) % 2 == 0 ? offset + 1 : offset - 1;
}

int32_t deviationInCents(double sung, double written) {
    // Written as a negated comparison so that NaN is turned away too, along with zero and negative
    // values.
    if (!(sung > 0) || !(written > 0) || !std::isfinite(sung) || !std::isfinite(written)) return 0;
    return nearest(1200.0 * (std::log(sung) - std::log(written)) / std::log(2.0));
}

}  // namespace vm::absolute_pitch
