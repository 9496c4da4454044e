// A statistics file of a user's timeline as the timeline export writes it,
// built from the shared format helpers, for the import tests.
#pragma once

#include <string>

#include "userdata/users_file.h"

namespace testing_support {

// name: the user name the file carries (the importer compares it).
std::string statisticsFile(const vm::UserRecord& user, const std::string& name);

}  // namespace testing_support
