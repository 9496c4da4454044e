// The export form's fixed texts and the rules it checks, apart from its
// widgets: the values of the age and years fields and what Export refuses.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vm {

inline constexpr std::array<std::string_view, 8> experienceInstrumentNames{
    "None", "Voice", "Keyboard", "plucked String", "bowed String", "Wind", "Percussion", "Other"};

// ReportType 1..4 and GivingUpReason 1..6, as the form captions them.
inline constexpr std::array<std::string_view, 4> reportTypeCaptions{
    "Intermediate: Any report before 100 trainingdays", "Final: First 100 trainingdays",
    "Addidional: Additional trainingdays after submitting final", "Giving Up: Select Reason"};
inline constexpr std::array<std::string_view, 6> givingUpReasonCaptions{
    "No Progress observed",
    "Singing/Humming problems (range, muscle mechanics)",
    "Stuck at a level (level seems unachievable, must always return",
    "Necessaray effort seems to be to high for gaining AP",
    "Not enough time available / other priorities",
    "Other (if possible explain in mail)"};
inline constexpr int32_t kGivingUpReport = 4;

// The number a field's text stands for: an optional "+", then digits; an
// empty text is 0. Nothing for any other text, a lone "+" or a number past
// 64 bits.
std::optional<int64_t> fieldValue(std::string_view text);

// Whether a field's text is in its range (age 1..200, years 0..200).
bool ageInRange(std::string_view text);
bool yearsInRange(std::string_view text);

enum class Gender : int32_t { none = 0, male = 1, female = 2 };

// What stops an export, in the order the form checks it; empty when the
// form may be exported. An age that is not a number counts as not set.
std::string_view exportRefusal(Gender gender, std::string_view ageText, int32_t reportType, int32_t reason);

}  // namespace vm
