#pragma once

#include <string>

namespace daycare {

// Where the progress and the settings are kept, unless the command line says otherwise.
std::string userDataFolder();

// Beside the program, or in the prefix it is installed in. Throws std::runtime_error if it is in neither.
std::string findAssetFolder();

}  // namespace daycare
