#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <utility>

#include "fixtures/scratch_folder.h"

namespace daycare {

// A command that runs beside the test, in the folder and with the built programs on its path.
class Process {
 public:
  Process(const ScratchFolder& folder, const std::string& command) {
    static int started = 0;
    log_ = folder / ("process-" + std::to_string(++started));
    const std::string line = "cd '" + folder.path() + "' && PATH='" BUILD_DIR "':\"$PATH\" exec env " +
                             command + " >'" + log_ + ".out' 2>'" + log_ + ".errors'";
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + command);
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("sh", "sh", "-c", line.c_str(), nullptr);
    _exit(127);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() { kill(SIGTERM); }

  void kill(int signal = SIGKILL) {
    if (!running()) return;
    ::kill(id_, signal);
    waitpid(std::exchange(id_, 0), nullptr, 0);
  }

  bool running() {
    if (id_ != 0 && waitpid(id_, nullptr, WNOHANG) != 0) id_ = 0;
    return id_ != 0;
  }

  // Gives up when the process has ended, or after far longer than a busy machine needs.
  bool waitUntil(const std::function<bool()>& done,
                 std::chrono::milliseconds pause = std::chrono::milliseconds(20)) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (running() && std::chrono::steady_clock::now() < deadline) {
      if (done()) return true;
      std::this_thread::sleep_for(pause);
    }
    return false;
  }

  std::string out() const { return contentsOf(log_ + ".out"); }
  std::string errors() const { return contentsOf(log_ + ".errors"); }

 private:
  std::string log_;
  pid_t id_;
};

}  // namespace daycare
