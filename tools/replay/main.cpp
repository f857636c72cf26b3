/*
 * Reads the options of a replay, starts a Driver with them and plays the commands from stdin, with
 * the results on stdout and errors on stderr.
 */
#include <iostream>

#include "platform/desktop/command_line.h"
#include "replay/script.h"

int main(int argc, char** argv) {
  using namespace daycare;

  // The options write straight into these fields, so one that is not given keeps the default of
  // Driver::Options. The defaults in the help texts are typed by hand and must follow any change
  // there.
  Driver::Options chosen;
  CLI::App options("Plays Day Care without a display, from commands on stdin; see docs/replay.md.", "replay");
  addSizeOption(options, chosen.window, "The window, in pixels (640x1136)");
  addSeedOption(options, chosen.seed, "Of everything random (1)");
  options.add_option("--girl", chosen.girl, "The girl that --start brings along (1)")
      ->check(CLI::Range(1, 4));
  options.add_option("--data", chosen.data, "The folder of progress and settings (nothing is kept)")
      ->type_name("DIR")
      ->check(kNotEmpty);
  options.add_option("--start", chosen.start, "The scene to open (the first loading scene)")
      ->type_name("CLASS")
      ->check(kNotEmpty);
  if (const auto status = parseCommandLine(options, argc, argv)) return *status;

  // The driver is made inside the try because an unknown scene name throws from its constructor.
  try {
    Driver game(chosen);
    playScript(game, std::cin, std::cout);
  } catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << '\n';
    return kBadUsage;
  }
}
