#pragma once

#include <functional>
#include <vector>

#include "kit/activity_scene.h"

namespace daycare {

// A game that pops open over a hub. A subclass builds its nodes in its constructor.
class MiniGamePopup : public Layer {
 public:
  explicit MiniGamePopup(ActivityScene& hub);

  // `onClosed` runs when the solved game has shrunk away.
  void open(Callback onClosed);

 protected:
  // The game's first step, 0.3 s after the popup has opened.
  virtual void enter() {}
  // After a second to admire the work, the popup shuts: in the usual way, or by this action.
  void solved();
  void solved(Action shut);
  ActivityScene& hub() const { return hub_; }

 private:
  ActivityScene& hub_;
  Callback onClosed_;
};

// Arms a hub's games one after another, and completes the activity after the last.
class HubChain {
 public:
  struct Game {
    Node& item;  // opens the game; the stars fly here when it is solved
    Point hintAt;
    std::function<MiniGamePopup&()> build;
    Node* jumper = nullptr;  // jumps for joy when it is solved
  };

  // The first game is armed after 0.5 s.
  HubChain(ActivityScene& hub, std::vector<Game> games);

 private:
  void StarView();
  void open(const Game& game);
  void celebrate(const Game& game);

  ActivityScene& hub_;
  std::vector<Game> games_;
  ParticleSystem& stars_;
  std::size_t HubStep = 0;
};

}  // namespace daycare
