#pragma once

#include "activities/dress/birthday_party.h"
#include "activities/dress/party_decorations.h"
#include "kit/figure/figure_scene.h"

namespace daycare {

// The birthday: the room is decorated, a cake is built in the kitchen, and then the girl comes to her party.
class BirthdayCakeView : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<BirthdayCakeView>(); }
  BirthdayCakeView();

 private:
  void CakeMakingCreate();

  // She is built first, so that the table stands in front of her.
  BabyFigure& girl_;
  PartyDecorations decorations_;
  BirthdayParty party_;
};

}  // namespace daycare
