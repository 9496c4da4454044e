/*
 * Loads and frees the pictures and recorded speech of a running lesson, trimming both to what the
 * current page and the next clips need. Pictures are read in sequence from archives into OpenGL
 * textures; holdOnlyDrawnSets records the page being entered, and loadImageSet consults that
 * record before it reads. Ogg narration travels from file bytes through one decoding worker into
 * an OpenAL buffer: keepNarrationAhead asks early, narrationBuffer fills in what is still missing.
 * createNarrationBuffers has to precede loading, and releaseLessonSources has to precede
 * deleteNarrationBuffers, because OpenAL refuses to delete a buffer that a source still holds.
 */
#include "lessons/lesson_media.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "core/stop.h"
#include "media/clip_decoder.h"
#include "media/media_tables.h"
#include "media/memory_counters.h"
#include "media/samples.h"
#include "media/texture_archive.h"
#include "platform/heap.h"
#include "platform/paths.h"

namespace vm {

namespace {

// Opens and closes the file only to learn whether it can be read, so that loadNarrationRange can
// stop with the caller's number before a decoder sees the name.
bool fileOpens(const std::string& name) {
    if (name.empty()) return false;
    const std::string file = resolvePath(name);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

// What a lesson's narration holds beyond its buffers, by its table: each Ogg
// clip's file bytes and whether its buffer holds it decoded.
struct HeldNarration {
    // Both vectors are indexed by clip number like media.buffers. A null entry marks a clip with
    // no Ogg bytes, such as a WAV clip or one not loaded yet.
    std::vector<CompressedClip> compressed;
    std::vector<uint8_t> filled;
};
// The key is the table's address, so a NarrationMedia must stay where it is between
// createNarrationBuffers and deleteNarrationBuffers. Map nodes do not move, so a pointer from
// heldOf stays good until its own entry is erased.
std::map<const NarrationMedia*, HeldNarration>& heldNarration() {
    static std::map<const NarrationMedia*, HeldNarration> held;
    return held;
}
HeldNarration* heldOf(const NarrationMedia& media) {
    auto it = heldNarration().find(&media);
    return it == heldNarration().end() ? nullptr : &it->second;
}

// The sets loaded since the lesson began, whichever code loaded them: a
// lesson that is left frees every one still loaded, so that what it took
// goes back even where its own release does not name a set.
std::vector<LessonPictureSet*>& setsLoadedByTheLesson() {
    static std::vector<LessonPictureSet*> sets;
    return sets;
}
void noteSetLoaded(LessonPictureSet& set) {
    auto& sets = setsLoadedByTheLesson();
    // A set freed by a page change stays listed and may be loaded again, so it is added only once.
    // Being listed therefore does not mean being loaded; the set's own flag tells that.
    if (std::find(sets.begin(), sets.end(), &set) == sets.end()) sets.push_back(&set);
}

// The sets a page change freed while the lesson runs: a later page that draws
// one loads it again.
std::vector<LessonPictureSet*>& setsPutAside() {
    static std::vector<LessonPictureSet*> sets;
    return sets;
}

bool holds(std::span<LessonPictureSet* const> sets, const LessonPictureSet* set) {
    return std::find(sets.begin(), sets.end(), set) != sets.end();
}

// The page running, where the lesson's pages name every set they draw: which
// sets the pages name, which of them it draws, and in part.
struct RunningPage {
    // False until a page has been noted, and again after releaseLessonPictures; while false,
    // picturesDrawnNow limits nothing.
    bool named = false;
    std::vector<LessonPictureSet*> paged;
    std::vector<LessonPictureSet*> drawn;
    std::vector<DrawnPictures> pictures;
};
RunningPage& runningPage() {
    static RunningPage page;
    return page;
}
// Copies the spans' contents, since a span owns nothing and loads made long after this call still
// consult the page.
void noteRunningPage(std::span<LessonPictureSet* const> paged, std::span<LessonPictureSet* const> drawn,
                     std::span<const DrawnPictures> pictures) {
    RunningPage& page = runningPage();
    page.named = true;
    page.paged.assign(paged.begin(), paged.end());
    page.drawn.assign(drawn.begin(), drawn.end());
    page.pictures.assign(pictures.begin(), pictures.end());
}

// A mask with one bit per picture: 3 pictures give (1 << 3) - 1 = 7, bits 0 to 2. Shifting a
// 64-bit value by 64 is undefined, so from 64 pictures on the mask is simply all ones.
uint64_t everyPicture(const LessonPictureSet& set) {
    const std::size_t count = set.pictures.size();
    return count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
}
// A picture from index 64 on has no bit in the mask and counts as wanted, so it is never dropped
// for lack of a bit.
bool wanted(uint64_t pictures, std::size_t index) { return index >= 64 || ((pictures >> index) & 1) != 0; }

// The pictures of the set the running page draws: all of them where no page
// is running or the pages do not name the set, none where the page does not
// draw it.
uint64_t picturesDrawnNow(const LessonPictureSet& set) {
    const RunningPage& page = runningPage();
    if (!page.named || !holds(page.paged, &set)) return everyPicture(set);
    if (!holds(page.drawn, &set)) return 0;
    // A drawn set with no entry here is drawn whole. The mask is cut to the set's size, so stray
    // high bits cannot make an otherwise empty selection look non-zero.
    for (const DrawnPictures& p : page.pictures)
        if (p.set == &set) return p.pictures & everyPicture(set);
    return everyPicture(set);
}

// The texture name doubles as the record of what is loaded: 0 means not held. The code that frees
// pictures here therefore resets the name.
bool pictureHeld(const LessonPictureSet& set, std::size_t index) { return *set.pictures[index].texture != 0; }

void freePicture(const LessonPictureSet& set, std::size_t index) {
    GLuint* texture = set.pictures[index].texture;
    textureDeleted(*texture);
    glDeleteTextures(1, texture);
    *texture = 0;
}

// Reads the archive as far as the last picture wanted that is not held,
// loading those and passing over the others; false when there was none.
bool loadPicturesNotHeld(const LessonPictureSet& set, uint64_t pictures) {
    // Walks back from the end to one past the last picture that must be read. With 12 pictures, 2
    // and 5 wanted and 2 already held, last becomes 6, so pictures 6 to 11 are never read.
    std::size_t last = set.pictures.size();
    while (last > 0 && !(wanted(pictures, last - 1) && !pictureHeld(set, last - 1))) --last;
    if (last == 0) return false;
    openPictureSet(set);
    for (std::size_t i = 0; i < last; ++i) {
        const PictureSlot& slot = set.pictures[i];
        // The archive is read strictly in order, so a picture not needed still has to be passed
        // over, with its size given, or the next one would be read from the wrong place. In the
        // example above 0 to 4 are skipped and 5 is loaded.
        if (wanted(pictures, i) && !pictureHeld(set, i)) loadSetPicture(set, i);
        else skipNextPicture(slot.width, slot.height);
    }
    closePictureSet();
    return true;
}

// Frees the pictures of the set held beyond those wanted; true when there were some.
bool freePicturesNotWanted(const LessonPictureSet& set, uint64_t pictures) {
    bool freed = false;
    for (std::size_t i = 0; i < set.pictures.size(); ++i)
        if (!wanted(pictures, i) && pictureHeld(set, i)) {
            freePicture(set, i);
            freed = true;
        }
    return freed;
}

// One lesson runs at a time: its clips go to one worker, by clip number.
ClipDecoder& narrationDecoder() {
    // The worker knows clips by number alone, and each lesson numbers from 1, so it is cleared
    // whenever a lesson's buffers are created or deleted.
    static ClipDecoder decoder;
    return decoder;
}

// A file that cannot be opened gives an empty vector, not a null pointer, so the caller checks
// with fileOpens first.
CompressedClip readWholeFile(const std::string& name) {
    std::ifstream in(resolvePath(name), std::ios::binary);
    auto bytes = std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
    // The stream iterators do not tell the length beforehand, so the vector grows in jumps and can
    // end with spare capacity. These bytes stay for the whole lesson, so the spare room is given
    // up.
    bytes->shrink_to_fit();
    return bytes;
}

// Size in bytes of the samples the buffer holds, 0 for name 0 or a name that is no buffer. The
// error state is cleared at the end so that a failed query is not taken for the failure of a later
// call.
int64_t bufferBytes(ALuint buffer) {
    ALint bytes = 0;
    if (buffer != 0 && alIsBuffer(buffer)) alGetBufferi(buffer, AL_SIZE, &bytes);
    alGetError();
    return bytes;
}

bool heldBySource(ALuint buffer) {
    for (ALuint source : soundSources) {
        ALint held = 0;
        alGetSourcei(source, AL_BUFFER, &held);
        if (static_cast<ALuint>(held) == buffer) return true;
    }
    alGetError();
    return false;
}

// Puts a decoded clip into its buffer and marks it filled. A clip that carries a fault stops the
// program with that fault's number before the buffer is touched.
void fillClip(NarrationMedia& media, HeldNarration& held, std::size_t k, const DecodedClip& clip) {
    if (clip.fault != 0) stopProgram(0, clip.fault);
    fillOggBuffer(media.buffers[k], clip.pcm, clip.frequency, clip.format);
    held.filled[k] = 1;
    mediaMemory.narrationDecoded += static_cast<int64_t>(clip.pcm.size());
}

// A new name in place of the buffer, so that its samples are freed.
void emptyClip(NarrationMedia& media, HeldNarration& held, std::size_t k) {
    // Measured before the deletion, because afterwards the size can no longer be asked for.
    const int64_t bytes = bufferBytes(media.buffers[k]);
    alGetError();
    alDeleteBuffers(1, &media.buffers[k]);
    // A buffer attached to a source cannot be deleted. The clip then keeps its buffer, its mark
    // and its share of the memory count, so it is still treated as decoded and can be emptied
    // later.
    if (alGetError() != AL_NO_ERROR) return;
    alGenBuffers(1, &media.buffers[k]);
    alGetError();
    held.filled[k] = 0;
    mediaMemory.narrationDecoded -= bytes;
}

}  // namespace

std::string pictureSetPath(const LessonPictureSet& set) { return "images.prod/" + std::string(set.archive); }

void openPictureSet(const LessonPictureSet& set) { openTextureArchive(pictureSetPath(set)); }

void loadSetPicture(const LessonPictureSet& set, std::size_t index) {
    // Nothing is read for an index past the end, so the archive's position does not move. For a
    // valid index the new name overwrites the slot without deleting an old one, so the slot should
    // be empty; loadPicturesNotHeld checks that.
    if (index >= set.pictures.size()) return;
    const PictureSlot& slot = set.pictures[index];
    *slot.texture = set.drawnAtFullSize ? loadNextFullSizeTexture(slot.width, slot.height, 0)
                                        : loadNextTexture(slot.width, slot.height, 0, 1);
}

void closePictureSet() { closeTextureArchive(); }

void loadImageSet(LessonPictureSet& set) {
    if (set.loaded) return;
    const uint64_t pictures = picturesDrawnNow(set);
    if (pictures == 0) {
        // Loaded for a later page: it is held from that page on.
        std::vector<LessonPictureSet*>& aside = setsPutAside();
        // The flag stays false here, so the set still counts as not loaded. The check keeps it
        // listed once when it is asked for repeatedly.
        if (!holds(aside, &set)) aside.push_back(&set);
        return;
    }
    loadPicturesNotHeld(set, pictures);
    // The flag means that the pictures wanted at this moment are there, not that the set is
    // complete; drawOnlyDrawnPictures adds the missing ones when a later page draws more.
    set.loaded = true;
    noteSetLoaded(set);
    // Uploading leaves the heap with free room the size of a few pictures
    // (the GL's working copies) between the textures; the pages drawn next
    // would keep it resident.
    giveBackFreedMemory();
    reportMediaMemory("pictures");
}

// Needs no check for pictures that were never loaded, since OpenGL ignores the name 0 in a
// deletion.
void deleteSetTextures(const LessonPictureSet& set) {
    for (const PictureSlot& slot : set.pictures) {
        textureDeleted(*slot.texture);
        glDeleteTextures(1, slot.texture);
        *slot.texture = 0;
    }
}

void freeImageSet(LessonPictureSet& set) {
    if (!set.loaded) return;
    deleteSetTextures(set);
    set.loaded = false;
}

void holdOnlyDrawnSets(std::span<LessonPictureSet* const> paged, std::span<LessonPictureSet* const> drawn,
                       std::span<const DrawnPictures> pictures) {
    // Comes first because picturesDrawnNow, used in the loop below, answers from the recorded
    // page.
    noteRunningPage(paged, drawn, pictures);
    std::vector<LessonPictureSet*>& aside = setsPutAside();
    bool freed = false;
    for (LessonPictureSet* set : setsLoadedByTheLesson()) {
        // A set the lesson's pages do not name is left alone, since nothing here tells when it is
        // drawn.
        if (!set->loaded || !holds(paged, set)) continue;
        if (holds(drawn, set)) {
            // The call stands left of the || so that it runs even when something was freed
            // already; the other way round, later sets would keep their unwanted pictures.
            freed = freePicturesNotWanted(*set, picturesDrawnNow(*set)) || freed;
            continue;
        }
        freeImageSet(*set);
        if (!holds(aside, set)) aside.push_back(set);
        freed = true;
    }
    // The freed textures are large: given back before the next ones are made,
    // a page's sets take the place of the last page's instead of adding to it.
    if (freed) giveBackFreedMemory();
    drawOnlyDrawnPictures(paged, drawn, pictures);
}

void drawOnlyDrawnPictures(std::span<LessonPictureSet* const> paged, std::span<LessonPictureSet* const> drawn,
                           std::span<const DrawnPictures> pictures) {
    noteRunningPage(paged, drawn, pictures);
    bool loaded = false;
    // Only completes sets that are loaded. Sets put aside come in the loop below, where
    // loadImageSet may add to the list walked here.
    for (LessonPictureSet* set : setsLoadedByTheLesson())
        if (set->loaded && holds(drawn, set)) loaded = loadPicturesNotHeld(*set, picturesDrawnNow(*set)) || loaded;
    if (loaded) reportMediaMemory("pictures");
    std::vector<LessonPictureSet*>& aside = setsPutAside();
    for (auto it = aside.begin(); it != aside.end();) {
        LessonPictureSet* set = *it;
        if (set->loaded || holds(drawn, set)) {
            // The set is still listed while it is loaded, so loadImageSet finds it there and
            // cannot append to the vector being walked, which could invalidate the iterator. It is
            // erased only afterwards.
            loadImageSet(*set);
            it = aside.erase(it);
        } else {
            ++it;
        }
    }
}

void releaseLessonPictures() {
    // freeImageSet skips sets whose flag is already clear and leaves the list as it is, so walking
    // it here is sound.
    for (LessonPictureSet* set : setsLoadedByTheLesson()) freeImageSet(*set);
    setsLoadedByTheLesson().clear();
    setsPutAside().clear();
    runningPage() = {};
}

bool restoreSetPutAside(LessonPictureSet& set) {
    std::vector<LessonPictureSet*>& aside = setsPutAside();
    const auto it = std::find(aside.begin(), aside.end(), &set);
    if (it == aside.end()) return false;
    // Erased before the load, so that if loadImageSet puts the set aside anew, because the running
    // page does not draw it, that new entry remains.
    aside.erase(it);
    loadImageSet(set);
    return true;
}

// The steps have to come one by one and in order, because each picture step reads whatever comes
// next in the open archive. A set of 3 pictures takes steps 0 to 4: open, pictures 0, 1 and 2,
// close.
bool loadPictureSetStep(LessonPictureSet& set, int32_t step) {
    if (set.loaded) return true;
    const auto count = static_cast<int32_t>(set.pictures.size());
    if (step < 0 || step > count + 1) return false;
    if (step == 0) {
        openPictureSet(set);
        return false;
    }
    if (step <= count) {
        // A set loaded a picture a frame is read whole; only the pictures the
        // running page draws are kept (all of them, for a page that draws none).
        const auto index = static_cast<std::size_t>(step - 1);
        const uint64_t pictures = picturesDrawnNow(set);
        // With nothing drawn the whole set is kept, unlike in loadImageSet, which puts such a set
        // aside. The skip keeps the archive in step when a picture is left out.
        if (pictures == 0 || wanted(pictures, index)) loadSetPicture(set, index);
        else skipNextPicture(set.pictures[index].width, set.pictures[index].height);
        return false;
    }
    closePictureSet();
    set.loaded = true;
    noteSetLoaded(set);
    return true;
}

namespace {

// Width and height in pixels, apart from the texture address, which depends on the table handed to
// images0Slots.
struct Size {
    int32_t width, height;
};
// The lessons' own pictures of "Images0" (#31..#47), in archive order.
constexpr std::array<Size, 17> kImages0PictureSizes{{{152, 207},
                                                     {87, 130},
                                                     {749, 95},
                                                     {124, 95},
                                                     {350, 414},
                                                     {347, 481},
                                                     {365, 456},
                                                     {482, 286},
                                                     {480, 360},
                                                     {868, 57},
                                                     {217, 436},
                                                     {450, 641},
                                                     {843, 251},
                                                     {668, 555},
                                                     {193, 59},
                                                     {152, 207},
                                                     {85, 82}}};

}  // namespace

std::array<PictureSlot, kImages0Pictures> images0Slots(Images0Textures& textures) {
    std::array<PictureSlot, kImages0Pictures> slots{};
    slots[0] = {758, 409, &textures.overview};
    // Slot i fills texture i - 1: slot 6 fills entry 5, the body of figure 1, and slots 7 to 10
    // its mouths, entries 6 to 9.
    for (std::size_t i = 1; i <= 25; ++i) slots[i] = {kFigureWidth, kFigureHeight, &textures.talkingFigures[i - 1]};
    // From here the slot and texture numbers agree, which leaves entry 25 free for slot 30, read
    // after them.
    for (std::size_t i = 26; i <= 29; ++i) slots[i] = {kFigureWidth, kFigureHeight, &textures.talkingFigures[i]};
    slots[30] = {kFigureWidth, kFigureHeight, &textures.talkingFigures[25]};
    for (std::size_t i = 0; i < kImages0PictureSizes.size(); ++i)
        slots[31 + i] = {kImages0PictureSizes[i].width, kImages0PictureSizes[i].height, &textures.pictures[i]};
    return slots;
}

// The figures hold the addresses of texture names, not the names, so they can be built before
// anything is loaded and follow later loads. Both arrays passed in must outlive the result.
std::array<TalkingFigure, 8> images0TalkingFigures(const Images0Textures& textures,
                                                   const std::array<GLuint, 3>& extraFigures, float bodyDepth) {
    std::array<TalkingFigure, 8> figures{};
    for (std::size_t f = 0; f < 5; ++f) {
        figures[f].body = &textures.talkingFigures[5 * f];
        figures[f].bodyDepth = bodyDepth;
        // Five textures in a row per figure: figure 4 has its body at 20 and its mouths at 21 to
        // 24.
        for (std::size_t m = 0; m < 4; ++m) figures[f].mouths[m] = &textures.talkingFigures[5 * f + 1 + m];
    }
    figures[5].wholePicture = &textures.talkingFigures[25];
    for (std::size_t f = 6; f <= 7; ++f) {
        figures[f].body = &extraFigures[f - 6];
        // Relies on the first loop having filled figure 1 already. These two figures also ignore
        // bodyDepth and stand at a fixed depth.
        figures[f].mouths = figures[1].mouths;
        figures[f].restKind5 = &extraFigures[2];
        figures[f].bodyDepth = -4.0f;
    }
    return figures;
}

namespace {
// The preparation reads "Images0" across 62 frames; a lesson left in between
// must close it, or the next archive opened reads on from the wrong file.
bool images0Open = false;
}  // namespace

// Loads each picture whatever the running page draws, and neither sets the set's flag nor lists
// the set. releaseLessonPictures therefore does not free it on this account; deleteSetTextures,
// which ignores the flag, can.
void loadImages0Step(const LessonPictureSet& set, int32_t step) {
    if (step == 3) {
        openPictureSet(set);
        images0Open = true;
    } else if (step == 4) {
        loadSetPicture(set, 0);
    } else if (step >= 17 && step <= 63) {
        // Step 17 gives picture 1 and step 63 gives picture 47; picture 0 was read at step 4, and
        // the steps between read nothing.
        loadSetPicture(set, static_cast<std::size_t>(step - 16));
    } else if (step == 64) {
        closePictureSet();
        images0Open = false;
    }
}

bool images0ArchiveOpen() { return images0Open; }

void closeImages0Archive() {
    // Step 64 clears the mark, so calling this after a finished preparation does not close an
    // archive that something else has opened since.
    if (!images0Open) return;
    closePictureSet();
    images0Open = false;
}

void createNarrationBuffers(NarrationMedia& media, int32_t stopNumber) {
    // One unused element at each end lets a clip number serve directly as an index: 10 clips make
    // 12 buffers, used from 1 to 10.
    const std::size_t slots = media.clips.size() + 2;
    media.paths.assign(slots, std::string());
    media.buffers.assign(slots, 0);
    // OpenAL keeps the first error until it is read, so an old one is dropped here; otherwise it
    // would be blamed on the next call.
    alGetError();
    alGenBuffers(static_cast<ALsizei>(slots), media.buffers.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
    media.created = true;
    narrationDecoder().clear();
    HeldNarration& held = heldNarration()[&media];
    held.compressed.assign(slots, nullptr);
    held.filled.assign(slots, 0);
    for (std::size_t k = 1; k <= media.clips.size(); ++k)
        media.paths[k] = "Sounds/" + std::string(media.clips[k - 1].fileName);
}

void loadNarrationRange(NarrationMedia& media, int32_t first, int32_t last, int32_t oggStop, int32_t wavStop) {
    for (int32_t k = first; k <= last; ++k) {
        // Numbers outside the table are passed over, so a range may reach past the last clip.
        if (k < 1 || static_cast<std::size_t>(k) > media.clips.size() || !media.created) continue;
        const auto index = static_cast<std::size_t>(k);
        const bool ogg = isOggClip(media.clips[index - 1]);
        if (!fileOpens(media.paths[index])) stopProgram(0, ogg ? oggStop : wavStop);
        HeldNarration* held = heldOf(media);
        if (ogg && held) {
            int32_t size = 0, frequency = 0;
            ALenum format = 0;
            // The result is not used; the decoding runs only to make a damaged file show itself
            // during loading.
            decodeOggSound(media.paths[index], size, frequency, format);
            // On a second load the old samples and the old byte count go first, so that the count
            // stays right and the next use decodes the new bytes.
            if (held->filled[index]) emptyClip(media, *held, index);
            if (held->compressed[index]) mediaMemory.narrationCompressed -= static_cast<int64_t>(held->compressed[index]->size());
            held->compressed[index] = readWholeFile(media.paths[index]);
            mediaMemory.narrationCompressed += static_cast<int64_t>(held->compressed[index]->size());
            continue;
        }
        // A clip loaded straight into its buffer has no compressed bytes, and that is how
        // narrationBuffer and keepNarrationAhead know to leave it alone.
        if (ogg) loadOggSound(media.paths[index], media.buffers[index]);
        else loadWavSound(media.paths[index], media.buffers[index]);
        mediaMemory.narrationDecoded += bufferBytes(media.buffers[index]);
    }
}

void loadNarrationBatchOf(NarrationMedia& media, std::span<const NarrationBatch> batches, int32_t batch,
                          int32_t oggStop, int32_t wavStop) {
    if (batch < 0 || batch >= static_cast<int32_t>(batches.size())) return;
    const NarrationBatch& b = batches[static_cast<std::size_t>(batch)];
    loadNarrationRange(media, b.first, b.last, oggStop, wavStop);
}

void deleteNarrationBuffers(NarrationMedia& media, int32_t stopNumber) {
    // A second call for the same table ends here, so its buffers are not deleted twice.
    if (!media.created) return;
    releaseLessonPictures();
    // The sizes are taken off while the buffers still exist. The deletion below is one call that
    // fails if a source still holds one of them, so the sources have to be emptied beforehand.
    for (ALuint buffer : media.buffers) mediaMemory.narrationDecoded -= bufferBytes(buffer);
    alGetError();
    alDeleteBuffers(static_cast<ALsizei>(media.buffers.size()), media.buffers.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
    media.created = false;
    narrationDecoder().clear();
    if (HeldNarration* held = heldOf(media)) {
        for (const CompressedClip& clip : held->compressed)
            if (clip) mediaMemory.narrationCompressed -= static_cast<int64_t>(clip->size());
        heldNarration().erase(&media);
    }
    // A lesson's media are freed together when it is left: the allocator
    // keeps freed memory for later unless told to give it back.
    giveBackFreedMemory();
}

ALuint narrationBuffer(NarrationMedia& media, int32_t k) {
    if (k < 1 || static_cast<std::size_t>(k) >= media.buffers.size()) return 0;
    const auto index = static_cast<std::size_t>(k);
    HeldNarration* held = heldOf(media);
    // The buffer is returned as it is when there is nothing to decode or it is decoded already, so
    // repeated calls for a clip cost no second decoding.
    if (!media.created || !held || !held->compressed[index] || held->filled[index]) return media.buffers[index];
    fillClip(media, *held, index, narrationDecoder().take(k, held->compressed[index]));
    return media.buffers[index];
}

// Meant to be called again and again: with 5 and 6 upcoming, the first call requests both and a
// later one uploads each when ready. Once the list is 6 and 7, clip 5 is emptied as soon as no
// source holds it.
void keepNarrationAhead(NarrationMedia& media, std::span<const int32_t> upcoming) {
    HeldNarration* held = heldOf(media);
    if (!media.created || !held) return;
    ClipDecoder& decoder = narrationDecoder();
    for (int32_t k : upcoming) {
        if (k < 1 || static_cast<std::size_t>(k) >= media.buffers.size()) continue;
        const auto index = static_cast<std::size_t>(k);
        if (!held->compressed[index] || held->filled[index]) continue;
        // Taken only when finished, so this call does not wait for the worker; narrationBuffer is
        // the one that may.
        if (decoder.ready(k)) fillClip(media, *held, index, decoder.take(k, held->compressed[index]));
        else decoder.request(k, held->compressed[index]);
    }
    for (std::size_t index = 1; index < held->filled.size(); ++index) {
        // Only a clip whose compressed bytes are kept may be emptied, since it can be decoded
        // again from them.
        if (!held->filled[index] || !held->compressed[index]) continue;
        if (std::find(upcoming.begin(), upcoming.end(), static_cast<int32_t>(index)) != upcoming.end()) continue;
        if (!heldBySource(media.buffers[index])) emptyClip(media, *held, index);
    }
}

// The decoded clip stays with the worker; its buffer is filled by the next narrationBuffer or
// keepNarrationAhead call for it.
bool waitForNarrationDecoded(int32_t k, std::chrono::milliseconds limit) {
    return narrationDecoder().waitUntilReady(k, limit);
}

void releaseLessonSources(int32_t stopNumberBase) {
    static constexpr std::array<int32_t, 5> kOrder{kAccompanimentSource, kClickSource, kMelodySource,
                                                   kLessonMediaSource, kNarrationSource};
    alGetError();
    for (int32_t source : kOrder) {
        const ALuint name = soundSources[static_cast<std::size_t>(source)];
        // Stopped first, because OpenAL rejects a change of buffer on a playing source. Setting
        // buffer 0 then detaches the clip, which allows its buffer to be deleted.
        alSourceStop(name);
        if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumberBase + 1);
        alSourcei(name, AL_BUFFER, 0);
        // With a base of 40, a failed stop gives 41, a failed detach of the melody source 42 and
        // of the narration source 43.
        if (alGetError() != AL_NO_ERROR)
            stopProgram(0, stopNumberBase + (source == kNarrationSource ? 3 : 2));
    }
}

// ---- The archives the lessons share ----

namespace {

// One number serves as width and height. The order must be that of the archive, since each size is
// applied to whichever picture is read next.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};
constexpr std::array<int32_t, 2> kSides40{1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

// The slots point into the one table of textures (lessonPictures, below).
const std::array<PictureSlot, kImages0Pictures> kImages0Slots = images0Slots(lessonPictures.textures.images0);
// Building the slots only takes addresses inside lessonPictures and reads no texture name, so they
// can be made before that table is defined below.
const std::array<PictureSlot, 46> kImages1Slots = figureSlots(lessonPictures.textures.welcomeTeacher);
const std::array<PictureSlot, 3> kImages14Slots = figureSlots(lessonPictures.textures.extraFigures);
const std::array<PictureSlot, 12> kImages38Slots = squareSlots(kSides38, lessonPictures.textures.pictures38.data());
const std::array<PictureSlot, 2> kImages40Slots = squareSlots(kSides40, lessonPictures.textures.pictures40.data());
const std::array<PictureSlot, 18> kImages44Slots = squareSlots(kSides44, lessonPictures.textures.pictures44.data());

}  // namespace

// The first braces start the texture names at 0, which pictureHeld reads as not loaded. Each set
// only views its slot array, so those arrays have to last as long as this table.
SharedLessonPictures lessonPictures{{},
                                    {"Images0", kImages0Slots},
                                    {"Images1", kImages1Slots},
                                    {"Images14", kImages14Slots},
                                    {"Images38", kImages38Slots},
                                    {"Images40", kImages40Slots},
                                    {"Images44", kImages44Slots}};

// The pointers in the result lead into the program-wide table, so the figures stay usable across
// loads and releases, though a name reads 0 while its picture is not loaded.
std::array<TalkingFigure, 8> sharedTalkingFigures(float bodyDepth) {
    return images0TalkingFigures(lessonPictures.textures.images0, lessonPictures.textures.extraFigures, bodyDepth);
}

}  // namespace vm
