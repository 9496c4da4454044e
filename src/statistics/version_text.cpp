#include "statistics/version_text.h"

namespace vm::statistics_pages {

std::string_view buildVersionText;

void initStatisticsPagesUnit() { buildVersionText = kProgramVersionText; }

}  // namespace vm::statistics_pages
