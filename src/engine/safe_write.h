#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace daycare {

// Replaces a file, making its folder if need be. Whatever happens, a crash or a power cut included, the file
// holds either all of its old contents or all of the new.
std::error_code writeSafely(const std::string& file, std::string_view contents);

}  // namespace daycare
