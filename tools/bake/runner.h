#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/job.h"

namespace bake {

// The jobs that the sources ask for, and the faults found in reading them. One fault does not hide the
// next, and does not keep the good sources from being baked.
struct Plan {
  std::vector<Job> jobs;
  std::vector<std::string> errors;

  template <typename Step>
  void attempt(Step step) {
    try {
      step();
    } catch (const BakeError& error) {
      errors.push_back(error.what());
    }
  }
};

struct Outcome {
  int baked = 0;
  std::vector<std::string> errors;
};

// The folder of baked files, which remembers in a stamp file what each was made from.
class OutputFolder {
 public:
  explicit OutputFolder(std::filesystem::path folder);

  // Whether it is the whole, faultless result of sources with this digest.
  bool isBakedFrom(const std::string& digest) const;

  // Runs, in parallel, the jobs whose output is missing or out of date, and removes outputs that no job
  // makes.
  Outcome update(const Plan& plan, const std::string& digest);

 private:
  void run(const Job& job, size_t number) const;
  void removeStale(const Plan& plan);
  void saveStamps() const;

  std::filesystem::path folder_;
  std::string digest_;
  std::map<std::string, std::string> stamps_;  // output name -> hash of its fingerprint
};

}  // namespace bake
