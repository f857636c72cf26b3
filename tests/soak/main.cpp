// Sends random events to every scene, and checks that the game can always be played on.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <iostream>
#include <map>
#include <thread>

#include "app/scenes.h"
#include "platform/desktop/command_line.h"
#include "soak/run.h"

namespace daycare {
namespace {

// In seconds. The alarm then ends the process by a signal, which collectOne() reports like a
// crash.
constexpr unsigned kSecondsUntilHung = 300;

// Each run has a process of its own, so that a crash, a leak or a hang is laid at the right door.
class Runner {
 public:
  Runner(std::string program, unsigned jobs, bool trace)
      : program_(std::move(program)), jobs_(jobs), trace_(trace) {}

  // Blocks while as many processes run as there are jobs, so the caller's loop goes no faster than
  // the runs end.
  void start(const Run& run) {
    while (running_.size() >= jobs_) collectOne();
    const pid_t process = fork();
    if (process < 0) throw std::runtime_error("cannot start a process");
    if (process == 0) {
      alarm(kSecondsUntilHung);
      // The child process must not return into the loop of main(), or it would start runs itself.
      // std::exit still calls the exit handlers, and a failure there that changes the exit status
      // counts against this run.
      std::exit(run.play(trace_) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    running_.emplace(process, run);
  }

  // Answers how many runs have failed.
  int finish() {
    while (!running_.empty()) collectOne();
    return failures_;
  }

 private:
  void collectOne() {
    int status = 0;
    // A failed wait gives -1, which is no key of the map. The handle is then empty, and the
    // caller's loop waits again.
    const auto ended = running_.extract(wait(&status));
    if (ended.empty() || status == 0) return;
    ++failures_;
    if (WIFSIGNALED(status)) std::cerr << strsignal(WTERMSIG(status)) << '\n';
    const Run& run = ended.mapped();
    // One event is enough to repeat the run: main() stops after the first, which takes this scene
    // and exactly this seed.
    std::cerr << "FAILED: " + program_ + " --scene " + run.scene + " --seed " + std::to_string(run.seed) +
                     " --events 1\n";
  }

  std::string program_;
  unsigned jobs_;
  bool trace_;
  std::map<pid_t, Run> running_;
  int failures_ = 0;
};

}  // namespace
}  // namespace daycare

int main(int argc, char** argv) {
  using namespace daycare;

  std::vector<std::string> scenes;
  for (const SceneEntry& entry : allScenes()) scenes.emplace_back(entry.name);
  long events = 1'000'000;
  std::uint64_t seed = 1;
  // hardware_concurrency() may answer 0, and with no jobs start() would wait for ever.
  unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
  bool trace = false;
  CLI::App cli("Sends random events to every scene, and checks that the game can always be played on.");
  cli.add_option("--events", events, "Runs are started until they hold so many")->capture_default_str();
  addSeedOption(cli, seed, "That of the first run; the others count on (1)");
  // The check keeps a copy of the names, because parsing writes into the vector itself.
  cli.add_option("--scene", scenes, "Where the runs start, in turn")
      ->check(CLI::IsMember(std::vector(scenes)));
  cli.add_option("--jobs", jobs, "Runs side by side")->check(CLI::PositiveNumber);
  cli.add_flag("--trace", trace, "Print every scene, sound and event");
  if (const auto status = parseCommandLine(cli, argc, argv)) return *status;

  Runner runner(argv[0], jobs, trace);
  long sent = 0;
  std::size_t runs = 0;
  for (; sent < events; ++runs) {
    const Run run{scenes[runs % scenes.size()], seed + runs};
    runner.start(run);
    // The count follows from the seed alone, 25 to 1600 a run, so nothing need come back from the
    // process.
    sent += run.events();
  }
  const int failures = runner.finish();
  std::cout << sent << " events in " << runs << " runs: " << failures << " failed\n";
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
