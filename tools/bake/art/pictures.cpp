#include "bake/art/pictures.h"

#include "bake/art/canvas.h"
#include "bake/art/cutter.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

template <typename Step>
auto blaming(const fs::path& source, const std::string& name, Step step) {
  try {
    return step();
  } catch (const SheetFault& fault) {
    throw BakeError(source, name, fault.what());
  }
}

void render(const Cutting& cutting, bool mayBeClear, const fs::path& output) {
  Canvas canvas(cutting.width, cutting.height);
  canvas.drawSvg(cutting.svg);
  if (!mayBeClear && canvas.isClear()) throw SheetFault("comes out empty");
  canvas.savePng(output);
}

Job jobFor(const Portfolio& portfolio, const std::string& name, const Picture& picture) {
  const fs::path& source = picture.sheet->file();
  const bool blank = picture.element.attribute("data-blank");
  const Cutting cutting = blaming(source, name, [&] { return cutPicture(portfolio, picture); });
  return {name, source, cutting.svg + (blank ? "blank" : ""),
          [=](const fs::path& output) { blaming(source, name, [&] { render(cutting, blank, output); }); }};
}

}  // namespace

void planPictures(const fs::path& folder, Plan& plan) {
  const Portfolio portfolio(folder, plan);
  for (const auto& named : portfolio.pictures()) {
    plan.attempt([&] { plan.jobs.push_back(jobFor(portfolio, named.first, named.second)); });
  }
}

void writePreview(const fs::path& folder, const fs::path& sheet, const fs::path& output) {
  Plan unused;
  const Portfolio portfolio(folder, unused);
  blaming(sheet, "preview", [&] { render(cutScene(portfolio, portfolio.sheet(sheet)), false, output); });
}

}  // namespace bake
