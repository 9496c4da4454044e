#include "song/render/staff_scratch.h"

namespace vm {

StaffScratch staffScratch;

}  // namespace vm
