/*
 * Parses the command line, bakes, and then draws a preview or a contact sheet if asked. Baking
 * comes first, so the contact sheet can show the new files. Faults in sources are printed and make
 * the exit code 1, but do not stop the later steps; an exception does.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/art/contact_sheet.h"
#include "bake/art/pictures.h"
#include "bake/bake.h"

namespace {

bool bakeAndReport(const std::string& assets, const std::string& output) {
  const bake::Outcome outcome = bake::bakeAssets(assets, output);
  for (const std::string& error : outcome.errors) std::cerr << error << '\n';
  if (outcome.baked > 0) std::cout << "Baked " << outcome.baked << " files\n";
  return outcome.errors.empty();
}

}  // namespace

int main(int argc, char** argv) {
  std::string assets = SOURCE_DIR;
  std::string output = OUTPUT_DIR;
  std::vector<std::string> contact;
  std::vector<std::string> preview;
  // Stays 0 without --cell, since the range check applies only to a value that is given.
  int cell = 0;

  CLI::App app("Bakes the sources of pictures, sounds and particles into the files that the game loads.");
  app.add_option("--assets", assets, "Folder of the sources")->capture_default_str();
  app.add_option("--output", output, "Folder of the baked files")->capture_default_str();
  // Takes at least two values: the first is the output, the others are patterns.
  app.add_option("--contact", contact,
                 "Lay out baked pictures by name, or any PNG files by a path with a slash")
      ->expected(2, -1)
      ->option_text("OUT.png GLOB...");
  app.add_option("--cell", cell, "Longest side of a picture on the contact sheet")
      ->check(CLI::Range(16, 2048));
  app.add_option("--preview", preview, "Draw a whole sheet as its scene")
      ->expected(2)
      ->option_text("SHEET.svg OUT.png");
  // Returns from main on --help or bad arguments, before anything is baked.
  CLI11_PARSE(app, argc, argv);

  try {
    const bool faultless = bakeAndReport(assets, output);
    if (!preview.empty()) bake::writePreview(assets + "/art", preview[0], preview[1]);
    if (!contact.empty()) {
      bake::writeContactSheet(bake::findPictures({contact.begin() + 1, contact.end()}, output), cell,
                              contact[0]);
    }
    return faultless ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
