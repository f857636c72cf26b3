#include "engine/store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "fixtures/scratch_folder.h"

namespace daycare {
namespace {

namespace fs = std::filesystem;

class StoreTest : public testing::Test {
 protected:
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
      std::cerr.rdbuf(said.rdbuf());
      Store store(file);
      hinder();
      for (const int plays : {2, 3}) {
        store.setInt("plays", plays);
        store.save();
      }
      const bool oneLine = std::ranges::count(said.str(), '\n') == 1;
      _exit(oneLine && said.str().find(reason) != std::string::npos && store.getInt("plays") == 3 ? 0 : 1);
    };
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
  first.setInt("odd key.1", -7);
  first.save();

  const Store second(file);
  EXPECT_TRUE(second.getBool("on"));
  EXPECT_EQ(second.getInt("odd key.1"), -7);
  EXPECT_EQ(second.getInt("on"), 0);
  EXPECT_FALSE(second.getBool("never"));
}

TEST_F(StoreTest, SkipsValuesOfTheWrongKind) {
  const Store store(folder.write("progress.toml", "huge = 99999999999\ntext = 'x'\nplays = 4\n[table]\n"));
  EXPECT_EQ(store.getInt("huge"), 0);
  EXPECT_EQ(store.getInt("text"), 0);
  EXPECT_EQ(store.getInt("plays"), 4);
}

TEST_F(StoreTest, SetsEveryDamagedFileAsideAndStartsAfresh) {
  const std::string truncated = "plays = 4\nisMusicOn = tr";
  const std::string garbage("\xff\0\x80 junk", 8);
  for (const std::string& damaged : {truncated, garbage}) {
    folder.write("progress.toml", damaged);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Store(file).getInt("plays"), 0);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(file + ".damaged"));
    savePlays(1);
  }
  EXPECT_EQ(contentsOf(file + ".damaged"), truncated);
  EXPECT_EQ(contentsOf(file + ".damaged-2"), garbage);
}

TEST_F(StoreTest, AFullDiskLeavesTheOldFileWhole) {
  savePlays(1);
  const auto leaveFourBytes = [] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{4, 4};
    setrlimit(RLIMIT_FSIZE, &room);
  };
  expectHarmlessFailure(leaveFourBytes, "File too large");
}

TEST_F(StoreTest, AReadOnlyFolderLeavesTheOldFileWhole) {
  savePlays(1);
  const auto giveUpRoot = [] {
    constexpr uid_t kNobody = 65534;
    if (getuid() == 0 && setuid(kNobody) != 0) _exit(2);
  };
  fs::permissions(folder.path(), static_cast<fs::perms>(0555));
  expectHarmlessFailure(giveUpRoot, "Permission denied");
  fs::permissions(folder.path(), fs::perms::owner_all);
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
        store.setInt("plays_before", plays - 1);
        store.save();
      }
    }
    // On a busy machine the saver may be slow to start, and a kill before its first save would prove nothing.
    while (Store(file).getInt("plays") == before && waitpid(saver, nullptr, WNOHANG) == 0)
      std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::microseconds(round * 170));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    const Store found(file);
    ASSERT_GT(found.getInt("plays"), before);
    ASSERT_EQ(found.getInt("plays_before"), found.getInt("plays") - 1);
  }
  EXPECT_GT(Store(file).getInt("plays"), 1);
}

}  // namespace
}  // namespace daycare
