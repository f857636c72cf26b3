#pragma once

#include <bitset>

#include "activities/dress/confetti.h"
#include "activities/dress/disco_show.h"
#include "activities/dress/party_thumb_strip.h"
#include "kit/figure/figure_scene.h"

namespace daycare {

// The kids' party: six buttons, each with an effect. Trying them all completes it, and the party goes on.
class KidsParty : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<KidsParty>(); }
  KidsParty();

 private:
  BabyFigure& seatGirl();

  bool onTouchesBegan(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void tap(PartyEffect effect, Sprite& thumbnail);
  void countAsTried(PartyEffect effect);
  void toggle(Sprite& thumbnail, std::function<void(bool on)> switchEffect);
  void switchCap(bool on);
  void switchBlower(bool on);
  void fireCannon(Sprite& thumbnail);
  void switchStreamers(bool on);
  void switchTreats(bool on);
  void Btn4Partical();
  void Btn5Partical();
  void delightGirl();

  Sprite& darkness_;
  BabyFigure& girl_;
  Sprite& blower_;
  Sprite& cap_;
  ParticleSystem& capConfetti_;
  ConfettiCannon leftCannon_{uiLayer(), ConfettiCannon::Side::kLeft};
  ConfettiCannon rightCannon_{uiLayer(), ConfettiCannon::Side::kRight};
  PartyThumbStrip strip_;
  DiscoShow disco_;
  ConfettiSet treats_ = kSweets;
  std::bitset<kPartyEffects> tried_;
  Point touchDown_;  // the last one that passed the gate
};

}  // namespace daycare
