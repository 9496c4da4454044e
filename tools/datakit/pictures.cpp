/*
 * Lists the pictures that make up each image set and turns the sets into archive files. A set is
 * only a description, holding entry numbers, sizes and drawing functions, so building one draws
 * nothing. pictureJobs wraps each set in a job that renders its pictures, checks them as written
 * music, writes the archive and, if a folder is given, a contact sheet. A picture's place in its
 * set's vector ties these steps together: rendered pixels, checks and archive all follow that
 * order, so moving a picture changes the output.
 */
#include "pictures.h"
#include "written_music.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>

#include "datakit.h"
#include "drawing.h"
#include "media/texture_archive.h"

namespace vm::datakit {

// Archive order is the order of the add calls, not of the entry numbers: 81 is skipped and 179
// comes before 163 to 174. Sorting the calls by entry would change the archive.
PictureSet imageSet6() {
    PictureSet set{"Images6", {}};
    auto add = [&](int entry, int height, std::function<void(cairo_t*)> draw) {
        set.pictures.push_back({entry, 190, height, std::move(draw)});
    };
    auto pose = [](TeacherFamily family, int frame) {
        return [family, frame](cairo_t* cr) { drawTeacherPose(cr, family, frame); };
    };
    auto neutral = [](cairo_t* cr) { drawNeutralFrame(cr, 190, 210); };
    for (int e = 0; e <= 80; ++e) {
        // Three families of 27 frames follow each other, so entry 30 is Prepare with frame 30 % 27
        // = 3.
        TeacherFamily family = e < 27 ? TeacherFamily::Sing : e < 54 ? TeacherFamily::Prepare : TeacherFamily::Onset;
        add(e, 210, pose(family, e % 27));
    }
    // Entries 82 to 108 are Rest frames 0 to 26; 109 to 162 all repeat the one neutral picture.
    for (int e = 82; e <= 162; ++e) {
        if (e <= 108)
            add(e, 210, pose(TeacherFamily::Rest, e - 82));
        else
            add(e, 210, neutral);
    }
    add(179, 210, neutral);
    for (int e = 163; e <= 174; ++e)
        add(e, 211, [e](cairo_t* cr) { drawBeatingTeacher(cr, e - 163, 211); });
    return set;
}

PictureSet imageSet8() {
    PictureSet set{"Images8", {}};
    for (int e = 0; e < 38; ++e)
        set.pictures.push_back({e, 230, 100, [e](cairo_t* cr) { drawCornerAnimationFrame(cr, e); }});
    return set;
}

PictureSet imageSet9() {
    PictureSet set{"Images9", {}};
    for (int e = 0; e < 14; ++e)
        set.pictures.push_back({e, 119, 82, [e](cairo_t* cr) { drawMessagePicture(cr, e); }});
    return set;
}

std::vector<PictureSet> loadingScreenPictureSets() {
    return {imageSet6(), imageSet7(), imageSet8(), imageSet9()};
}

// Here the entry is simply the table index. The draw functions are left empty, and calling an
// empty std::function throws, so the caller has to fill them in before the set is rendered.
PictureSet pictureSetFromTable(const LessonPictureSet& table) {
    PictureSet set{std::string(table.archive), {}};
    for (std::size_t i = 0; i < table.pictures.size(); ++i)
        set.pictures.push_back({static_cast<int>(i), table.pictures[i].width, table.pictures[i].height, {}});
    return set;
}

// The order must be the same on every call, because pictureJobs keeps only an index into this list
// and builds the list again when a job runs.
std::vector<PictureSet> allPictureSets() {
    std::vector<PictureSet> sets = loadingScreenPictureSets();
    sets.push_back(imageSet36());
    sets.push_back(imageSet39());
    // Elements of an initializer list are const, so the loop takes a copy of each set and moves
    // that copy into the result.
    for (PictureSet set : {imageSet0(), imageSet1(), imageSet14(), imageSet37(), imageSet38(), imageSet44(), imageSet40(),
                           imageSet41(), imageSet42(), imageSet43(),
                           imageSet45(), imageSet46(), imageSet35(), imageSet47(), imageSet48()})
        sets.push_back(std::move(set));
    return sets;
}

// Needs at least one picture, and rgbaPictures must run parallel to set.pictures, with width *
// height * 4 bytes of straight RGBA for each.
void writeContactSheet(const std::string& path, const PictureSet& set,
                       const std::vector<std::vector<uint8_t>>& rgbaPictures) {
    // The cell fits the set's usual picture size; the odd larger picture
    // (a set's one big illustration) is shown scaled down into it.
    std::vector<int> widths;
    for (const PictureSpec& p : set.pictures) widths.push_back(p.width);
    std::sort(widths.begin(), widths.end());
    // The median keeps one huge picture from setting the cell size: widths 128, 128, 128 and 1024
    // give 128, and the 1024 one, being over 256, is then left out of the maxima.
    const int usualWidth = widths[widths.size() / 2];
    int maxW = 0, maxH = 0;
    for (const PictureSpec& p : set.pictures) {
        if (p.width > 2 * usualWidth) continue;
        maxW = std::max(maxW, p.width);
        maxH = std::max(maxH, p.height);
    }
    int scale = maxW <= 130 ? 2 : 1;
    const int pad = 8, label = 16;
    int cellW = maxW * scale + 2 * pad, cellH = maxH * scale + 2 * pad + label;
    // As many columns as fit in 1800 px, but at least one even if a cell is wider. 38 pictures of
    // 230 x 100 give cells of 246 x 132, so 7 columns and, rounded up, 6 rows.
    int columns = std::max(1, std::min(static_cast<int>(set.pictures.size()), 1800 / cellW));
    int rows = (static_cast<int>(set.pictures.size()) + columns - 1) / columns;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cellW, rows * cellH + 30);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    drawCentredText(cr, Font::SansBold, set.name + " (archive order; labels are table entries)",
                    columns * cellW / 2.0, 15, 14);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const PictureSpec& p = set.pictures[i];
        int x = static_cast<int>(i) % columns * cellW + pad;
        int y = static_cast<int>(i) / columns * cellH + pad + 30;
        // Pictures counted in the maxima get the full scale; a skipped one shrinks to fit. With
        // maxW 128 and scale 2, a width of 1024 gives at most 256 / 1024 = 0.25.
        const double s = std::min({static_cast<double>(scale), static_cast<double>(maxW * scale) / p.width,
                                   static_cast<double>(maxH * scale) / p.height});
        const int shownW = static_cast<int>(p.width * s), shownH = static_cast<int>(p.height * s);
        // Checkerboard under the picture shows what is transparent.
        for (int cy = 0; cy < shownH; cy += 8)
            for (int cx = 0; cx < shownW; cx += 8) {
                bool dark = ((cx / 8) + (cy / 8)) % 2 == 0;
                cairo_set_source_rgb(cr, dark ? 0.75 : 0.95, dark ? 0.75 : 0.95, dark ? 0.75 : 0.95);
                // Squares at the right and bottom edges are cut so that the board ends exactly
                // with the picture.
                cairo_rectangle(cr, x + cx, y + cy, std::min(8, shownW - cx), std::min(8, shownH - cy));
                cairo_fill(cr);
            }
        // Straight RGBA to a premultiplied image surface.
        cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
        // Cairo wants a flush before its pixels are touched directly, and mark_dirty afterwards so
        // that it sees the changes.
        cairo_surface_flush(picture);
        unsigned char* data = cairo_image_surface_get_data(picture);
        int stride = cairo_image_surface_get_stride(picture);
        const std::vector<uint8_t>& rgba = rgbaPictures[i];
        for (int py = 0; py < p.height; ++py)
            for (int px = 0; px < p.width; ++px) {
                const uint8_t* s = &rgba[(static_cast<std::size_t>(py) * p.width + px) * 4];
                uint32_t a = s[3];
                // Adding 127 rounds to nearest: colour 200 at alpha 128 gives 25727 / 255 = 100.
                // Alpha 255 leaves the colour unchanged and alpha 0 gives 0.
                auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
                reinterpret_cast<uint32_t*>(data + py * stride)[px] =
                    a << 24 | pre(s[0]) << 16 | pre(s[1]) << 8 | pre(s[2]);
            }
        cairo_surface_mark_dirty(picture);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, s, s);
        cairo_set_source_surface(cr, picture, 0, 0);
        // Nearest keeps enlarged pixels sharp for inspection; a shrunken picture is smoothed
        // instead.
        cairo_pattern_set_filter(cairo_get_source(cr), s >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(picture);
        cairo_set_source_rgb(cr, 0, 0, 0.4);
        drawCentredText(cr, Font::SansBold, std::to_string(p.entry), x + shownW / 2.0, y + shownH + label / 2.0 + 2, 11);
    }
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

// Each job captures its index and the folder by value, so it can run after this function has
// returned. An empty contactSheetFolder turns the preview images off.
std::vector<Job> pictureJobs(const std::string& contactSheetFolder) {
    std::vector<Job> jobs;
    const std::size_t setCount = allPictureSets().size();
    for (std::size_t which = 0; which < setCount; ++which) {
        jobs.push_back({std::string("images.prod/") + allPictureSets()[which].name, [which, contactSheetFolder](const std::string& folder) {
                            PictureSet set = allPictureSets()[which];
                            std::vector<std::vector<uint8_t>> rendered;
                            // Each picture read as written music before it is kept.
                            for (std::size_t i = 0; i < set.pictures.size(); ++i) {
                                const PictureSpec& p = set.pictures[i];
                                RecordedPicture drawn = recordPicture(p.width, p.height, p.draw);
                                std::vector<PictureView> views;
                                // Views are matched by set name and zero-based position, not by
                                // table entry; the error text below counts from 1.
                                for (const PictureView& v : pictureViews())
                                    if (v.set == set.name && v.picture == static_cast<int>(i)) views.push_back(v);
                                const std::vector<std::string> faults = notationFaults(drawn.music, views);
                                // Any fault ends the job with the first one reported. Since
                                // writing starts only after this loop, a faulty set leaves its
                                // archive file untouched.
                                if (!faults.empty())
                                    throw std::runtime_error(set.name + " picture " + std::to_string(i + 1) + ": " +
                                                             faults.front());
                                rendered.push_back(std::move(drawn.rgba));
                            }
                            std::vector<ArchivePicture> archive;
                            for (std::size_t i = 0; i < set.pictures.size(); ++i)
                                archive.push_back({set.pictures[i].width, set.pictures[i].height, rendered[i]});
                            // No separator is added after folder, so it must already end in one,
                            // unlike contactSheetFolder.
                            std::string path = folder + "images.prod/" + set.name;
                            if (!writeTextureArchive(path, archive)) throw std::runtime_error("cannot write " + path);
                            if (!contactSheetFolder.empty()) {
                                // The sheets reuse the rendered pixels, which is why rendered is
                                // not moved into the archive list above.
                                writeContactSheet(contactSheetFolder + "/" + set.name + ".png", set, rendered);
                                if (set.name == "Images7")
                                    writeStaffPreview(contactSheetFolder + "/Images7-staff.png", set, rendered);
                            }
                        }});
    }
    return jobs;
}

}  // namespace vm::datakit
