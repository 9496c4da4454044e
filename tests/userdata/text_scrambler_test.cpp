/*
 * Checks the scrambler through fixed pairs of input and output, the form of its keys and alphabet,
 * and properties that follow from its method. The XOR step undoes itself when applied twice, while
 * the encoding turns groups of three bytes into four printable characters. The tests share no
 * state of their own and do not depend on their order.
 */
#include "userdata/text_scrambler.h"

#include <gtest/gtest.h>

#include <set>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace text_scrambler_test {

namespace {

// These vectors pin the scrambler's constants: files of other installations
// depend on them, so a change here is a change of the file formats.
TEST(TextScrambler, GoldenVectors) {
    const std::string scrambled = vm::scrambleXor("TeacherKey");
    const uint8_t expected[] = {0x1f, 0x2a, 0x33, 0x35, 0x2d, 0x29, 0x3f, 0x6b, 0x52, 0x4a};
    ASSERT_EQ(scrambled.size(), sizeof expected);
    for (std::size_t i = 0; i < sizeof expected; ++i) EXPECT_EQ(static_cast<uint8_t>(scrambled[i]), expected[i]) << i;

    EXPECT_EQ(vm::encodeScrambled("Velmaroc version 1.16 (Windows) 2014/08/31 22:43:56"),
              "R6PxPfzv/cARUJX4RkfRK5Gq2sRYA/5jqPPPPPznLX6USz00lA0++8AlcX94cIsv+nHX");
    // Both long inputs begin with the same nine characters, which are three whole groups, so both
    // results begin with the same twelve characters and part after them.
    EXPECT_EQ(vm::encodeScrambled("Velmaroc                           "),
              "R6PxPfzv/cARcs06AzAa0XGLv5sbA/sA0z7XcIxmlz6zZAz");
    EXPECT_EQ(vm::encodeScrambled("A"), "XP");
    EXPECT_EQ(vm::encodeScrambled("AB"), "XqZ");
    EXPECT_EQ(vm::encodeScrambled("ABC"), "XqZE");
}

TEST(TextScrambler, KeysAndAlphabetHaveTheirForms) {
    // The sizes are asserted first because the loops index up to position 16.
    ASSERT_EQ(vm::passwordScrambleKey.size(), 17u);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(vm::passwordScrambleKey[i])));
    EXPECT_EQ(vm::passwordScrambleKey[7], ' ');
    for (int i = 8; i < 16; ++i) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(vm::passwordScrambleKey[i])));
    EXPECT_EQ(vm::passwordScrambleKey[16], ' ');
    ASSERT_EQ(vm::exportScrambleKey.size(), 11u);
    for (char c : vm::exportScrambleKey) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c)));
    ASSERT_EQ(vm::scrambleAlphabet.size(), 64u);
    std::set<char> distinct(vm::scrambleAlphabet.begin(), vm::scrambleAlphabet.end());
    EXPECT_EQ(distinct.size(), 64u);
    for (char c : vm::scrambleAlphabet) EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(c)));
}

TEST(TextScrambler, XorIsItsOwnInverseAndCyclesTheKey) {
    EXPECT_EQ(vm::scrambleXor(""), "");
    const std::string longText = "a password that is much longer than the seventeen-character key";
    EXPECT_EQ(vm::scrambleXor(vm::scrambleXor(longText)), longText);
    // The 18th character meets the key's first character again.
    std::string same(18, 'q');
    std::string scrambled = vm::scrambleXor(same);
    EXPECT_EQ(scrambled[17], scrambled[0]);
    EXPECT_EQ(static_cast<uint8_t>(scrambled[17]), 'q' ^ vm::passwordScrambleKey[0]);
}

TEST(TextScrambler, EncodedLengthsFollowTheGroupsOfThree) {
    // A last group of one byte gives two characters and one of two bytes gives three, without
    // padding: 35 = 11 * 3 + 2 gives 11 * 4 + 3 = 47.
    const std::pair<std::size_t, std::size_t> lengths[] = {{1, 2}, {2, 3}, {3, 4}, {35, 47}, {40, 54}, {191, 255}};
    for (auto [in, out] : lengths) {
        std::string encoded = vm::encodeScrambled(std::string(in, 'x'));
        EXPECT_EQ(encoded.size(), out) << in;
        for (char c : encoded) EXPECT_NE(vm::scrambleAlphabet.find(c), std::string_view::npos);
    }
    // In groups of three, 255 bytes would need 340 characters; the result is held at 255.
    EXPECT_EQ(vm::encodeScrambled(std::string(255, 'x')).size(), 255u);
}

}  // namespace

}  // namespace text_scrambler_test
