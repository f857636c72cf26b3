#pragma once

#include <CLI/CLI.hpp>
#include <optional>

#include "platform/desktop/window_size.h"

namespace daycare {

inline constexpr int kBadUsage = 2;

inline void addSizeOption(CLI::App& options, Size& size, const std::string& help) {
  const auto read = [&size](const std::string& text) {
    try {
      size = parseWindowSize(text);
    } catch (const std::invalid_argument& error) {
      throw CLI::ValidationError("--size", error.what());
    }
  };
  options.add_option_function<std::string>("--size", read, help)->type_name("WxH");
}

// Answers an exit status if the program is not to go on: after the help, or after a complaint.
inline std::optional<int> parseCommandLine(CLI::App& options, int argc, char** argv) {
  try {
    options.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    return options.exit(error) == 0 ? 0 : kBadUsage;
  }
}

}  // namespace daycare
