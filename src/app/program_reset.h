// Every piece of shared program state back to its start value, across the
// layers that own it; tests and fuzz targets start from it.
#pragma once

namespace vm {

void resetSharedState();

}  // namespace vm
