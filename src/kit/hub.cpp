/*
 * Leads the player through a list of mini-games in order. Each round offers one item, opens its
 * popup when tapped, and celebrates once the popup has closed. Then the step advances and the next
 * round starts, until the steps run out and the hub is completed; an empty list completes at once.
 */
#include "kit/hub.h"

namespace daycare {

MiniGamePopup::MiniGamePopup(ActivityScene& hub) : Layer(layerOffset(), {.z = 5, .scale = 0}), hub_(hub) {}

void MiniGamePopup::open(Callback onClosed) {
  onClosed_ = std::move(onClosed);
  run(sound("pop_up_open.mp3"), popOpen(), delay(0.3), [this] { enter(); });
}

void MiniGamePopup::solved() { solved(sequence(sound("pop up Window close.mp3"), popShut())); }

// The popup's owner hears of the closing only after 1 s and the whole shutting action.
void MiniGamePopup::solved(Action shut) { run(delay(1), std::move(shut), onClosed_); }

HubChain::HubChain(ActivityScene& hub, std::vector<Game> games)
    : hub_(hub),
      games_(std::move(games)),
      stars_(
          hub.uiLayer().addParticles("DogToolComplatePartical.plist", {320, 622}, {.z = 20, .globalZ = 5})) {
  hub_.lockNode().run(delay(0.5), [this] { StarView(); });
}

void HubChain::StarView() {
  if (HubStep == games_.size()) {
    hub_.CompletionCall();
    return;
  }
  const Game& game = games_[HubStep];
  // The callbacks keep a reference into games_, so that list must not change while the chain runs.
  hub_.offerTap(game.item, [this, &game] { open(game); });
  hub_.hand().tapAt(game.hintAt);
}

void HubChain::open(const Game& game) {
  playSound("ButtonTap.mp3");
  hub_.InputLock(1.3);
  game.item.run(squeeze(0.2, 0.9), [this, &game] { game.build().open([this, &game] { celebrate(game); }); });
}

void HubChain::celebrate(const Game& game) {
  const auto cheer = [this, &game] {
    if (game.jumper != nullptr) game.jumper->run(jumpBy(1, {}, 10, 2));
    stars_.restartAt(game.item.position());
    playSound("puzzle_success.mp3");
  };
  hub_.run(delay(0.5), cheer, delay(0.3), [this] {
    ++HubStep;
    hub_.lockNode().run(delay(0.2), [this] { StarView(); });
  });
}

}  // namespace daycare
