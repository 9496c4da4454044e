/*
 * Keeps the option screens' key selection, places the keys and draws them. The key number ties it
 * together: keyPlace turns it into a rectangle and a release action, keyOfAction turns the action
 * back, and octaveRowKeys lists the keys a preset covers. Single switches and presets write
 * through setKey, while showSelectionHalf copies a record half to the flags and widgets. Because
 * setKey writes the half that songOptions.trainingsMode names, showSelectionHalf has to run after
 * a mode change, or the keys would show one half and change the other.
 */
#include "exercises/options/option_keyboard.h"

#include "core/stop.h"
#include "music/song_options.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"
#include "ui/gl_shapes.h"

namespace vm {

NoteKeySelection noteKeys;

namespace {

constexpr int32_t kRowKeys = 12;
constexpr int32_t kClosingX = 575;

// The key that closes row r (0..3): the second keys of C3, C4, C5, then C6.
constexpr std::array<int32_t, 4> kClosingKey{49, 50, 51, 48};

int32_t rowOfKey(int32_t k) {
    if (k < 48) return k / kRowKeys;
    // C6 sits at the end of the last row; 48 / 12 would put it in a fifth row.
    if (k == 48) return 3;
    return k - 49;
}

// Writes all three copies of the selection together. include must be 0 or 1, as the widget value
// and the excluded flag are both stored as 1 - include.
void setKey(const KeyboardSelection& keyboard, int32_t k, int32_t include) {
    const auto i = static_cast<std::size_t>(k);
    keyboard.selected[i] = static_cast<uint8_t>(include);
    keyboard.keys[i].value = 1 - include;
    excludedHalf(keyboard.record, songOptions.trainingsMode)[i] = static_cast<uint8_t>(1 - include);
}

}  // namespace

// ---- Layout ----

KeyPlace keyPlace(int32_t k) {
    const int32_t row = rowOfKey(k);
    const int32_t yBottom = 270 + 90 * row;
    if (k >= 48) return {kClosingX, kClosingX + 36, yBottom, yBottom + 80, k == 48 ? 150 : 151 + (k - 49)};
    const int32_t column = k % kRowKeys;
    // Key 26 is row 2, column 2: x 125..161, y 450..530 and action 70 + 40 + 2 = 112.
    return {35 + 45 * column, 71 + 45 * column, yBottom, yBottom + 80, 70 + 20 * row + column};
}

int32_t keyOfAction(int32_t action) {
    if (action == 150) return 48;
    if (action >= 151 && action <= 153) return 49 + (action - 151);
    if (action < 70 || action > 141) return -1;
    // Rows are 20 codes apart but hold 12 keys, so 112 gives row 2, column 2 and key 26, while
    // 82..89 fall in the gap after the first row and give -1.
    const int32_t row = (action - 70) / 20;
    const int32_t column = (action - 70) % 20;
    if (column >= kRowKeys) return -1;
    return row * kRowKeys + column;
}

int32_t keyNote(int32_t k) {
    // Key 49 gives 15, the same note as key 12, and each further second key lies an octave higher.
    if (k >= 49) return 15 + 12 * (k - 49);
    return k + 3;
}

std::string keyNoteName(int32_t k) {
    static constexpr std::array<const char*, 12> kNames{"C", "C#", "D", "D#", "E", "F",
                                                        "F#", "G", "G#", "A", "A#", "B"};
    const int32_t note = keyNote(k);
    // Adding 9 moves the first note, 3, to a multiple of 12, so 3 gives C2, 16 gives C#3 and 51
    // gives C6.
    return std::string(kNames[static_cast<std::size_t>((note + 9) % 12)]) + std::to_string((note + 9) / 12 + 1);
}

std::array<int32_t, 13> octaveRowKeys(int32_t octave) {
    if (octave < 2 || octave > 5) stopProgram(0, kStopOctaveOutOfRange);
    const int32_t row = octave - 2;
    std::array<int32_t, 13> keys{};
    for (int32_t i = 0; i < kRowKeys; ++i) keys[static_cast<std::size_t>(i)] = row * kRowKeys + i;
    // Octave 3 gives keys 12..23 and then 50, the second key of C4, not key 36's row neighbour 24.
    keys[12] = kClosingKey[static_cast<std::size_t>(row)];
    return keys;
}

bool isWhitePlace(int32_t place) {
    switch (place) {
        case 0: case 2: case 4: case 5: case 7: case 9: case 11: case 12:
            return true;
        default:
            return false;
    }
}

// ---- The selection ----

std::array<uint8_t, kSelectionPositions>& excludedHalf(NoteSelectionRecord& record, uint8_t trainings) {
    return trainings != 0 ? record.trainingExcluded : record.excluded;
}

// Reads the half it is given, whatever trainingsMode says, and leaves the record unchanged.
void showSelectionHalf(const KeyboardSelection& keyboard, uint8_t half) {
    const auto& excluded = excludedHalf(keyboard.record, half);
    for (std::size_t k = 0; k < kOptionKeyCount; ++k) {
        const bool off = excluded[k] != 0;
        keyboard.selected[k] = off ? 0 : 1;
        keyboard.keys[k].value = off ? 1 : 0;
    }
}

bool switchKey(const KeyboardSelection& keyboard, int32_t k) {
    Widget& key = keyboard.keys[static_cast<std::size_t>(k)];
    // Read before setKey, which overwrites the value.
    const bool switchOn = key.value != 0;
    setKey(keyboard, k, switchOn ? 1 : 0);
    key.state = WidgetState::idle;
    return switchOn;
}

void setOctaveIncluded(const KeyboardSelection& keyboard, int32_t octave, int32_t include) {
    // Takes in the closing key: excluding octave 2 switches off key 49 but leaves key 12, the
    // other C3, as it was.
    for (const int32_t k : octaveRowKeys(octave)) setKey(keyboard, k, include);
}

void setOctaveCMajorOnly(const KeyboardSelection& keyboard, int32_t octave, int32_t only) {
    const std::array<int32_t, 13> row = octaveRowKeys(octave);
    for (int32_t place = 0; place < 13; ++place) {
        const int32_t k = row[static_cast<std::size_t>(place)];
        // Switching to white keys only also turns on white keys the user had switched off; going
        // back turns on the black ones and leaves the white ones alone.
        if (only != 0) setKey(keyboard, k, isWhitePlace(place) ? 1 : 0);
        else if (!isWhitePlace(place)) setKey(keyboard, k, 1);
    }
}

void pressExcludeOctaveButton(const KeyboardSelection& keyboard, Widget& button, int32_t octave) {
    // The value and caption tell what the next press does: 1 with "Excl. Octave" means the row
    // will be excluded.
    if (button.value == 0) {
        button.value = 1;
        button.caption = "Excl. Octave";
        setOctaveIncluded(keyboard, octave, 1);
    } else {
        button.value = 0;
        button.caption = "Incl. Octave";
        setOctaveIncluded(keyboard, octave, 0);
    }
    button.state = WidgetState::idle;
}

void pressCMajorButton(const KeyboardSelection& keyboard, Widget& button, int32_t octave) {
    if (button.value == 0) {
        button.value = 1;
        button.caption = "Only C Major";
        setOctaveCMajorOnly(keyboard, octave, 0);
    } else {
        button.value = 0;
        button.caption = "All Notes";
        setOctaveCMajorOnly(keyboard, octave, 1);
    }
    button.state = WidgetState::idle;
}

int32_t countIncludedKeys(NoteSelectionRecord& record, uint8_t trainings) {
    const auto& excluded = excludedHalf(record, trainings);
    int32_t count = 0;
    // Stops before the closing keys, so a selection of only keys 49..51 counts as 0.
    for (std::size_t k = 0; k < kCountedKeys; ++k)
        if (excluded[k] == 0) ++count;
    return count;
}

// ---- Widgets and pictures ----

Widget* defineKeys(std::span<Widget, kOptionKeyCount> keys, std::span<const uint8_t, kOptionKeyCount> selected,
                   GLuint (*faceOf)(int32_t k, bool lit), Widget* previous, KeyPlace (*placeOf)(int32_t k)) {
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const KeyPlace place = placeOf(k);
        Widget& key = keys[i];
        defineWidget(0, key, WidgetKind::imageToggle, place.xLeft, place.xRight, place.yBottom, place.yTop,
                     WidgetState::idle, selected[i] != 0 ? 0 : 1, "", previous);
        key.image0Width = key.image1Width = kKeyFaceSize;
        key.image0Height = key.image1Height = kKeyFaceSize;
        key.image0Texture = faceOf(k, true);
        key.image1Texture = faceOf(k, false);
        // Each key is defined after the one before it, and the last is returned so that the caller
        // can go on from there.
        previous = &key;
    }
    return previous;
}

void setKeyFaces(std::span<Widget, kOptionKeyCount> keys, GLuint (*faceOf)(int32_t k, bool lit), bool plainFaces) {
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        Widget& key = keys[static_cast<std::size_t>(k)];
        // Both pictures get the same face, so the key's value no longer changes what it shows.
        key.image0Texture = key.image1Texture = faceOf(k, !plainFaces);
    }
}

KeyTint switchedOffTint(WidgetState state) {
    switch (state) {
        case WidgetState::idle: return {1.0f, 0.0f, 0.0f, 0.6f};
        case WidgetState::hovered: return {1.0f, 0.8f, 0.9f, 0.4f};
        case WidgetState::leftPressed: return {1.0f, 0.8f, 0.3f, 0.4f};
        case WidgetState::leftReleased: return {1.0f, 0.8f, 0.5f, 0.4f};
        case WidgetState::editing: return {0.6f, 0.6f, 0.9f, 0.4f};
        default: return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

void drawNoteButton(const Widget& key, GLuint plainFace) {
    glPushMatrix();
    const KeyTint tint = switchedOffTint(key.state);
    glColor4f(tint.r, tint.g, tint.b, tint.a);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTranslatef(static_cast<float>(key.xLeft), static_cast<float>(key.yBottom), 0.0f);
    glBindTexture(GL_TEXTURE_2D, plainFace);
    glEnable(GL_ALPHA_TEST);
    // The 128 by 128 face is larger than a key's 36 by 80 place and reaches over its neighbours,
    // so fragments of alpha 0.1 or less are dropped.
    glAlphaFunc(GL_GREATER, 0.1f);
    const float size = kKeyFaceSize;
    const float z = kDepthWidgetFill;
    texturedQuad(0, 0, size, size, z);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void drawKeys(std::span<const Widget, kOptionKeyCount> keys, std::span<const uint8_t, kOptionKeyCount> selected,
              GLuint (*faceOf)(int32_t k, bool lit)) {
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (selected[i] != 0) drawWidget(keys[i]);
        else drawNoteButton(keys[i], faceOf(k, false));
    }
}

}  // namespace vm
