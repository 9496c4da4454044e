/*
 * Reads the typed number fields of the export form through one parser, fieldValue, on which both
 * the range checks and the refusal texts rest.
 */
#include "statistics/export_form.h"

namespace vm {

std::optional<int64_t> fieldValue(std::string_view text) {
    if (text.empty()) return 0;
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty()) return std::nullopt;
    }
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined: 922337203685477580 may
        // still take a 7, which gives INT64_MAX, but not an 8.
        if (value > (INT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

namespace {

bool inRange(std::string_view text, int64_t lowest, int64_t highest) {
    const std::optional<int64_t> value = fieldValue(text);
    return value && *value >= lowest && *value <= highest;
}

}  // namespace

// An empty text counts as 0, so it fails the age range but passes the years range.
bool ageInRange(std::string_view text) { return inRange(text, 1, 200); }
bool yearsInRange(std::string_view text) { return inRange(text, 0, 200); }

std::string_view exportRefusal(Gender gender, std::string_view ageText, int32_t reportType, int32_t reason) {
    if (gender == Gender::none) return "Please set your gender";
    const std::optional<int64_t> age = fieldValue(ageText);
    if (!age || *age == 0) return "Please set your age";
    if (reportType < 1 || reportType > 4) return "Please choose a report type";
    if (reportType == kGivingUpReport && reason == 0) return "Please choose a reason for giving up";
    return {};
}

}  // namespace vm
