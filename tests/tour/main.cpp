// Plays the game without a display and leaves a picture of every step in build/tour/.
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/desktop/command_line.h"
#include "tour/tour.h"

// Reads the options from the command line and hands them to the tour, with a size such as 640x1136
// split at its x. The exit status is 0 when the tour went well, 1 when a scene failed and 2 when
// an exception ended it.
int main(int argc, char** argv) {
  daycare::TourOptions options;
  std::pair<int, int> size{640, 1136};
  CLI::App cli("Plays the game without a display and leaves a picture of every step.");
  cli.add_option("class", options.scenes, "The scenes to visit; all unless given");
  cli.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(100, 4096));
  cli.add_option("--girl", options.girl)->check(CLI::Range(1, 4));
  daycare::addSeedOption(cli, options.seed, "Of everything random (1)");
  if (const auto status = daycare::parseCommandLine(cli, argc, argv)) return *status;
  options.window = daycare::Size(size.first, size.second);

  try {
    return daycare::tour(options) ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "tour: " << error.what() << '\n';
    return 2;
  }
}
