/*
 * Checks that a Store's file survives saves, damage, faults and kills. The tests write through one
 * Store and read back through a fresh one, so what counts is what reached the disk and not what is
 * in memory. Trouble comes from limits set in a child process, from FaultyFiles handed to the
 * Store, from odd things lying in the folder, or from SIGKILL. After most of it the file must hold
 * one whole save, old or new, and no stray draft may stay beside it.
 */
#include "engine/store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "fixtures/scratch_folder.h"

namespace daycare {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Sorted, because a directory is listed in no particular order and the tests compare whole lists.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::ranges::sort(names);
  return names;
}

// Goes by the prefix alone, so a name such as progress.toml.new-12x would count as a draft too.
int draftsIn(const std::string& folder) {
  return static_cast<int>(std::ranges::count_if(
      filesIn(folder), [](const std::string& name) { return name.starts_with("progress.toml.new-"); }));
}

// Makes one call of a save go wrong, counted from the first: it fails with `error`, or, for a write, takes
// only half of what it is given, or nothing.
class FaultyFiles : public FileSystem {
 public:
  enum class Fault { kError, kHalfWritten, kNothingWritten };

  int open(const char* path, int flags, mode_t mode) override {
    return isDue("open") ? fail() : FileSystem::open(path, flags, mode);
  }
  // A half write really puts count / 2 bytes in the file and returns that number, which is a
  // success as POSIX has it: the caller has to go on with the rest. A return of 0 sets no errno.
  ssize_t write(int descriptor, const void* bytes, std::size_t count) override {
    if (!isDue("write")) return FileSystem::write(descriptor, bytes, count);
    if (fault == Fault::kHalfWritten) return FileSystem::write(descriptor, bytes, count / 2);
    return fault == Fault::kNothingWritten ? 0 : fail();
  }
  int fsync(int descriptor) override { return isDue("fsync") ? fail() : FileSystem::fsync(descriptor); }
  int close(int descriptor) override {
    if (!isDue("close")) return FileSystem::close(descriptor);
    FileSystem::close(descriptor);  // as the system does: the descriptor is gone all the same
    return fail();
  }
  int rename(const char* from, const char* to) override {
    return isDue("rename") ? fail() : FileSystem::rename(from, to);
  }

  // An index into `calls`, counted from 0. With -1 no call fails, since the index of a recorded
  // call is never negative.
  int failingCall = -1;
  Fault fault = Fault::kError;
  int error = 0;
  std::vector<std::string> calls;

 private:
  // Records the call before it compares, so the first call after `calls` is cleared has index 0.
  // Each override must ask this exactly once, or the count shifts.
  bool isDue(const char* call) {
    calls.emplace_back(call);
    return std::ssize(calls) - 1 == failingCall;
  }
  int fail() const {
    errno = error;
    return -1;
  }
};

class StoreTest : public testing::Test {
 protected:
  // The Store is gone when this returns, so a later read can only come from the file.
  void savePlays(int plays) const {
    Store store(file);
    store.setInt("plays", plays);
    store.save();
  }

  // Tries two saves in a process that `hinder` has hindered. Only the first may complain, and the old file
  // stays.
  void expectHarmlessFailure(void (*hinder)(), const std::string& reason) const {
    const auto attempt = [&] {
      std::ostringstream said;
      // Not put back, as this process ends in _exit, which runs no destructors.
      std::cerr.rdbuf(said.rdbuf());
      Store store(file);
      // Only after the Store has read its file, so that the saves are hindered and not the
      // loading.
      hinder();
      for (const int plays : {2, 3}) {
        store.setInt("plays", plays);
        store.save();
      }
      // Two saves fail but one line is allowed, so a second complaint fails the test. That plays
      // is still 3 shows that a failed save does not cost the value in memory.
      const bool oneLine = std::ranges::count(said.str(), '\n') == 1;
      _exit(oneLine && said.str().find(reason) != std::string::npos && store.getInt("plays") == 3 ? 0 : 1);
    };
    // EXPECT_EXIT runs the attempt in a process of its own, so the lowered limit or the changed
    // user does not stay with the later tests.
    EXPECT_EXIT(attempt(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Store(file).getInt("plays"), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }

  ScratchFolder folder;
  std::string file = folder / "progress.toml";
};

TEST_F(StoreTest, KeepsValuesInAFolderThatItMakes) {
  file = folder / "new/deeper/progress.toml";
  Store first(file);
  first.setBool("on", true);
  // In TOML a bare key can hold no space, and a dot would split it into a table and a key, so this
  // one survives only if it is quoted.
  first.setInt("odd key.1", -7);
  first.save();

  const Store second(file);
  EXPECT_TRUE(second.getBool("on"));
  EXPECT_EQ(second.getInt("odd key.1"), -7);
  EXPECT_EQ(second.getInt("on"), 0);
  EXPECT_FALSE(second.getBool("never"));
}

TEST_F(StoreTest, SkipsValuesOfTheWrongKind) {
  // 99999999999 is too large for a 32-bit int. The two bad lines come first, to show that they do
  // not keep the good one from being read.
  const Store store(folder.write("progress.toml", "huge = 99999999999\ntext = 'x'\nplays = 4\n[table]\n"));
  EXPECT_EQ(store.getInt("huge"), 0);
  EXPECT_EQ(store.getInt("text"), 0);
  EXPECT_EQ(store.getInt("plays"), 4);
}

TEST_F(StoreTest, SetsEveryDamagedFileAsideAndStartsAfresh) {
  const std::string truncated = "plays = 4\nisMusicOn = tr";
  // The length is given because the text holds a zero byte, at which it would otherwise end after
  // one character.
  const std::string garbage("\xff\0\x80 junk", 8);
  for (const std::string& damaged : {truncated, garbage}) {
    folder.write("progress.toml", damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Store(file).getInt("plays"), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file + ".damaged"));
    // A save must work again after each damaged file. The second file then finds the name .damaged
    // taken and has to go to .damaged-2, leaving the first as it was.
    savePlays(1);
  }
  EXPECT_EQ(contentsOf(file + ".damaged"), truncated);
  EXPECT_EQ(contentsOf(file + ".damaged-2"), garbage);
}

TEST_F(StoreTest, AFullDiskLeavesTheOldFileWhole) {
  savePlays(1);
  const auto leaveFourBytes = [] {
    // Going over the limit raises SIGXFSZ, which would end the process. Ignored, it lets the write
    // fail with EFBIG, the "File too large" that is looked for.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{4, 4};
    setrlimit(RLIMIT_FSIZE, &room);
  };
  expectHarmlessFailure(leaveFourBytes, "File too large");
}

TEST_F(StoreTest, AReadOnlyFolderLeavesTheOldFileWhole) {
  savePlays(1);
  // Permission bits do not hold root back, so a test run as root changes its user first. Exit code
  // 2 tells a failed change from a failed check.
  const auto giveUpRoot = [] {
    constexpr uid_t kNobody = 65534;
    if (getuid() == 0 && setuid(kNobody) != 0) _exit(2);
  };
  fs::permissions(folder.path(), static_cast<fs::perms>(0555));
  expectHarmlessFailure(giveUpRoot, "Permission denied");
  fs::permissions(folder.path(), fs::perms::owner_all);
}

TEST_F(StoreTest, AFaultAtAnyCallOfASaveLeavesAWholeFileAndTheNextTryMendsIt) {
  // Takes the exact text of both saves, so that a file can later be compared as a whole and not
  // just by its value of plays.
  savePlays(2);
  const std::string newer = contentsOf(file);
  savePlays(1);
  const std::string older = contentsOf(file);

  // A save without a fault lists the calls that it makes, so the cases below follow the save if
  // its calls change.
  FaultyFiles files;
  {
    Store clean(file, files);
    clean.setInt("plays", 2);
    files.calls.clear();
    clean.save();
  }
  const std::vector<std::string> callsOfASave = files.calls;
  ASSERT_GE(callsOfASave.size(), 6U);  // open, write, sync, rename, close, and the folder's open and sync

  struct Case {
    int call;
    FaultyFiles::Fault fault;
    int error;
    bool fails;
  };
  // Three errors for each call and two more for each write: seven calls with one write among them
  // would give 7 * 3 + 2 = 23 cases. Only the half write is expected to succeed without a word.
  std::vector<Case> cases;
  for (int call = 0; call < std::ssize(callsOfASave); ++call) {
    for (const int error : {ENOSPC, EIO, EACCES})
      cases.push_back({call, FaultyFiles::Fault::kError, error, true});
    if (callsOfASave[call] == "write") {
      cases.push_back({call, FaultyFiles::Fault::kHalfWritten, 0, false});
      cases.push_back({call, FaultyFiles::Fault::kNothingWritten, 0, true});
    }
  }
  for (const Case& trial : cases) {
    SCOPED_TRACE(testing::Message() << callsOfASave[trial.call] << " (call " << trial.call << ") "
                                    << static_cast<int>(trial.fault) << ' ' << std::strerror(trial.error));
    savePlays(1);
    files.calls.clear();
    files.failingCall = trial.call;
    files.fault = trial.fault;
    files.error = trial.error;
    Store store(file, files);
    store.setInt("plays", 2);
    testing::internal::CaptureStderr();
    store.flush();
    store.saveIfFlushed();
    const std::string found = contentsOf(file);
    // Either text is right, depending on the call: a failed rename leaves the older one, a failure
    // after the rename leaves the newer.
    EXPECT_TRUE(found == older || found == newer) << found;
    EXPECT_EQ(draftsIn(folder.path()), 0);

    // Once the disk is well again the save is made, though nobody asks for it.
    files.failingCall = -1;
    // Nothing is set or flushed again, so the retry has to come from saveIfFlushed alone. Sixty
    // calls leave room for one that waits a while.
    for (int tick = 0; tick < 60; ++tick) store.saveIfFlushed();
    const std::string said = testing::internal::GetCapturedStderr();
    // Covers the failure and all the later calls, so retries may not repeat the complaint.
    EXPECT_EQ(std::ranges::count(said, '\n'), trial.fails ? 1 : 0) << said;
    EXPECT_THAT(said, testing::HasSubstr(trial.fails ? file : ""));
    EXPECT_EQ(contentsOf(file), newer);
    EXPECT_THAT(filesIn(folder.path()), testing::ElementsAre("progress.toml"));
  }
}

TEST_F(StoreTest, ClearsTheDraftsThatNoRunningSaveHolds) {
  // Near misses that must stay: no number, a number with a letter after it, another file's draft,
  // and a further ending.
  const std::string kept[] = {"progress.toml.new-", "progress.toml.new-12x", "other.toml.new-5",
                              "progress.toml.new-7.bak"};
  for (const std::string& name : kept) folder.write(name, "x");
  // The last name carries the number of this running process, and is cleared all the same: a lock
  // marks a draft as in use, not its number.
  for (const std::string& name : {"progress.toml.new-1"s, "progress.toml.new-99999999"s,
                                  "progress.toml.new-" + std::to_string(getpid())})
    folder.write(name, "plays = 5");
  fs::create_symlink(file, folder / "progress.toml.new-8");  // no draft of a game is a link or a pipe
  ASSERT_EQ(mkfifo((folder / "progress.toml.new-9").c_str(), 0600), 0);
  const std::string held = folder.write("progress.toml.new-4", "plays = 6");
  const int holder = open(held.c_str(), O_RDONLY | O_CLOEXEC);
  // The lock belongs to this opening of the file, so a Store in the same process meets it just as
  // one in another process would.
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

  savePlays(1);
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  expected.insert(expected.end(), {"progress.toml", "progress.toml.new-4"});
  std::ranges::sort(expected);
  EXPECT_EQ(filesIn(folder.path()), expected);

  // Closing the only descriptor drops the lock. Just making a Store then clears the draft, and its
  // plays = 6 is not taken over.
  close(holder);
  EXPECT_EQ(Store(file).getInt("plays"), 1);
  EXPECT_FALSE(fs::exists(held));
}

// Whatever stands in the file's place, the game neither waits for it nor takes it for its progress.
TEST_F(StoreTest, SetsAsideWhatIsNoPlainFileWithoutWaitingForIt) {
  const std::function<void()> makeOne[] = {
      [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
      [&] { fs::create_directory(file); },
      [&] { fs::create_symlink("/dev/null", file); },
      [&] {
        ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
        fs::create_symlink(folder / "pipe", file);
      },
  };
  for (const auto& make : makeOne) {
    make();
    const auto startAndSave = [&] {
      // Opening a pipe for reading can wait for ever for a writer. The alarm would then end the
      // process by a signal, which fails the test instead of hanging it.
      alarm(10);
      std::ostringstream said;
      std::cerr.rdbuf(said.rdbuf());
      Store store(file);
      const bool fresh = store.getInt("plays") == 0;
      store.setInt("plays", 1);
      store.save();
      const bool oneLine = std::ranges::count(said.str(), '\n') == 1;
      _exit(fresh && oneLine && said.str().find("not a plain file") != std::string::npos ? 0 : 1);
    };
    EXPECT_EXIT(startAndSave(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Store(file).getInt("plays"), 1);
    // Clears away what was set aside, so that each kind starts in an empty folder.
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
  }
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesOneWholeSave) {
  savePlays(1);
  for (int round = 0; round < 60; ++round) {
    const int before = Store(file).getInt("plays");
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Store store(file);
      for (int plays = before + 1;; ++plays) {
        store.setInt("plays", plays);
        // Always one less than plays in the same save, so a file mixed from two saves gives itself
        // away.
        store.setInt("plays_before", plays - 1);
        store.save();
      }
    }
    // On a busy machine the saver may be slow to start, and a kill before its first save would prove nothing.
    while (Store(file).getInt("plays") == before && waitpid(saver, nullptr, WNOHANG) == 0)
      std::this_thread::yield();
    // From 0 up to 59 * 170 = 10030 microseconds, so that the kills fall at different points of a
    // save.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
    kill(saver, SIGKILL);
    // The kill is not immediate. Waiting makes sure that the saver is gone, and its locks with it,
    // before the folder is looked at.
    waitpid(saver, nullptr, 0);

    // Must come before the next Store is made, which clears the draft that a killed save may
    // leave.
    ASSERT_LE(draftsIn(folder.path()), 1);
    const Store found(file);
    ASSERT_GT(found.getInt("plays"), before);
    ASSERT_EQ(found.getInt("plays_before"), found.getInt("plays") - 1);
    ASSERT_EQ(draftsIn(folder.path()), 0);
  }
  EXPECT_GT(Store(file).getInt("plays"), 1);
}

}  // namespace
}  // namespace daycare
