#include "statistics/version_text.h"

namespace vm {

const char* buildVersionText = nullptr;

void initStatisticsPagesUnit() { buildVersionText = kVelmarocVersionText; }

}  // namespace vm
