/*
 * Measures how long a program takes from its start to its first frame, and how much processor time
 * the game uses once its window is off the screen. It starts an X server of its own, runs the bare
 * window and the game on it in turns, and watches one pixel to learn when something is shown. Each
 * program ends with its Program object, and the next measurement first waits for that pixel to go
 * dark.
 */
#include "bench/launch.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "bench/measures.h"

namespace daycare::bench {
namespace {

using namespace std::chrono_literals;

// The median takes the sorted value at index 5 / 2 = 2, so with an odd count it is the true middle
// one.
constexpr int kLaunches = 5;
constexpr double kPatienceMilliseconds = 10000;
constexpr int kMiddleX = 400;
constexpr int kMiddleY = 650;

// A program that runs for as long as this lives.
class Program {
 public:
  // The argument list must end in a null pointer. If the program cannot be started, the id stays 0
  // and the destructor has nothing to end.
  explicit Program(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawnp(&id_, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) id_ = 0;
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    // Waiting after the signal reaps the child, so that no zombie is left behind.
    if (id_ != 0 && kill(id_, SIGTERM) == 0) waitpid(id_, nullptr, 0);
  }

  double processorSeconds() const {
    clockid_t clock = 0;
    timespec used{};
    if (clock_getcpuclockid(id_, &clock) != 0 || clock_gettime(clock, &used) != 0)
      throw std::runtime_error("the game has gone");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  }

 private:
  pid_t id_ = 0;
};

// An image of the root window includes the windows shown on it. The server is started with a black
// root (-br), so a pixel other than 0 means that a window has painted there.
bool showsSomething(Display* display) {
  XImage* dot = XGetImage(display, DefaultRootWindow(display), kMiddleX, kMiddleY, 1, 1, AllPlanes, ZPixmap);
  const bool lit = XGetPixel(dot, 0, 0) != 0;
  XDestroyImage(dot);
  return lit;
}

void await(Display* display, bool something) {
  Stopwatch watch;
  for (double waited = 0; showsSomething(display) != something; waited += watch.lap()) {
    if (waited > kPatienceMilliseconds) throw std::runtime_error("the screen does not change");
    std::this_thread::sleep_for(1ms);
  }
}

double millisecondsToFirstFrame(Display* display, const std::vector<std::string>& command) {
  // The last program's window must be gone, or the wait below would end at once on its pixels.
  await(display, false);
  Stopwatch watch;
  const Program program(command);
  await(display, true);
  // The lap is taken before `program` is destroyed, so ending it does not count.
  return watch.lap();
}

// Taking its window off the screen is what a window manager does to minimise it.
double minimisedShareOfCore(Display* display, const std::vector<std::string>& command) {
  await(display, false);
  const Program game(command);
  await(display, true);
  XUnmapSubwindows(display, DefaultRootWindow(display));
  await(display, false);
  // Lets the work of unmapping die down before the first reading.
  std::this_thread::sleep_for(300ms);
  const double before = game.processorSeconds();
  std::this_thread::sleep_for(1s);
  // Processor seconds over about one second of sleep are the share of a core: 0.02 s used is 2 %.
  return game.processorSeconds() - before;
}

Launch measureOn(Display* display) {
  const std::string data = BUILD_DIR "/bench-data";
  const std::vector<std::string> command{BUILD_DIR "/daycare", "--data", data};
  std::vector<double> bare;
  std::vector<double> game;
  for (int i = 0; i < kLaunches; ++i) {
    bare.push_back(millisecondsToFirstFrame(display, {BUILD_DIR "/bare_window"}));
    game.push_back(millisecondsToFirstFrame(display, command));
  }
  const Launch launch{median(bare), median(game), minimisedShareOfCore(display, command)};
  std::filesystem::remove_all(data);
  return launch;
}

}  // namespace

std::optional<Launch> measureLaunch() {
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) return std::nullopt;
  const Program server({"Xvfb", "-displayfd", std::to_string(ends[1]), "-screen", "0", "800x1300x24", "-br",
                        "-nolisten", "tcp"});
  // With this copy of the writing end closed, the read below meets the end of the pipe if the
  // server exits without naming its display.
  close(ends[1]);
  std::string name = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name += digit;
  close(ends[0]);

  const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
  if (!display) return std::nullopt;
  setenv("DISPLAY", name.c_str(), 1);
  const Launch launch = measureOn(display.get());
  unsetenv("DISPLAY");
  return launch;
}

}  // namespace daycare::bench
