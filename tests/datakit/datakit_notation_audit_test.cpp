// The data kit's pictures read as a musician reads them. Every picture is
// drawn with its description of the written music it holds; a staff found in
// the pixels must be one the description knows, with a clef (or a stated
// reason why the page gives it none), every note off the staff has its
// ledger lines, every accidental its spelling needs, and what a page means to
// show of a picture lies inside the part of it the page shows.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "pictures.h"
#include "written_music.h"

namespace datakit_notation_audit_test {

namespace {

using vm::datakit::Box;
using vm::datakit::RecordedPicture;
using vm::datakit::WrittenMusic;

// A staff in the pixels: five long lines, evenly spaced.
struct FoundStaff {
    double bottomLine, gap, left, right;
};

struct Pixels {
    const std::vector<uint8_t>& rgba;
    int width, height;
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    // Ink of a line: dark or grey, and mostly opaque.
    bool lineInk(int x, int y) const {
        const uint8_t* p = at(x, y);
        return p[3] > 100 && (p[0] + p[1] + p[2]) < 3 * 190;
    }
};

// Rows holding a dark run at least `minimum` long, merged into lines.
struct Line {
    double y;
    int left, right;
};
std::vector<Line> longLines(const Pixels& px, int minimum) {
    std::vector<Line> lines;
    int firstRow = -1, lastRow = -1, left = 0, right = 0;
    for (int y = 0; y < px.height; ++y) {
        int bestLeft = 0, bestRight = -1;
        for (int x = 0, run = 0; x < px.width; ++x) {
            run = px.lineInk(x, y) ? run + 1 : 0;
            if (run > bestRight - bestLeft + 1) {
                bestLeft = x - run + 1;
                bestRight = x;
            }
        }
        const bool long_ = bestRight - bestLeft + 1 >= minimum;
        if (long_ && lastRow == y - 1 && firstRow >= 0) {
            lastRow = y;
            left = std::min(left, bestLeft);
            right = std::max(right, bestRight);
            continue;
        }
        if (firstRow >= 0) lines.push_back({(firstRow + lastRow) / 2.0, left, right});
        firstRow = long_ ? y : -1;
        lastRow = y;
        left = bestLeft;
        right = bestRight;
    }
    if (firstRow >= 0) lines.push_back({(firstRow + lastRow) / 2.0, left, right});
    return lines;
}

std::vector<FoundStaff> stavesIn(const Pixels& px) {
    const std::vector<Line> lines = longLines(px, 60);
    std::vector<FoundStaff> staves;
    for (std::size_t i = 0; i + 4 < lines.size(); ++i) {
        const double gap = lines[i + 1].y - lines[i].y;
        if (gap < 4 || gap > 30) continue;
        bool even = true;
        for (std::size_t k = 1; k < 4; ++k)
            even = even && std::abs(lines[i + k + 1].y - lines[i + k].y - gap) <= 1.01;
        if (!even) continue;
        staves.push_back({lines[i + 4].y, gap, static_cast<double>(lines[i].left), static_cast<double>(lines[i].right)});
        i += 4;
    }
    return staves;
}

// Some ink inside a box.
bool inked(const Pixels& px, const Box& b) {
    for (int y = std::max(0, static_cast<int>(b.top)); y <= std::min(px.height - 1, static_cast<int>(b.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(b.left)); x <= std::min(px.width - 1, static_cast<int>(b.right)); ++x)
            if (px.at(x, y)[3] > 100) return true;
    return false;
}

std::vector<vm::datakit::PictureView> viewsOf(const std::string& set, int picture) {
    std::vector<vm::datakit::PictureView> views;
    for (const auto& v : vm::datakit::pictureViews())
        if (v.set == set && v.picture == picture) views.push_back(v);
    return views;
}

// Every fault of one picture, its pixels against its description.
std::vector<std::string> auditPicture(const std::string& set, int index, const vm::datakit::PictureSpec& spec) {
    const RecordedPicture drawn = vm::datakit::recordPicture(spec.width, spec.height, spec.draw);
    const WrittenMusic& music = drawn.music;
    const Pixels px{drawn.rgba, spec.width, spec.height};
    std::vector<std::string> faults = vm::datakit::notationFaults(music, viewsOf(set, index));
    for (const FoundStaff& found : stavesIn(px)) {
        const bool known = std::any_of(music.staves.begin(), music.staves.end(), [&found](const auto& s) {
            return std::abs(s.bottomLine - found.bottomLine) <= 2 && std::abs(s.gap - found.gap) <= 1;
        });
        if (!known)
            faults.push_back("a staff drawn at y " + std::to_string(std::lround(found.bottomLine)) + " (x " +
                             std::to_string(std::lround(found.left)) + ".." + std::to_string(std::lround(found.right)) +
                             ") that no description names: no clef, no notes known");
    }
    // What the description says is drawn is in the pixels: clefs, heads, ledger lines.
    for (const auto& s : music.staves)
        if (!s.clef.empty() && !inked(px, s.clefBox)) faults.push_back("a clef described but not drawn");
    for (const auto& n : music.notes) {
        if (!inked(px, {n.x - 1, n.y - 1, n.x + 1, n.y + 1}))
            faults.push_back("a note head described at x " + std::to_string(std::lround(n.x)) + " but not drawn");
        for (double y : n.ledgerLines)
            if (!inked(px, {n.x - 1, y - 0.5, n.x + 1, y + 0.5}))
                faults.push_back("a ledger line described at y " + std::to_string(std::lround(y)) + " but not drawn");
    }
    return faults;
}

// VELMAROC_NOTATION_PICTURES: a folder to leave each picture with a staff in,
// on white, for people to read.
void leavePicture(const std::string& set, std::size_t index, const vm::datakit::PictureSpec& spec) {
    const char* folder = std::getenv("VELMAROC_NOTATION_PICTURES");
    if (!folder || !*folder) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, spec.width, spec.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    spec.draw(cr);
    cairo_destroy(cr);
    const std::string path = std::string(folder) + "/" + set + "-" + std::to_string(index + 1) + ".png";
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

TEST(DataKitNotation, EveryPictureWithAStaffReadsAsWrittenMusic) {
    int withStaves = 0;
    for (const vm::datakit::PictureSet& set : vm::datakit::allPictureSets()) {
        for (std::size_t i = 0; i < set.pictures.size(); ++i) {
            const vm::datakit::PictureSpec& spec = set.pictures[i];
            if (!spec.draw) continue;
            const std::vector<std::string> faults = auditPicture(set.name, static_cast<int>(i), spec);
            for (const std::string& fault : faults) ADD_FAILURE() << set.name << " picture " << i + 1 << ": " << fault;
            if (!vm::datakit::recordPicture(spec.width, spec.height, spec.draw).music.staves.empty()) {
                ++withStaves;
                leavePicture(set.name, i, spec);
            }
        }
    }
    EXPECT_GT(withStaves, 0);
}

// The pictures the pages show in part: each names what it must show there.
TEST(DataKitNotation, TheScoresAndTheIntervalsPictureHoldWhatTheirPagesShow) {
    struct Case {
        std::string set;
        int picture;
        int staves, notes, ledgerNotes, accidentals;
    };
    // Silent Night from C4 twice (the score, lesson 102's excerpt), from G4
    // once; C4 and A3 under the staff; the intervals 0..6 over C4, each C4 on
    // its ledger line, D flat, E flat and G flat.
    for (const Case& c : {Case{"Images38", 10, 2, 28, 2 * 7, 0}, Case{"Images38", 11, 1, 14, 0, 0},
                          Case{"Images42", 0, 1, 14, 8, 3}}) {
        for (const vm::datakit::PictureSet& set : vm::datakit::allPictureSets()) {
            if (set.name != c.set) continue;
            const vm::datakit::PictureSpec& spec = set.pictures[static_cast<std::size_t>(c.picture)];
            const WrittenMusic music = vm::datakit::recordPicture(spec.width, spec.height, spec.draw).music;
            ASSERT_EQ(static_cast<int>(music.staves.size()), c.staves) << c.set << " " << c.picture;
            for (const auto& s : music.staves) EXPECT_EQ(s.clef, "treble") << c.set << " " << c.picture;
            EXPECT_EQ(static_cast<int>(music.notes.size()), c.notes) << c.set << " " << c.picture;
            const auto ledgered = std::count_if(music.notes.begin(), music.notes.end(),
                                                [](const auto& n) { return !n.ledgerLines.empty(); });
            const auto flats = std::count_if(music.notes.begin(), music.notes.end(),
                                             [](const auto& n) { return n.accidental == "flat"; });
            EXPECT_EQ(ledgered, c.ledgerNotes) << c.set << " " << c.picture;
            EXPECT_EQ(flats, c.accidentals) << c.set << " " << c.picture;
            if (c.set == "Images42") {
                std::vector<int> upper;
                for (std::size_t k = 1; k < music.notes.size(); k += 2) upper.push_back(music.notes[k].halfStepsFromC4);
                EXPECT_EQ(upper, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
            }
        }
    }
}

// Lessons 2 and 77 show the C4 score also 295 px lower, under the G4 one,
// which it would cover: the excerpt lesson 102's cursor runs under lies in
// rows only lesson 102 shows, and the check says so when it does not.
TEST(DataKitNotation, TheExcerptStaysInTheRowsOnlyLesson102Shows) {
    for (const vm::datakit::PictureSet& set : vm::datakit::allPictureSets()) {
        if (set.name != "Images38") continue;
        const auto& c4 = set.pictures[10];
        WrittenMusic music = vm::datakit::recordPicture(c4.width, c4.height, c4.draw).music;
        Box excerpt{1e9, 1e9, -1e9, -1e9};
        for (const auto& s : music.staves)
            if (s.part == "excerpt") excerpt = vm::datakit::unite(excerpt, vm::datakit::unite(s.lines, s.clefBox));
        for (const auto& n : music.notes)
            if (music.staves[static_cast<std::size_t>(n.staff)].part == "excerpt")
                excerpt = vm::datakit::unite(excerpt, n.head);
        ASSERT_LT(excerpt.left, excerpt.right);
        const Box lesson77 = vm::datakit::visiblePart(1024, 50, 115), lesson102 = vm::datakit::visiblePart(1024, 50, 0);
        EXPECT_LE(excerpt.bottom, lesson77.top);
        EXPECT_GE(excerpt.top, lesson102.top);
        // Lesson 102's cursor reaches up to window y 650: the excerpt stands right above it.
        EXPECT_NEAR(1024 - excerpt.bottom, 651, 3);
        // Moved down into the rows lesson 77 shows, the check finds it there.
        for (auto& n : music.notes) {
            n.head.top += 60;
            n.head.bottom += 60;
        }
        const auto faults = vm::datakit::notationFaults(music, viewsOf("Images38", 10));
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
            return f.find("meant for another page shows") != std::string::npos;
        }));
    }
}

}  // namespace

}  // namespace datakit_notation_audit_test
