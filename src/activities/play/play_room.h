#pragma once

#include <optional>
#include <vector>

#include "activities/play/doll.h"
#include "activities/play/ring_toy.h"
#include "kit/figure/figure_scene.h"

namespace daycare {

// The play room: the girl sits among her toys, and plays with the rings, the clock, the doll and the shape
// board, in that order.
class PayRoom : public FigureScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<PayRoom>(); }
  PayRoom();

 private:
  enum class PlayRoomStep { kRings, kClock, kDoll, kShapeBoard, kComplete };

  void seatGirl();
  void scatterShapes();

  void HandEffect(PlayRoomStep step);
  void offerToy(Sprite& toy, Point hintAt, Callback open);
  void finishRings();
  void ClockPopupOpen();
  void DollPopupOpen();
  void ShapePopupOpen();
  void applaud(const Node& toy, PlayRoomStep next);
  void cheerAt(Point toy);

  // Back to front. The board and the clock are drawn away from their points, clear of her hair and of the
  // panel's buttons; their pictures are no larger than they are, and are centred where they are drawn.
  Sprite& carpet_ = figureLayer().addSprite("PlayRoomCarpet.png", {312, 293});
  Sprite& shapeBoard_ = figureLayer().addSprite("PlayRoomShapeBoard.png", Point{110, 690} + Point{-34, 70});
  std::vector<Sprite*> floorShapes_{&figureLayer().addSprite("PlayShapeFloor_4.png", {179, 490})};
  Sprite& glow_ = figureLayer().addSprite("PlayRoomGlow.png", {285, 911});
  Sprite& clock_ = figureLayer().addSprite("PlayRoomClock_1.png", Point{257, 909} + Point{-10, -22});
  Sprite& horse_ = figureLayer().addSprite("PlayRoomHoese.png", {625, 393}, {.anchor = Point{0.5, 0.1}});
  Sprite& roomDoll_ = figureLayer().addSprite("RoomPlayDoll.png", {79, 504});
  Doll& dressedDoll_ = uiLayer().add<Doll>(Point{330, 364}, Look{.scale = 0.5, .hidden = true});
  std::optional<RingToy> rings_;
  ParticleSystem& stars_ =
      uiLayer().addParticles("DogToolComplatePartical.plist", {320, 622}, {.z = 20, .globalZ = 5});
};

}  // namespace daycare
