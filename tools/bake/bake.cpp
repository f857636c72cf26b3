/*
 * Turns the source folder into a plan of jobs and hands it to the output folder to run. Sounds,
 * pictures, particles and fonts are planned first and cleared of doubles; finished files then
 * replace baked ones. That order matters, because a finished file may share a name with a baked
 * one, while two baked files may not. When the digest of the sources matches the last faultless
 * bake, no plan is made.
 */
#include "bake/bake.h"

#include <pugixml.hpp>
#include <set>

#include "bake/art/canvas.h"
#include "bake/art/pictures.h"
#include "bake/art/placeholders.h"
#include "bake/files.h"
#include "bake/sound/sounds.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

Job copyOf(const fs::path& file, const std::string& name) {
  // The content is hashed while planning, so an unreadable file throws here and not in a worker.
  // copy_file refuses an existing target, which the job's emptied scratch folder rules out.
  return {name, file, hashOf(readFile(file)),
          [file](const fs::path& output) { fs::copy_file(file, output); }};
}

void planFonts(Plan& plan) {
  plan.jobs.push_back(copyOf("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf", "ARCO for OSX.otf"));
  plan.jobs.push_back(copyOf("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "BRITANIC.TTF"));
}

void planParticles(const fs::path& folder, Plan& plan) {
  for (const fs::path& file : filesBelow(folder, ".plist")) {
    plan.attempt([&] {
      pugi::xml_document document;
      // Parsed only to report a malformed file now; the job copies the bytes unchanged.
      loadXml(file, document);
      plan.jobs.push_back(copyOf(file, file.filename()));
    });
  }
}

void refuseDoubles(std::vector<Job>& jobs, std::vector<std::string>& errors) {
  std::map<std::string, fs::path> sources;
  // The first job of a name stays and later ones are dropped with an error, so the order of
  // planning decides.
  std::erase_if(jobs, [&](const Job& job) {
    const auto [first, isNew] = sources.emplace(job.name, job.source);
    if (!isNew)
      errors.push_back(BakeError(job.source, job.name, "is also given in " + first->second.string()).what());
    return !isNew;
  });
}

Job halvingOf(const fs::path& file, const std::string& name) {
  // The prefix sets this fingerprint apart from that of a plain copy of the same file, so
  // switching between the two bakes the output again.
  return {name, file, "half of " + hashOf(readFile(file)), [file, name](const fs::path& output) {
            try {
              writeHalved(file, output);
            } catch (const SheetFault& fault) {
              // writeHalved may throw a SheetFault, which names no file, while a job is to throw a
              // BakeError.
              throw BakeError(file, name, fault.what());
            }
          }};
}

// A finished picture or recording takes the place of the baked one. A finished picture stands for its sharp
// twin too, which the game then stretches, unless a finished twin comes with it; and a finished twin alone
// is halved for the plain set.
void planFinishedFiles(const fs::path& assets, Plan& plan) {
  std::vector<Job> finished;
  for (const fs::path& file : filesBelow(assets)) {
    if (file.extension() == ".png" || file.extension() == ".mp3")
      finished.push_back(copyOf(file, file.filename()));
  }
  // Subfolders are dropped from the output names, so finished files from two folders can clash.
  refuseDoubles(finished, plan.errors);
  std::set<std::string> names;
  for (const Job& job : finished) names.insert(job.name);
  // Walks a copy, because push_back may move the elements of finished. The insert fails where a
  // finished plain picture exists, and then no halving is planned.
  for (const Job& job : std::vector(finished)) {
    const std::string plain = plainOf(job.name);
    if (!plain.empty() && names.insert(plain).second) finished.push_back(halvingOf(job.source, plain));
  }
  std::erase_if(plan.jobs, [&](const Job& job) {
    // The second test drops a baked sharp twin whose plain picture is finished. An empty plainOf
    // matches nothing, since no finished name is empty.
    return names.contains(job.name) || names.contains(plainOf(job.name));
  });
  plan.jobs.insert(plan.jobs.end(), finished.begin(), finished.end());
}

Plan planEverything(const fs::path& assets) {
  Plan plan;
  planSounds(assets / "sound", plan);
  planPictures(assets / "art", plan);
  planParticles(assets / "particles", plan);
  plan.attempt([&] { planFonts(plan); });
  refuseDoubles(plan.jobs, plan.errors);
  planFinishedFiles(assets, plan);
  return plan;
}

// Covers every source and this program itself: while it stays the same, no source need be parsed.
std::string digestOf(const fs::path& assets) {
  std::string all = hashOf(readFile("/proc/self/exe"));
  for (const fs::path& file : filesBelow(assets)) {
    // Relative paths keep the digest the same when the folder moves, yet let a renamed source
    // change it.
    all += file.lexically_relative(assets).string() + '\n' + hashOf(readFile(file));
  }
  return hashOf(all);
}

}  // namespace

Outcome bakeAssets(const fs::path& assets, const fs::path& output) {
  // filesBelow takes a missing folder for an empty one, so without this check a mistyped path
  // would look like sources that were all deleted, and earlier outputs could be removed as stale.
  if (!fs::is_directory(assets)) throw BakeError(assets, "", "is not a folder");
  OutputFolder folder(output);
  const std::string digest = digestOf(assets);
  return folder.isBakedFrom(digest) ? Outcome{} : folder.update(planEverything(assets), digest);
}

}  // namespace bake
