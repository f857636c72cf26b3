/*
 * Lays all pages side by side on one wide layer and shows a page by moving that layer. Arrows and
 * circles first change `PageNumber`, then turnToPage moves the layer there, and refreshCircles
 * marks the page once it has arrived. A tap on a thumbnail stores its id in `which_phase`, reports
 * the start and, after a short delay, fades to that activity. Touches pass through the tap lock
 * first, and those on the page controls also wait until the layer stands still.
 */
#include "alternative/paged_list.h"

#include <array>

#include "alternative/leaving.h"
#include "bridge/analytics_relay.h"
#include "bridge/java_calls.h"
#include "kit/dish_wishes.h"
#include "shell/activity_order.h"
#include "shell/character_selection.h"
#include "shell/music.h"

namespace daycare {
namespace {

constexpr int kPages = 7;
constexpr Color kCurrentNumber{0, 0, 255};

// `at` is a place on the wide page layer, where x grows by 640 from page to page: 330 lies on page
// 1, 970 on page 2.
struct Entry {
  Point at;
  const char* relayName;
};

// In the order of their ids.
constexpr std::array<Entry, Total_Level> kEntries{{
    {{330, 860}, "level_start_PlayRoom"},
    {{330, 500}, "level_start_FoodMaking"},
    {{970, 860}, "level_start_Birthday"},
    {{970, 500}, "level_start_PottyTraining"},
    {{1610, 860}, "level_start_Bathing"},
    {{1610, 500}, "level_start_DressUp"},
    {{2250, 860}, "level_start_Sleeping"},
    {{2250, 500}, "level_start_Park"},
    {{2890, 860}, "level_start_MiniGames"},
    {{2890, 470}, "level_start_KidsParty"},
    {{3530, 840}, "level_start_MusicTime"},
    {{3530, 480}, "level_start_RoomCleen&Decoration"},
    {{4170, 840}, "level_start_CraftPuzzles"},
    {{4170, 480}, "level_start_MiniPiano"},
}};

constexpr std::array<Point, 5> kNewIcons{{{2765, 572}, {3380, 933}, {3430, 547}, {4020, 933}, {4070, 547}}};

// Where the page layer stands while it shows that page.
Point showing(int page) { return layerOffset() - Point{kDesignSize.width * (page - 1), 0}; }

void leaveForCharacterSelection() { fadeToScene(CharcterSelection::createScene); }

}  // namespace

LevelScreen::LevelScreen() {
  restartBackgroundMusic();
  wishes().EtingDone = false;
  director().pictures().purge();
  setTouchEnabled(true);
  enableKeypad();
  videoButton_.run(pulse(0.3, 1.1));
  addThumbnails();
  addCircles();
  playIntro();
}

void LevelScreen::addThumbnails() {
  for (int id = 1; id <= Total_Level; ++id)
    thumbnails_.push_back(&pageLayer_.addSprite(numbered("LevelThumb_%d.png", id), kEntries[id - 1].at));
  for (const Point at : kNewIcons)
    pageLayer_.addSprite("NewLevelIcon1.png", at, {.scale = 0.7}).run(pulse(0.5, 0.6, 0.7));
}

void LevelScreen::addCircles() {
  for (int page = 1; page <= kPages; ++page) {
    // The row runs from x = 100 for page 1 to x = 550 for page 7.
    Sprite& disc = controlLayer_.addSprite("LevelCircleUnSelction.png", {100 + 75 * (page - 1), 260},
                                           {.z = 10, .scale = 1.2});
    const TextStyle style{.font = "BRITANIC.TTF", .size = 24};
    circles_.push_back({disc, disc.add<Label>(std::to_string(page), style, disc.centre())});
  }
}

// The pages leaf back to the first, which shows the child that there are more.
void LevelScreen::playIntro() {
  // Starting at page 6 leaves five pages to leaf through. While this action runs, onTouchesBegan
  // passes no touch to the pages.
  pageLayer_.setPosition(showing(6));
  pageLayer_.run(delay(0.5), moveTo(1.5, showing(1)), [this] {
    refreshCircles();
    // The arrows were made at scale 0, so they appear only now that the pages can be turned.
    nextButton_.run(scaleTo(0.2, 1));
    previousButton_.run(scaleTo(0.2, 1));
  });
}

bool LevelScreen::onTouchesBegan(const Touch& touch) {
  if (lock_.engaged()) return false;
  if (videoButton_.isUnder(touch)) {
    lock_.press(videoButton_, 0.6, openVideoChannel);
  } else if (homeButton_.isUnder(touch)) {
    lock_.click(2);
    homeButton_.run(squeeze(0.2, 1.1, 1.2), leaveForCharacterSelection);
  } else if (moreGamesButton_.isUnder(touch)) {
    lock_.click(0.6);
    moreGamesButton_.run(squeeze(0.2, 1.1, 1.2), Plovix::showMoreApps);
  } else if (!pageLayer_.hasActions()) {
    touchPages(touch);
  }
  return true;
}

void LevelScreen::touchPages(const Touch& touch) {
  // The first hit wins: arrows lie over the pages, so they are asked before the thumbnails.
  if (nextButton_.isUnder(touch)) return pressArrow(nextButton_, 1);
  if (previousButton_.isUnder(touch)) return pressArrow(previousButton_, -1);
  for (int id = 1; id <= Total_Level; ++id) {
    if (thumbnails_[id - 1]->isUnder(touch)) return choose(id);
  }
  for (int page = 1; page <= kPages; ++page) {
    // The circle of the present page does nothing, as there is nowhere to turn.
    if (page != PageNumber && circles_[page - 1].disc.isUnder(touch)) return pressCircle(page);
  }
}

void LevelScreen::pressArrow(Sprite& arrow, int step) {
  PageNumber += step;
  const bool wraps = PageNumber < 1 || PageNumber > kPages;
  // Goes round at both ends: from page 7 a step of 1 gives 8, and 8 - 7 = 1; from page 1 a step of
  // -1 gives 0, and 0 + 7 = 7.
  if (wraps) PageNumber -= step * kPages;
  // Going round crosses all the pages, so it gets more time than a single step.
  lock_.press(arrow, 1, [this, wraps] { turnToPage(wraps ? 0.8 : 0.5); });
}

void LevelScreen::pressCircle(int page) {
  PageNumber = page;
  lock_.click(1);
  circles_[page - 1].disc.run(squeeze(0.2, 1, 1.1), [this] { turnToPage(0.5); });
}

void LevelScreen::turnToPage(double seconds) {
  pageLayer_.run(moveTo(seconds, showing(PageNumber)), [this] { refreshCircles(); });
}

void LevelScreen::refreshCircles() {
  for (int page = 1; page <= kPages; ++page) {
    const bool current = page == PageNumber;
    circles_[page - 1].disc.setPicture(current ? "LevelCircleSelction.png" : "LevelCircleUnSelction.png");
    circles_[page - 1].number.setTint(current ? kCurrentNumber : kWhite);
  }
}

void LevelScreen::choose(int activityId) {
  Sprite& thumbnail = *thumbnails_[activityId - 1];
  // Must be set before replaceSceneView runs, which reads the id from there.
  app().state.which_phase = activityId;
  lock_.engage(2);
  playSound("puzzle_success.mp3");
  // The burst and the thumbnail live on different layers, and the page layer moves, so the place
  // goes through world coordinates.
  burst_.restartAt(backLayer_.toLocal(thumbnail.worldBox().centre()));
  thumbnail.run(
      squeeze(0.2, 0.95), [this, activityId] { announce(activityId); }, delay(0.5),
      [this] { replaceSceneView(); });
}

void LevelScreen::announce(int activityId) {
  // A chosen activity starts afresh, even if it was finished before.
  setViewDone(activityId, false);
  // The event call takes no arguments, so its texts have to be in place beforehand. Id 1 sends
  // "LevelId1" and "level_start_PlayRoom".
  setRelayTexts({numbered("LevelId%d", activityId), kEntries[activityId - 1].relayName, "LavelStart"});
  Plovix::FireBaseEvent();
}

void LevelScreen::replaceSceneView() { fadeToCurrentActivity(); }

void LevelScreen::onKeyReleased(Key key) {
  if (key != Key::kBack) return;
  // Keys stay off for a second, longer than the half-second fade, so that a second press of Back
  // does not start another change of scene.
  setKeysEnabled(false);
  leaveForCharacterSelection();
  scheduleOnce("enableKeypad", 1, [this] { enableKeypad(); });
}

}  // namespace daycare
