/*
 * Settles what surrounds a page's scene and draws the frame from back to front. chromeOfPage lays
 * the page row over the lesson's defaults, chromeOfFrame lets the lesson adjust the result for the
 * frame, and drawPage passes that one record to both chrome halves, with the scene, teacher and
 * words between them. The halves share its flags, so a title rule or legend put off by the first
 * is drawn by the second. Drawing relies on OpenGL's current depth and texture state, which makes
 * the order of calls matter.
 */
#include "lessons/shell/page_chrome.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/narrated_frame.h"
#include "lessons/shell/scene_words.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm {

namespace {

// The balloon of the frame's script row, where the lesson leaves the words to
// the engine (a balloon placed by a measure of the lesson's own needs its hook).
void drawRowBalloon(const Lesson& lesson, const PageRow& page, int32_t frame) {
    // A lesson without a variant test answers false for every variant the row search asks about.
    const VariantTest holds = lesson.definition.variantHolds;
    const ScriptRow* row =
        findScriptRow(page.script.rows, frame, [holds](Variant v) { return holds != nullptr && holds(v); });
    // A balloon width of 0 marks a row that has no balloon.
    if (!row || row->balloon.width == 0) return;
    drawBalloonShown(balloonShown(row->balloon, row->balloon.place.x, row->balloon.place.y));
}

// The exercise box wins when both are set; an empty legend draws nothing.
void drawLegendOf(const PageChrome& chrome) {
    if (chrome.exerciseNavigation) drawExerciseNavigation();
    else if (chrome.legend) drawNavigationLegend(*chrome.legend, chrome.legendPlace);
}

}  // namespace

PageChrome chromeOfPage(const Lesson& lesson, const PageRow& page) {
    const LessonDefinition& d = lesson.definition;
    // The lesson's defaults stand wherever the page row states nothing. An empty legend in the row
    // therefore keeps the lesson's legend, and the two flags at the end can only be switched on
    // here; taking something away is left to adjustChrome.
    PageChrome chrome = d.pageChrome;
    HeadingShown heading;
    if (page.title.empty()) {
        heading.text = ShortText("Introduction: ");
        heading.text.append(stateName(lesson, page.state));
    } else {
        heading.text = ShortText(page.title);
    }
    if (chrome.heading) {
        heading.x = chrome.heading->x;
        heading.ruleLeft = chrome.heading->ruleLeft;
        heading.ruleRight = chrome.heading->ruleRight;
    }
    chrome.heading = heading;
    if (page.messageArea) chrome.area = *page.messageArea;
    // Picture 0 counts as stated; only a negative number keeps the lesson's.
    if (page.messagePicture >= 0) chrome.messagePicture = page.messagePicture;
    if (!page.messageTitle.empty()) chrome.messageTitle = page.messageTitle;
    if (page.legend) chrome.legend = page.legend;
    // buttons is a span, so the list it refers to must outlive the chrome.
    if (!page.buttons.empty()) chrome.buttons = page.buttons;
    if (page.messageAreaAfterButtons) chrome.messageAreaAfterButtons = true;
    if (page.openList) chrome.openList = true;
    return chrome;
}

const PageRow* currentPageRow(const Lesson& lesson) { return findPage(lesson, lesson.shell.lessonprogress); }

PageChrome chromeOfFrame(const Lesson& lesson, const PageRow& page, int32_t frame) {
    PageChrome chrome = chromeOfPage(lesson, page);
    // Runs last, so what the lesson sets here wins over the page row.
    if (lesson.definition.adjustChrome) lesson.definition.adjustChrome(page, frame, chrome);
    return chrome;
}

// Clears colour only and leaves the depth values as they are. A page whose clearsWindow is false
// skips this whole step, depth test settings included, so its backdrop starts from the state
// already in force.
void clearPageWindow() {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
}

void drawHeadingShown(const HeadingShown& heading) {
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    drawTextAt(session.lessonTextFont, heading.text.view(), static_cast<float>(heading.x), 702);
    if (!heading.rule) return;
    gl::line({0.5f, 0.5f, 0.1f, 0.4f}, static_cast<float>(heading.ruleLeft), 697, static_cast<float>(heading.ruleRight),
             697, -11.0f);
}

void drawMessageAreaOf(const PageChrome& chrome) {
    switch (chrome.area) {
        case MessageAreaKind::none: return;
        case MessageAreaKind::lesson: drawLessonMessageArea(chrome.messagePicture, chrome.messageTitle.view()); return;
        case MessageAreaKind::narration:
            drawNarrationMessageArea(chrome.messagePicture, chrome.messageTitle.view());
            return;
    }
}

void drawChromeUnderScene(const Lesson& lesson, const PageChrome& chrome, const PageRow& page, int32_t frame) {
    if (chrome.clearsWindow) clearPageWindow();
    else if (lesson.definition.drawBackdrop) lesson.definition.drawBackdrop(page, frame);
    if (chrome.heading) drawHeadingShown(*chrome.heading);
    if (chrome.titleRule && !chrome.titleRuleAfterScene) drawTitleRule();
    if (!chrome.legendAfterScene) drawLegendOf(chrome);
    // The scene starts with texturing off, whatever the heading, rule and legend left behind.
    glDisable(GL_TEXTURE_2D);
}

void drawChromeOverScene(const Lesson& lesson, const PageChrome& chrome) {
    // A page without the teacher writes its scene's words here; a narrated
    // page has written them already.
    drawSceneWords();
    if (chrome.titleRule && chrome.titleRuleAfterScene) drawTitleRule();
    if (chrome.legendAfterScene) drawLegendOf(chrome);
    glDisable(GL_TEXTURE_2D);
    // The message area is drawn exactly once, on one side of the two button calls or the other; an
    // open list follows both.
    if (!chrome.messageAreaAfterButtons) drawMessageAreaOf(chrome);
    drawLessonButtons(lesson, chrome.buttons);
    drawNavigationButtons(lesson);
    if (chrome.messageAreaAfterButtons) drawMessageAreaOf(chrome);
    if (chrome.openList) drawOpenList();
}

void drawPage(const Lesson& lesson, const PageRow& page, int32_t frame) {
    const LessonDefinition& d = lesson.definition;
    const PageChrome chrome = chromeOfFrame(lesson, page, frame);
    drawChromeUnderScene(lesson, chrome, page, frame);
    if (page.kind == PageKind::narrated) {
        if (d.drawScene) d.drawScene(page, frame);
        if (d.drawTeacher) d.drawTeacher(page, frame);
        // Teachers and balloons share depths, where the first drawn would
        // win: the words, drawn last, must win there too, so nothing a user
        // must read hides behind the teacher.
        glDepthFunc(GL_LEQUAL);
        drawSceneWords();
        // A lesson's own words hook replaces the row's balloon entirely, so such a hook must draw
        // the balloon itself if the page is to show one.
        if (d.drawWords) d.drawWords(page, frame);
        else drawRowBalloon(lesson, page, frame);
        // Puts back the stricter test that clearPageWindow sets, so the looser one covers only the
        // words.
        glDepthFunc(GL_LESS);
    } else if (page.hooks.drawScene) {
        page.hooks.drawScene();
    }
    drawChromeOverScene(lesson, chrome);
}

}  // namespace vm
