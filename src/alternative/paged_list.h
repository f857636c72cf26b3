/*
 * Holds the scene as three layers with the same starting offset: one for the backdrop and the
 * fixed buttons, one for the pages, and one for the arrows and circles. Only the page layer moves
 * when a page turns, so the controls stay where they are. `PageNumber` is the state that links the
 * controls to the place of that layer.
 */
#pragma once

#include <vector>

#include "shell/buttons.h"
#include "shell/screen_fit.h"

namespace daycare {

// The activities, two to a page. The pages turn by two arrows or by a row of numbered circles.
class LevelScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<LevelScreen>(); }
  LevelScreen();

 protected:
  bool onTouchesBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;

 private:
  // The label is a child of its disc, so it moves and squeezes along with it.
  struct Circle {
    Sprite& disc;
    Label& number;
  };

  void addThumbnails();
  void addCircles();
  void playIntro();
  void touchPages(const Touch& touch);
  void pressArrow(Sprite& arrow, int step);
  void pressCircle(int page);
  void turnToPage(double seconds);
  void refreshCircles();
  void choose(int activityId);
  void announce(int activityId);
  void replaceSceneView();
  void enableKeypad() { setKeysEnabled(true); }

  TapLock& lock_ = add<TapLock>();
  // The layers must be declared before the sprites below, since members are initialised in order
  // of declaration and the sprites are added to them.
  Layer& backLayer_ = add<Layer>(layerOffset());
  Layer& pageLayer_ = add<Layer>(layerOffset());
  Layer& controlLayer_ = add<Layer>(layerOffset());
  Sprite& background_ = backLayer_.addSprite("LevelScreenBg.png", kScreenCentre);
  Sprite& homeButton_ =
      backLayer_.addSprite("SettingItem2.png", fromLeft(65, 65 - headroom()), {.z = 10, .scale = 1.2});
  Sprite& moreGamesButton_ = backLayer_.addSprite("LevelScreenMoreApp.png", fromRight(560, 65 - headroom()),
                                                  {.z = 10, .scale = 1.2});
  Sprite& videoButton_ =
      backLayer_.addSprite("MainScreenYouTubeBtn.png", fromLeft(90, 1000 + headroom()), {.z = 10});
  ParticleSystem& burst_ =
      backLayer_.addParticles("CunnectPartical_2.plist", {565, 250}, {.z = 100, .globalZ = 100});
  Sprite& nextButton_ =
      controlLayer_.addSprite("LevelScreenNextBtn.png", fromRight(595, 625), {.z = 10, .scale = 0});
  Sprite& previousButton_ =
      controlLayer_.addSprite("LevelScreenPrvBtn.png", fromLeft(50, 625), {.z = 10, .scale = 0});
  // Index 0 holds the thumbnail of activity 1.
  std::vector<Sprite*> thumbnails_;
  // Index 0 holds the circle of page 1.
  std::vector<Circle> circles_;
  int PageNumber = 1;  // the page that is shown or being turned to
};

}  // namespace daycare
