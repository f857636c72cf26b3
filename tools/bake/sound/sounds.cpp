#include "bake/sound/sounds.h"

#include "bake/files.h"
#include "bake/sound/mixdown.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Raise this when a change to the code alters what the same recipe sounds like.
constexpr char kVersion[] = "sound 1\n";

Job jobFor(const Recipe& recipe, const fs::path& table) {
  return {recipe.name, table, kVersion + recipe.fingerprint, [recipe, table](const fs::path& output) {
            try {
              const Studio studio(output.parent_path());
              studio.encode(mixDown(recipe, studio), output);
            } catch (const std::runtime_error& error) {
              throw BakeError(table, recipe.name, error.what());
            }
          }};
}

}  // namespace

void planSounds(const fs::path& folder, Plan& plan) {
  for (const fs::path& table : filesBelow(folder, ".sounds")) {
    plan.attempt([&] {
      for (const Recipe& recipe : readRecipes(table)) plan.jobs.push_back(jobFor(recipe, table));
    });
  }
}

}  // namespace bake
