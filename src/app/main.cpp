/*
 * Lets the command line override the default options and then plays the game. A std::runtime_error
 * is printed and becomes a failing exit status; a normal end falls off main, which returns 0.
 */
#include <iostream>

#include "app/desktop_game.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/folders.h"

int main(int argc, char** argv) {
  using namespace daycare;

  DesktopOptions chosen{.data = userDataFolder()};
  CLI::App options("Day Care, a touch game for small children.", "daycare");
  addSizeOption(options, chosen.window, "The window, in pixels; it is made to fit the display");
  options.add_flag("--fullscreen", chosen.fullscreen, "Fill the display");
  // The help text is put together before parsing, so it shows the default folder.
  options.add_option("--data", chosen.data, "The folder of progress and settings (" + chosen.data + ")")
      ->type_name("DIR")
      ->check(kNotEmpty);
  if (const auto status = parseCommandLine(options, argc, argv)) return *status;

  try {
    playOnDesktop(chosen);
  } catch (const std::runtime_error& error) {
    std::cerr << "Day Care: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
