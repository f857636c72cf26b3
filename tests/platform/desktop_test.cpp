/*
 * Checks the desktop layer: reading settings, answering the game's questions from them, turning
 * display frames into ticks and fitting a portrait surface into a window. The settings tests write
 * into a scratch folder, capture stderr around Settings::read, and compare the complaint as well
 * as the values kept. The host test passes in functions that record into a list, so no browser
 * opens and the clipboard stays as it is.
 */
#include <sys/stat.h>
#include <unistd.h>

#include "fixtures/bare_engine.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/tick_clock.h"
#include "platform/desktop/window_size.h"
#include "platform/sdl/renderer.h"

namespace daycare {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Settings, AMalformedFileGetsItsLineAndTheDefaults) {
  const ScratchFolder folder;
  // Each second line breaks TOML in its own way: an unclosed string, bytes that are not UTF-8, and
  // a key given twice. The whole file is then given up, so store_link gets its default though its
  // first line is good.
  for (const std::string second : {"video_link = \"cut", "\xff\xfe", "store_link = 'b'"}) {
    testing::internal::CaptureStderr();
    const Settings settings = Settings::read(folder.write("settings.toml", "store_link = 'a'\n" + second));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("settings.toml, line ")) << second;
    EXPECT_EQ(settings.storeLink, "") << second;
  }
}

TEST(Settings, KeepsTheGoodLinesAndNamesEachBadOne) {
  const ScratchFolder folder;
  const std::string file = folder.write("settings.toml",
                                        "activity_order = '2,1'\n"
                                        "vidoe_link = 'x'\n"
                                        "store_link = 3\n"
                                        "activity_flags = \"true\"  # a comment\n"
                                        "more_games_link = ['https://a']\n");
  testing::internal::CaptureStderr();
  const Settings settings = Settings::read(file);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            file + ", line 2: there is no setting vidoe_link; the line is left out\n" + file +
                ", line 3: store_link must be in quotes; the line is left out\n" + file +
                ", line 5: more_games_link must be in quotes; the line is left out\n");
  EXPECT_EQ(settings.activityOrder, "2,1");
  EXPECT_EQ(settings.activityFlags, "true");
  EXPECT_EQ(settings.storeLink, "");
  EXPECT_EQ(settings.moreGamesLink, "");
}

TEST(Settings, APipeInTheFilesPlaceIsNotWaitedFor) {
  const ScratchFolder folder;
  ASSERT_EQ(mkfifo((folder / "settings.toml").c_str(), 0600), 0);
  // Opening a pipe to read normally waits for a writer, and none comes. If the read hangs, SIGALRM
  // ends the program after 10 seconds; alarm(0) calls that off for the tests that follow.
  alarm(10);
  testing::internal::CaptureStderr();
  const Settings settings = Settings::read(folder / "settings.toml");
  alarm(0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[^\n]*settings.toml cannot be read[^\n]*default settings\n"));
  EXPECT_EQ(settings.activityOrder, "");
}

TEST(DesktopHost, AnswersFromTheSettingsSharesByClipboardAndOpensOnlyWebLinks) {
  const ScratchFolder folder;
  std::vector<std::string> done;
  DesktopHost host(
      Settings::read(folder.write("settings.toml", "activity_order = '2,1'\nactivity_flags = 'true'")),
      {.browse = [&](const std::string& url) { return done.push_back("open " + url), true; },
       .copyToClipboard = [&](const std::string& text) { done.push_back("copy " + text); }});
  constexpr auto kActivity = Host::Class::kMainActivity;
  EXPECT_EQ(host.ask(kActivity, "Show_Level_call", 1), "2,1");
  EXPECT_EQ(host.ask(kActivity, "Show_Level_call", 2), "");
  EXPECT_EQ(host.ask(kActivity, "Show_Level_call", 3), "true");

  // A scheme that merely starts like https is refused, and so is a link with a space or a line
  // break in it. The list checked below shows that none of these reached browse.
  for (const char* link : {"", "file:///etc/passwd", "--help", "httpsx://a", "https://a b", "https://a\n"}) {
    EXPECT_FALSE(host.openUrl(link)) << link;
  }
  host.openUrl("https://example.org/?a=1&b=2");
  host.call(kActivity, "callShare", "");
  host.call(kActivity, "callShare", "link");
  EXPECT_THAT(done, ElementsAre("open https://example.org/?a=1&b=2", "copy link"));
}

TEST(TickClock, GivesSixtyTicksASecondOnAnyDisplay) {
  for (const int hertz : {24, 60, 75, 144}) {
    const TickClock::Time start;
    TickClock clock(start);
    int ticks = 0;
    // Each moment is worked out from the start, so the rounding of a frame's length, 6,944,444.4
    // ns at 144 hertz, does not add up over the 10 seconds.
    for (int frame = 0; frame <= 10 * hertz; ++frame)
      ticks += clock.takeDueTicks(start + frame * 1'000'000'000ns / hertz);
    EXPECT_NEAR(ticks, 600, 1) << hertz;
  }
}

TEST(TickClock, DoesNotRaceAfterAStall) {
  const TickClock::Time start;
  TickClock clock(start);
  // Ten seconds would be 600 ticks, but at most 4 are given and the rest are dropped: 17 ms later,
  // just over a sixtieth of a second, only 1 is due.
  EXPECT_LE(clock.takeDueTicks(start + 10s), 4);
  EXPECT_EQ(clock.takeDueTicks(start + 10s + 17ms), 1);
}

TEST(WindowShape, AWideWindowGetsAPortraitSurfaceBetweenBars) {
  EXPECT_EQ(shrunkToFit({640, 1136}, {1366, 568}), Size(320, 568));
  EXPECT_EQ(portraitSurface({1080, 2340}), Size(1080, 2340));
  EXPECT_EQ(portraitSurface({1920, 1080}), Size(810, 1080));

  // On 1080 rows, 852 by 1136 becomes 810 wide and leaves bars of (1920 - 810) / 2 = 555. Pixel
  // rows count from the top and the design's units from the bottom, so (555, 1080) is the origin.
  const Transform toPixels = sdl::letterbox({852, 1136}, {1920, 1080});
  EXPECT_THAT(toPixels.undo({555, 1080}), IsAt(0, 0));
  EXPECT_THAT(toPixels.undo({1365, 0}), IsAt(852, 1136));
}

}  // namespace
}  // namespace daycare
