// The song staff as a singer reads it, drawn with the real pictures (image
// set 7 of the generated data folder) by the program's own layers: the
// fixture song of staff_song_fixture.h on its two pages, each before, during
// and after it is sung. Pixel probes check what a reader checks: the staff
// lines, every head on its line or space in the colour of its progress, the
// rests, the hidden note's cover, beams in their progress colour, ties and
// slurs, accidentals beside their heads, bar lines and signatures. Every
// picture is saved in the artifact folder.
//
// The suite needs the generated folder: names starting with "DataKit" make
// CTest run it after the fixture that builds the folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program_reset.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "song/render/beams_and_arcs.h"
#include "song/render/grand_staff.h"
#include "song/render/song_notes.h"
#include "song/render/staff_marks.h"
#include "song/render/staff_sprites.h"
#include "song/render/voice_shake.h"
#include "staff_song_fixture.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "support/sprite_probe.h"
#include "music/window_picture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace staff_song_pictures_test {

namespace {

using testing_support::Blob;
using testing_support::blobOf;
using testing_support::Colour;
using testing_support::lineNear;

constexpr Colour black{0, 0, 0};
// The beams' colours as the window stores them: coming, current, sung.
constexpr Colour beamColours[3] = {{90, 90, 90}, {140, 198, 63}, {0, 173, 239}};
// Bar lines of finished notes, of the last started note, of coming notes.
constexpr Colour barColours[3] = {{102, 77, 255}, {255, 0, 255}, {0, 0, 0}};

Colour inkOf(int32_t picture) {
    return testing_support::inkOf(vm::imageSet7Textures[static_cast<std::size_t>(picture)]);
}

// The state of the song a picture shows.
struct Moment {
    const char* name;
    int32_t page;    // 1 or 2
    int32_t phase;   // 0 before the page is sung, 1 in the middle, 2 after
};

// Puts the song and its clock at the moment.
void setMoment(const Moment& m) {
    staff_test::loadFixtureSong();
    const bool secondPage = m.page == 2;
    switch (m.phase) {
        case 0:
            if (secondPage) {
                staff_test::playThrough(15);
                vm::songClock.currentNoteIndex = 16;
            }
            break;
        case 1:
            staff_test::playThrough(secondPage ? 20 : 9);
            break;
        default:
            staff_test::playThrough(secondPage ? 23 : 16);
            vm::songClock.currentNoteIndex += 1;
            break;
    }
    if (secondPage) staff_test::turnPageTo(staff_test::kSecondPageFirstNote);
}

class DataKitSongStaff : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        vm::resetSharedState();
        pictures_.emplace();
        ASSERT_TRUE(pictures_->loaded());
        testing_support::clearGlWindow();
    }
    void TearDown() override {
        glDisable(GL_DEPTH_TEST);
        pictures_.reset();
        staff_test::unloadFixtureSong();
    }

    // The staff layers in the song screens' order.
    static void drawSongStaff(bool plain) {
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glDisable(GL_TEXTURE_2D);
        vm::drawGrandStaffLines();
        vm::drawClefSprites();
        vm::drawKeySignature();
        vm::drawTimeSignature();
        const int32_t m = vm::songPlayhead.melodyCursor;
        if (plain) {
            vm::drawPlainSongNotes(m);
            vm::drawPlainBeams(m);
            vm::drawPlainAccidentals(m);
            vm::drawPlainDecorations(m);
            glColor4f(1, 1, 1, 0.4f);
            vm::drawPlainSlurArcs(m);
        } else {
            vm::drawSongNotes(m);
            vm::drawBeams(m);
            vm::drawAccidentals(m);
            vm::drawDecorations(m);
            vm::drawSlurArcs(m);
        }
        vm::drawBarLines(m);
    }

    // Every line of both staves crosses column x, and nothing black lies
    // half-way between two lines.
    static void expectStaffLinesAt(int x) {
        SCOPED_TRACE(::testing::Message() << "staff lines at x " << x);
        for (int y = 360; y <= 560; y += 20) {
            if (y == 460) {
                EXPECT_FALSE(lineNear(x, y, black)) << "no line at middle C's height";
                continue;
            }
            EXPECT_TRUE(lineNear(x, y, black)) << "line at " << y;
            EXPECT_FALSE(lineNear(x, y + 10, black)) << "space above " << y;
        }
    }

    // A head in its state's colour, centred on its line or space at x + 18.
    static void expectHead(const vm::NoteMark& m, bool plain) {
        const int32_t state = plain ? 0 : m.state;
        const Colour ink = inkOf(vm::songNoteSpritePicture(m.lengthUnits, state, m.beamKind));
        const int headY = m.y - 20;
        const int x = static_cast<int>(std::lround(m.headX));
        // Left of the head may stand its accidental in the same colour.
        const int left = vm::melodyNotes[static_cast<std::size_t>(m.index)].accidental == ' ' ? 9 : 11;
        const Blob head = blobOf(ink, x + left, headY - 9, 30 - left, 19);
        SCOPED_TRACE(::testing::Message() << "note " << m.index << " state " << state << " at x " << x);
        ASSERT_GT(head.count, 40) << "no head in the colour of state " << state;
        EXPECT_NEAR(head.centreX, x + 18 + (left - 9) / 2.0, 2.0);
        EXPECT_NEAR(head.centreY, headY, 2.0) << "the head is not on its line or space";
        EXPECT_LE(head.top - head.bottom + 1, 19);
    }

    // The stem of a beamed note, its own and its extension together, runs
    // unbroken from beside the head up into the bar.
    static void expectStemReachesBeam(const vm::BeamMark& b) {
        const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(b.index)];
        const vm::BeamBar& bar = b.bars[0];
        const double stemX = vm::wholeX(vm::joinedNoteX(b.index, vm::songPlayhead.melodyCursor, vm::currentStaffView())) + 25;
        const double t = bar.x1 > bar.x0 ? (stemX - bar.x0) / (bar.x1 - bar.x0) : 0;
        const int barBottom = static_cast<int>(std::lround(bar.y0 + t * (bar.y1 - bar.y0)));
        const int headTop = n.spelledStep + 280 + 8;
        const auto column = testing_support::readPixels(static_cast<int>(stemX), headTop, 1, barBottom - headTop);
        int gaps = 0;
        for (const testing_support::Pixel& p : column) {
            bool painted = false;
            for (const Colour& c : beamColours) painted = painted || testing_support::paintedIn(p, c);
            if (!painted) ++gaps;
        }
        EXPECT_EQ(gaps, 0) << "the stem of note " << b.index << " from " << headTop << " up to the beam at "
                           << barBottom;
    }

    static void expectRest(const vm::NoteMark& m) {
        const vm::SpriteCorner corner = vm::restSpriteCorner(m.lengthUnits, m.wholeX, m.y);
        const Blob rest = blobOf(inkOf(vm::restSpritePicture(m.lengthUnits, m.state)),
                                 static_cast<int>(corner.x), static_cast<int>(corner.y), 50, 67);
        SCOPED_TRACE(::testing::Message() << "rest " << m.index);
        EXPECT_GT(rest.count, 30) << "no rest";
        // Rests stand in the middle of the upper staff.
        EXPECT_GT(rest.centreY, 490);
        EXPECT_LT(rest.centreY, 550);
    }

    static void expectCover(const vm::NoteMark& m) {
        const Blob cover = blobOf(inkOf(59), m.wholeX - 2, 365, 50, 199);
        EXPECT_GT(cover.count, 3000) << "no cover over note " << m.index;
    }

    // Checks one moment's picture against the layers' own marks.
    void checkSongStaff(bool plain, int minimumBeamBars) {
        const vm::StaffView view = vm::currentStaffView();
        const int32_t c = vm::songPlayhead.melodyCursor;

        expectStaffLinesAt(170);
        expectStaffLinesAt(1090);
        // G major's sharp on the F line of both staves, and 4/4.
        const Colour furnitureInk = inkOf(25);  // the signatures' pictures share one ink
        EXPECT_GT(blobOf(furnitureInk, 100, 540, 20, 30).count, 15) << "no sharp on the upper F line";
        EXPECT_GT(blobOf(furnitureInk, 100, 400, 20, 30).count, 15) << "no sharp on the lower F line";
        EXPECT_GT(blobOf(inkOf(25), 185, 450, 60, 140).count, 100) << "no time signature";

        auto notes = std::make_unique<vm::NoteMarkList>();
        vm::composeSongNotes(view, plain, *notes);
        ASSERT_GT(notes->count, 5);
        for (const vm::NoteMark& m : *notes) {
            if (m.wholeX > 1080) continue;  // beyond the window
            switch (m.kind) {
                case vm::NoteMarkKind::note: expectHead(m, plain); break;
                case vm::NoteMarkKind::rest: expectRest(m); break;
                case vm::NoteMarkKind::cover: expectCover(m); break;
            }
        }

        auto beams = std::make_unique<vm::BeamMarkList>();
        vm::composeBeams(view, c, plain, *beams);
        int bars = 0;
        for (const vm::BeamMark& b : *beams) {
            for (int k = 0; k < b.barCount; ++k) {
                const vm::BeamBar& bar = b.bars[static_cast<std::size_t>(k)];
                // Just inside the bar's start: clear of the stems it joins.
                if (bar.x1 - bar.x0 < 6) continue;
                const double mx = bar.x0 + 3;
                const double my = bar.y0 + 3 * (bar.y1 - bar.y0) / (bar.x1 - bar.x0) + 2.5;
                EXPECT_TRUE(testing_support::pixelIs(static_cast<int>(mx), static_cast<int>(my),
                                                     beamColours[b.colour]))
                    << "beam bar " << k << " of note " << b.index;
                ++bars;
            }
            if (b.barCount > 0) expectStemReachesBeam(b);
        }
        EXPECT_GE(bars, minimumBeamBars) << "the page's beams";

        auto arcs = std::make_unique<vm::ArcMarkList>();
        vm::composeSlurArcs(view, c, plain, *arcs);
        EXPECT_EQ(arcs->count, 1) << "the tie on page 1, the slur on page 2";
        for (const vm::ArcMark& a : *arcs) {
            const int mx = static_cast<int>((a.x0 + a.x1) / 2);
            const int my = static_cast<int>((a.y0 + a.y1) / 2);
            EXPECT_GT(blobOf(inkOf(a.picture), mx - 2, my + 2, 5, 9).count, 3) << "no arc from note " << a.index;
        }

        auto signs = std::make_unique<vm::SignMarkList>();
        vm::composeAccidentals(view, c, {.plain = plain}, *signs);
        for (const vm::SignMark& s : *signs) {
            if (s.left > 1080) continue;
            const Blob sign = blobOf(inkOf(s.picture), s.left, s.bottom, 20, s.height);
            EXPECT_GT(sign.count, 15) << "no accidental on note " << s.index;
            // Beside the head, at its height (the head 20 below the reference, the
            // sign's box from 33 to 5 below it).
            EXPECT_NEAR(sign.centreY, s.bottom + 14, 4) << "accidental of note " << s.index;
        }

        auto barLines = std::make_unique<vm::BarMarkList>();
        vm::composeBarLines(view, c, {}, *barLines);
        EXPECT_GE(barLines->count, 1);
        for (const vm::BarMark& b : *barLines) {
            if (b.x < 0 || b.x > 1080) continue;
            // Probed in the spaces, off the staff lines.
            EXPECT_TRUE(lineNear(b.x - 3, 510, barColours[b.run])) << "bar line of note " << b.index;
            EXPECT_TRUE(lineNear(b.x - 3, 390, barColours[b.run])) << "bar line of note " << b.index;
            EXPECT_EQ(lineNear(b.x - 7, 510, barColours[b.run]), b.doubleBar) << "bar line of note " << b.index;
        }
    }

    std::optional<testing_support::GeneratedPictures> pictures_;
};

TEST_F(DataKitSongStaff, FixtureSongBeforeDuringAndAfterEachPage) {
    const Moment moments[] = {
        {"page1-coming", 1, 0}, {"page1-current", 1, 1}, {"page1-sung", 1, 2},
        {"page2-coming", 2, 0}, {"page2-current", 2, 1}, {"page2-sung", 2, 2},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        setMoment(moment);
        drawSongStaff(false);
        testing_support::saveWindowPicture(std::string("song-staff-") + moment.name + ".png");
        checkSongStaff(false, moment.page == 1 ? 12 : 0);
    }
}

TEST_F(DataKitSongStaff, ProgressColoursOfTheMiddleOfAPage) {
    setMoment({"page1-current", 1, 1});
    drawSongStaff(false);
    // B4 (9) sounds: what came before is sung blue, B4 green, the rest grey.
    auto notes = std::make_unique<vm::NoteMarkList>();
    vm::composeSongNotes(vm::currentStaffView(), false, *notes);
    const Colour sung = inkOf(73 + 2), current = inkOf(73 + 1), coming = inkOf(73);
    for (const vm::NoteMark& m : *notes) {
        if (m.kind != vm::NoteMarkKind::note) continue;
        const Colour expected = m.index < 9 ? sung : m.index == 9 ? current : coming;
        const Blob head = blobOf(expected, m.wholeX + 11, m.y - 29, 19, 19);
        EXPECT_GT(head.count, 40) << "note " << m.index;
    }
    // The pictures are painted in the beams' colours.
    auto same = [](Colour a, Colour b) { return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3; };
    EXPECT_TRUE(same(sung, beamColours[2]));
    EXPECT_TRUE(same(current, beamColours[1]));
    EXPECT_TRUE(same(coming, beamColours[0]));
}

TEST_F(DataKitSongStaff, PlainTwinsDrawEverythingAsComing) {
    setMoment({"page1-current", 1, 1});
    drawSongStaff(true);
    testing_support::saveWindowPicture("song-staff-page1-plain.png");
    checkSongStaff(true, 12);
    // No progress colour anywhere on the staff.
    EXPECT_EQ(blobOf({0, 173, 239}, 240, 300, 840, 300).count, 0);
    EXPECT_EQ(blobOf({140, 198, 63}, 240, 300, 840, 300).count, 0);
}

// The grand staff of the recognition exercises: the same song shifted right by
// one, coloured by the digits of its syllables, with the now-line; a blind
// exercise shows only the furniture and the bar lines.
TEST_F(DataKitSongStaff, GrandStaffSongByColourKinds) {
    setMoment({"page1-current", 1, 1});
    for (int32_t k = 0; k < vm::melodyNoteCount; ++k)
        vm::melodyNotes[static_cast<std::size_t>(k)].syllable = std::string(1, static_cast<char>('0' + k % 3));
    // The dispatcher clears the depth buffer before every frame.
    testing_support::clearGlWindow();
    vm::drawGrandStaffSongScreen(2700, vm::songPlayhead.melodyCursor, 0);
    testing_support::saveWindowPicture("grand-staff-song.png");

    expectStaffLinesAt(170);
    expectStaffLinesAt(1060);
    EXPECT_FALSE(lineNear(1090, 480, black)) << "the grand staff ends at 1070";
    auto notes = std::make_unique<vm::NoteMarkList>();
    vm::composeGrandStaffNotes(vm::currentStaffView(), 1, *notes);
    for (const vm::NoteMark& m : *notes) {
        if (m.kind != vm::NoteMarkKind::note) continue;
        expectHead(m, false);
        EXPECT_EQ(m.state, m.index % 3);
    }
    auto signs = std::make_unique<vm::SignMarkList>();
    vm::composeGrandStaffAccidentals(vm::currentStaffView(), 1, vm::songPlayhead.melodyCursor, *signs);
    ASSERT_EQ(signs->count, 2);
    for (const vm::SignMark& s : *signs)
        EXPECT_GT(blobOf(inkOf(s.picture), s.left, s.bottom, 20, 28).count, 15) << "accidental " << s.index;
    // The grand staff's own beams: grey bars, flat at the first note's height.
    auto beams = std::make_unique<vm::GrandBeamBarList>();
    vm::composeGrandStaffBeams(vm::currentStaffView(), 1, *beams);
    for (const vm::GrandBeamBar& bar : *beams)
        EXPECT_TRUE(testing_support::pixelIs(static_cast<int>((bar.left + bar.right) / 2), bar.bottom + 2,
                                             beamColours[0]))
            << "grand beam of note " << bar.index;
    // The now-line at the song time, with the shift of the note that started last.
    const int nowX = static_cast<int>(vm::grandStaffNowLineX(vm::currentStaffView(), 2700, vm::songPlayhead.melodyCursor));
    EXPECT_TRUE(lineNear(nowX, 600, {102, 0, 255}));

    vm::songOptions.blindExercise = true;
    testing_support::clearGlWindow();
    vm::drawGrandStaffSongScreen(2700, vm::songPlayhead.melodyCursor, 0);
    testing_support::saveWindowPicture("grand-staff-blind.png");
    expectStaffLinesAt(1060);
    for (const vm::NoteMark& m : *notes) {
        if (m.kind != vm::NoteMarkKind::note) continue;
        const Colour ink = inkOf(vm::songNoteSpritePicture(m.lengthUnits, m.state, m.beamKind));
        EXPECT_EQ(blobOf(ink, m.wholeX + 11, m.y - 29, 19, 19).count, 0) << "a note shown in a blind exercise";
    }
    EXPECT_TRUE(lineNear(vm::wholeX(vm::scheduledX(vm::melodyNotes[16], vm::currentStaffView())) + 1 - 3, 510, black))
        << "bar lines stay";
}

TEST_F(DataKitSongStaff, HiddenChordMarkerLightsAndShakesWhileAVoiceSounds) {
    auto markerAt = [](int32_t picture) {
        testing_support::clearGlWindow();
        vm::drawHiddenChordMarker(600);
        return blobOf(inkOf(picture), 590, 355, 70, 220);
    };
    vm::exerciseVoices = {};
    const Blob quiet = markerAt(59);
    EXPECT_GT(quiet.count, 3000);
    EXPECT_EQ(markerAt(60).count, 0);
    vm::shakeOffset = {1, 1};
    const Blob quietShake = markerAt(59);
    EXPECT_EQ(quietShake.left, quiet.left) << "a quiet marker does not shake";
    EXPECT_EQ(quietShake.bottom, quiet.bottom);

    vm::exerciseVoices[2].highlighted = 1;
    vm::shakeOffset = {};
    const Blob still = markerAt(60);
    EXPECT_GT(still.count, 3000);
    EXPECT_EQ(markerAt(59).count, 0) << "the quiet marker is gone";
    vm::shakeOffset = {1, -1};
    const Blob shaken = markerAt(60);
    testing_support::saveWindowPicture("hidden-chord-marker-lit.png");
    EXPECT_EQ(shaken.left, still.left + 1);
    EXPECT_EQ(shaken.bottom, still.bottom - 1);
    vm::exerciseVoices = {};
    vm::shakeOffset = {};
}

}  // namespace

}  // namespace staff_song_pictures_test
