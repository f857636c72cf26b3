/*
 * Works out where the program's data and assets lie, from the environment and from the place of
 * the executable.
 */
#include "platform/desktop/folders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace daycare {

std::string userDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty value is passed over in favour of HOME; "/data" gives "/data/daycare".
  if (data != nullptr && data[0] == '/') return std::string(data) + "/daycare";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/daycare";
}

std::string findAssetFolder() {
  // Follows the running program itself, so the working directory does not matter: from /usr/bin it
  // tries /usr/bin/assets, then /usr/share/daycare/assets.
  const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto built = beside / "assets";
  const auto installed = beside.parent_path() / "share/daycare/assets";
  for (const auto& folder : {built, installed}) {
    if (std::filesystem::is_directory(folder)) return folder;
  }
  throw std::runtime_error("the pictures and sounds are neither in " + built.string() + " nor in " +
                           installed.string() + "; ./run makes them");
}

}  // namespace daycare
