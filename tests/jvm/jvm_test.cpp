// The bridge and the shared library, against a small Java app in a real JVM.

#include <gtest/gtest.h>

#include <array>

#include "bridge/analytics_relay.h"
#include "bridge/java_calls.h"
#include "engine/director.h"
#include "engine/store.h"
#include "platform/headless/headless_graphics.h"
#include "platform/headless/headless_sound.h"
#include "platform/jvm/jvm_host.h"

// A JVM handles its own faults and never frees its memory.
extern "C" const char* __asan_default_options() { return "handle_segv=0:detect_leaks=0"; }

namespace daycare {
namespace {

constexpr auto kActivity = Host::Class::kMainActivity;

// A process can only ever start one.
JavaVM& theJvm() {
  // Made on first use and never destroyed. If the start throws, the static stays unset and the
  // next call tries again.
  static JavaVM* const jvm = [] {
    std::array<std::string, 3> words{"-Djava.class.path=" HOST_JAR, "-Ddaycare.library=" LIBRARY,
                                     "-Xcheck:jni"};
    // The options only point into `words`, which must therefore outlive the call that creates the
    // JVM.
    std::vector<JavaVMOption> options;
    for (std::string& word : words) options.push_back({word.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
    JavaVM* made = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&made, &env, &arguments) != JNI_OK) throw std::runtime_error("cannot start a JVM");
    return made;
  }();
  return *jvm;
}

class JavaSide : public testing::Test {
 protected:
  // Taking the notes also empties them: the failures below expect a single "review" in each round.
  std::string notes() { return host.ask(kActivity, "takeNotes", 0); }

  JvmHost host{theJvm()};
  Trace trace;
  HeadlessGraphics graphics{{1, 1}, trace};
  HeadlessSound sound;
  Store store;
  // Declared last, because it is built from the members above, and so it also goes first.
  Director game{{{1, 1}, "", 1, graphics, sound, host, store, trace}, {1, 1}};
};

TEST_F(JavaSide, GetsEveryCallWithTextOutsideAsciiIntact) {
  Plovix::openShareGameLink("é🧸");
  // This byte is not valid UTF-8 and must arrive as one U+FFFD. The 2 after é🧸 counts characters:
  // in UTF-16 they take three units, as the bear needs a pair.
  Plovix::openShareGameLink("\xff");
  AdSponsor::RateGame();
  Plovix::showMoreApps();
  EXPECT_EQ(notes(), "share é🧸 2; share \uFFFD 1; review; more apps");
  EXPECT_EQ(Plovix::Show_Level_No(3), "value 3 é🧸");
  EXPECT_TRUE(host.openUrl("https://example.org"));
  EXPECT_FALSE(host.openUrl("elsewhere"));
}

TEST_F(JavaSide, ReadsTheLatestRelayBackFromAnotherThread) {
  Plovix::FireBaseEvent();
  // Overwritten before anything reads it, so "old" must not turn up in the notes.
  setRelayTexts({"old", "old", "old"});
  setRelayTexts({"id 🧸", "name", "type"});
  Plovix::FireBaseEvent();
  EXPECT_EQ(notes(), "//; id 🧸/name/type");
}

TEST_F(JavaSide, AFailureDoesNothingAndTheNextCallWorks) {
  // A method that is missing, one called with the wrong arguments, one that throws and one that
  // returns null.
  const std::vector<Callback> failures{
      [&] { host.call(kActivity, "absent"); },
      [&] { host.call(kActivity, "Review_Popup", "an argument that it does not take"); },
      [&] { host.call(kActivity, "stumble"); },
      [&] { EXPECT_EQ(host.ask(kActivity, "absent", 1), ""); },
      [] { EXPECT_EQ(Plovix::Show_Level_No(-1), ""); },  // throws
      [] { EXPECT_EQ(Plovix::Show_Level_No(0), ""); },   // null
  };
  for (const Callback& fail : failures) {
    fail();
    // A Java exception left pending would spoil the next JNI call, so a plain call after each
    // failure shows that it was cleared.
    AdSponsor::RateGame();
    EXPECT_EQ(notes(), "review");
  }
}

// This thread was not called from Java, so the JVM would not drop its local references by itself.
// One text goes in and one comes out, and neither may still be held.
TEST_F(JavaSide, KeepsNoReferenceToWhatWasPassedEitherWay) {
  Plovix::openShareGameLink("there");
  Plovix::Show_Level_No(1);
  notes();
  EXPECT_EQ(host.ask(kActivity, "textsStillHeld", 0), "0");
}

}  // namespace
}  // namespace daycare
