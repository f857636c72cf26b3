#pragma once

#include <sys/wait.h>

#include <string>

#include "fixtures/scratch_folder.h"

namespace daycare {

struct Outcome {
  int status;
  std::string out;
  std::string errors;
};

// Runs a shell command in the folder, with the built programs on its path.
inline Outcome runIn(const ScratchFolder& folder, const std::string& command, const std::string& input = {}) {
  folder.write("stdin", input);
  const std::string line = "cd '" + folder.path() + "' && export PATH='" BUILD_DIR "':\"$PATH\" && (" +
                           command + ") <stdin >stdout 2>stderr";
  const int status = std::system(line.c_str());
  return {WEXITSTATUS(status), contentsOf(folder / "stdout"), contentsOf(folder / "stderr")};
}

}  // namespace daycare
