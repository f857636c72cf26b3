#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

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

// Digits alone: "-1" would wrap round to a huge seed, and "" would be no seed at all.
inline void addSeedOption(CLI::App& options, std::uint64_t& seed, const std::string& help) {
  const auto read = [&seed](const std::string& text) {
    const char* end = text.data() + text.size();
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        std::from_chars(text.data(), end, seed).ec != std::errc{}) {
      throw CLI::ValidationError("--seed",
                                 "'" + text + "' is not a whole number from 0 to 18446744073709551615");
    }
  };
  options.add_option_function<std::string>("--seed", read, help)->type_name("N");
}

// For a name that cannot be left empty: a folder, a scene.
inline const CLI::Validator kNotEmpty(
    [](const std::string& text) {
      return text.empty() ? std::string("it must not be empty") : std::string();
    },
    "", "NOT EMPTY");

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
