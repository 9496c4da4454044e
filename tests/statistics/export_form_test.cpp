/*
 * Checks how the export form reads its typed fields and when it refuses to export. Field texts
 * become numbers or nothing, the range checks judge age and years as text, and exportRefusal takes
 * the whole form and returns the first message that applies. The range checks and the refusal
 * differ on purpose in these cases: an age of 250 is out of range, yet does not stop the export.
 */
#include "statistics/export_form.h"

#include <gtest/gtest.h>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace export_form_test {

namespace {

using vm::Gender;

TEST(ExportForm, FieldTextsAsNumbers) {
    // Digits with an optional leading plus are read; a minus, a letter or a plus alone gives no
    // value. The largest int64_t still converts, and one more gives no value rather than wrapping
    // round.
    const std::pair<const char*, std::optional<int64_t>> cases[] = {
        {"0", 0},      {"", 0},           {"34", 34},           {"+46", 46},
        {"007", 7},    {"+", std::nullopt}, {"1a", std::nullopt}, {"-3", std::nullopt},
        {"9223372036854775807", INT64_MAX}, {"9223372036854775808", std::nullopt},
        {"123456789012345678901234567890", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(vm::fieldValue(text), value) << '"' << text << '"';
}

TEST(ExportForm, AgeAndYearsRanges) {
    EXPECT_FALSE(vm::ageInRange("0"));
    EXPECT_TRUE(vm::ageInRange("1"));
    EXPECT_TRUE(vm::ageInRange("200"));
    EXPECT_FALSE(vm::ageInRange("201"));
    EXPECT_FALSE(vm::ageInRange("250"));
    // Years may be 0, unlike age, which starts at 1; both end at 200. A number too long for 64
    // bits counts as out of range.
    EXPECT_TRUE(vm::yearsInRange("0"));
    EXPECT_TRUE(vm::yearsInRange(""));
    EXPECT_TRUE(vm::yearsInRange("200"));
    EXPECT_FALSE(vm::yearsInRange("201"));
    EXPECT_FALSE(vm::yearsInRange("99999999999999999999"));
}

TEST(ExportForm, ExportIsRefusedInTheFormsOrder) {
    struct Case {
        Gender gender;
        const char* age;
        int report, reason;
        std::string_view refusal;
    };
    // The first rows have several things wrong at once, so they fix the order: gender, age, report
    // type, then reason. A reason is demanded only for report 4; report 1 with reason 0 goes
    // through.
    const Case cases[] = {
        {Gender::none, "0", 0, 0, "Please set your gender"},
        {Gender::none, "34", 1, 0, "Please set your gender"},
        {Gender::male, "0", 0, 0, "Please set your age"},
        {Gender::female, "", 2, 0, "Please set your age"},
        {Gender::female, "99999999999999999999", 2, 0, "Please set your age"},
        {Gender::female, "34", 0, 3, "Please choose a report type"},
        {Gender::male, "34", 4, 0, "Please choose a reason for giving up"},
        {Gender::male, "34", 4, 6, ""},
        {Gender::male, "34", 1, 0, ""},
        {Gender::female, "34", 1, 2, ""},  // a reason goes with any report
        {Gender::female, "250", 3, 0, ""}, // only 0 is refused here
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::exportRefusal(c.gender, c.age, c.report, c.reason), c.refusal)
            << int(c.gender) << " " << c.age << " " << c.report << " " << c.reason;
}

}  // namespace

}  // namespace export_form_test
