/*
 * Links the three stages of the birthday by callbacks: the decorations call CakeMakingCreate(),
 * which adds the cake layer on top of the scene, and that layer's callback begins the party.
 */
#include "activities/dress/birthday.h"

#include "activities/dress/cake_layer.h"

namespace daycare {

BirthdayCakeView::BirthdayCakeView()
    : FigureScene({.backdrop = "BirthdayCakeViewBG.png", .burstGlobalZ = 1}),
      girl_(addGirl({.at = BirthdayParty::kGirlsPlace + EntryOffset::kRight,
                     .hair = Hair::kCommon,
                     .repertoire = Repertoire::calm()})),
      decorations_(*this, [this] { CakeMakingCreate(); }),
      party_(*this, girl_) {
  girl_.wearOwnDress();
  InputLock(1.2);
}

void BirthdayCakeView::CakeMakingCreate() {
  add<CakeLayer>(*this, [this] { party_.begin(); });
}

}  // namespace daycare
