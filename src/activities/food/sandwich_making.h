#pragma once

#include <vector>

#include "activities/food/cooking_sub_scene.h"
#include "kit/tool_tray.h"

namespace daycare {

// The sandwich: bread, butter, four slices of a fruit, cheese, a dusting of cocoa, and bread again.
class SendwichMakingView : public CookingSubScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<SendwichMakingView>(); }
  SendwichMakingView();

 private:
  // Something that is carried from the tray to the plate.
  struct Piece {
    Sprite& onTray;
    Sprite& onPlate;  // its grey guide while it is held
    Point trayHome;
    Point arrowAt;
    std::string picture;  // in the hand, and once it has landed
  };

  struct Layout {
    Point onTray;
    Point onPlate;
    Point arrow;
  };

  static int SetThinkItem();
  // The piece shows its guide, a pale copy of itself, on the plate while it is held.
  Piece addPiece(const std::string& trayPicture, const std::string& picture, const std::string& guide,
                 const Layout& layout);
  std::vector<Piece> addFruit();

  void offerPiece(const Piece& piece, Callback onDrop, Callback onPickUp = {}, Callback onReturned = {});
  void land(const Piece& piece, const Node& sparklesAt, Callback then);
  void rewardAt(const Node& layer);
  void bringTray(Callback onArrival);
  void clearTray();

  void offerBread();
  void offerLayer(const Piece& piece, Sprite* under = nullptr);
  void offerFruit();
  bool hopNextFruit();
  void offerShaker();
  void shake();

  int SandwichFruit;
  Sprite& plate_;
  ToolTray& tray_;
  Piece bread_;
  Piece butter_;
  std::vector<Piece> fruit_;
  Piece cheese_;
  Sprite& powder_;
  Piece topBread_;
  Sprite& butterDish_;
  Sprite& cheeseBoard_;
  Sprite& shaker_;
  Sprite& powderStream_;
};

}  // namespace daycare
