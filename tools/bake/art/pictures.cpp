/*
 * Plans the baking of pictures and draws previews of sheets. Planning cuts each picture into an
 * SVG once and adds a job for each density, which renders that SVG when it is run. Faults from
 * cutting and rendering do not know where they arose, so both are wrapped to name the source and
 * the picture.
 */
#include "bake/art/pictures.h"

#include "bake/art/canvas.h"
#include "bake/art/cutter.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Runs the step and passes on its result. A SheetFault becomes a BakeError with the source and
// name; other exceptions go through untouched.
template <typename Step>
auto blaming(const fs::path& source, const std::string& name, Step step) {
  try {
    return step();
  } catch (const SheetFault& fault) {
    throw BakeError(source, name, fault.what());
  }
}

constexpr std::string_view kTwinMark = "@2x";

// A twin of a picture that comes out empty would only repeat its fault.
void render(const Cutting& cutting, int density, bool mayBeClear, const fs::path& output) {
  // The SVG is stretched to the canvas, so a cutting of 100 by 60 at density 2 is drawn at 200 by
  // 120.
  Canvas canvas(cutting.width * density, cutting.height * density);
  canvas.drawSvg(cutting.svg);
  if (!mayBeClear && density == 1 && canvas.isClear()) throw SheetFault("comes out empty");
  canvas.savePng(output);
}

// The same drawing at each density, cut once.
void planJobs(const Portfolio& portfolio, const std::string& name, const Picture& picture, Plan& plan) {
  const fs::path& source = picture.sheet->file();
  const bool blank = picture.element.attribute("data-blank");
  const Cutting cutting = blaming(source, name, [&] { return cutPicture(portfolio, picture); });
  for (const auto& [file, density] : {std::pair{name, 1}, {sharpTwinOf(name), kSharpDensity}}) {
    // The added word makes this text differ when data-blank is switched, although the SVG stays
    // the same. The job captures copies, because the portfolio it was cut from is gone once
    // planPictures returns.
    plan.jobs.push_back({file, source, cutting.svg + (blank ? "blank" : ""), [=](const fs::path& output) {
                           blaming(source, file, [&] { render(cutting, density, blank, output); });
                         }});
  }
}

}  // namespace

std::string sharpTwinOf(const std::string& name) {
  const fs::path file(name);
  return file.stem().string() + std::string(kTwinMark) + file.extension().string();
}

std::string plainOf(const std::string& twin) {
  const fs::path file(twin);
  const std::string stem = file.stem();
  return file.extension() == ".png" && stem.ends_with(kTwinMark)
             ? stem.substr(0, stem.size() - kTwinMark.size()) + file.extension().string()
             : "";
}

void planPictures(const fs::path& folder, Plan& plan) {
  const Portfolio portfolio(folder, plan);
  for (const auto& [name, picture] : portfolio.pictures()) {
    plan.attempt([&] { planJobs(portfolio, name, picture, plan); });
  }
}

void writePreview(const fs::path& folder, const fs::path& sheet, const fs::path& output) {
  // The portfolio wants a plan to be built with, but a preview runs no jobs.
  Plan unused;
  const Portfolio portfolio(folder, unused);
  blaming(sheet, "preview", [&] { render(cutScene(portfolio, portfolio.sheet(sheet)), 1, false, output); });
}

}  // namespace bake
