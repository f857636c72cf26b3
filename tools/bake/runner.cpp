/*
 * Runs the jobs that are due and keeps the stamp file that lets the next bake skip the rest. The
 * constructor reads the stamps, isBakedFrom compares the digest of all sources, and update
 * compares job by job. An empty stamp or digest means "not done" and never equals a hash.
 */
#include "bake/runner.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "bake/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

constexpr char kStampFile[] = ".stamps";
constexpr char kScratchFolder[] = ".scratch";

void inParallel(size_t count, const std::function<void(size_t)>& work) {
  // Declared before the workers, so that they are joined before the counter goes. An exception
  // leaving work would end the program, so the caller's function must catch its own.
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (size_t i = 0; i < std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())); ++i) {
    workers.emplace_back([&] {
      for (size_t mine = next++; mine < count; mine = next++) work(mine);
    });
  }
}

}  // namespace

OutputFolder::OutputFolder(fs::path folder) : folder_(fs::absolute(folder)) {
  std::ifstream in(folder_ / kStampFile);
  std::getline(in, digest_);
  // The tab ends the hash, so names may hold spaces. Without a stamp file nothing is stamped and
  // every job is due.
  for (std::string hash, name; std::getline(in, hash, '\t') && std::getline(in, name);) stamps_[name] = hash;
}

bool OutputFolder::isBakedFrom(const std::string& digest) const {
  return digest == digest_ &&
         std::ranges::all_of(stamps_, [&](const auto& stamp) { return fs::exists(folder_ / stamp.first); });
}

Outcome OutputFolder::update(const Plan& plan, const std::string& digest) {
  Outcome outcome{.errors = plan.errors};
  std::vector<const Job*> due;
  for (const Job& job : plan.jobs) {
    // Creates an empty stamp for a new name, so the workers later only assign to entries that
    // exist.
    std::string& stamp = stamps_[job.name];
    if (stamp == hashOf(job.fingerprint) && fs::exists(folder_ / job.name)) continue;
    stamp.clear();
    due.push_back(&job);
  }
  // Saved before any file changes, so that an interrupted bake leaves no stamp that lies.
  fs::create_directories(folder_);
  digest_.clear();
  saveStamps();

  std::mutex mutex;
  inParallel(due.size(), [&](size_t number) {
    const Job& job = *due[number];
    try {
      // Runs outside the lock, which guards just the stamps and the outcome.
      run(job, number);
      std::lock_guard lock(mutex);
      stamps_[job.name] = hashOf(job.fingerprint);
      ++outcome.baked;
    } catch (const std::exception& error) {
      std::lock_guard lock(mutex);
      outcome.errors.push_back(error.what());
    }
  });
  fs::remove_all(folder_ / kScratchFolder);

  // A sheet that could not be read names no pictures, but they are not stale.
  if (plan.errors.empty()) removeStale(plan);
  // After any fault the digest stays empty, so the next bake plans again and retries what failed.
  if (outcome.errors.empty()) digest_ = digest;
  saveStamps();
  // Workers finish in any order; sorting keeps the report steady.
  std::ranges::sort(outcome.errors);
  return outcome;
}

void OutputFolder::run(const Job& job, size_t number) const {
  const fs::path scratch = folder_ / kScratchFolder / std::to_string(number);
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  job.write(scratch / job.name);
  // Scratch lies inside the output folder, so the rename needs no copying, and a job that fails
  // midway leaves the earlier output in place.
  fs::rename(scratch / job.name, folder_ / job.name);
  fs::remove_all(scratch);
}

void OutputFolder::removeStale(const Plan& plan) {
  std::set<std::string> wanted;
  for (const Job& job : plan.jobs) wanted.insert(job.name);
  std::erase_if(stamps_, [&](const auto& stamp) {
    if (wanted.contains(stamp.first)) return false;
    fs::remove(folder_ / stamp.first);
    return true;
  });
}

void OutputFolder::saveStamps() const {
  std::ofstream out(folder_ / kStampFile);
  out << digest_ << '\n';
  for (const auto& [name, hash] : stamps_) out << hash << '\t' << name << '\n';
  if (!out.flush()) throw BakeError(folder_ / kStampFile, "", "cannot be written");
}

}  // namespace bake
