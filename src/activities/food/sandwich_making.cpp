/*
 * Builds a sandwich in six steps, each of which brings something in, offers it for dragging and
 * calls nextStep when it has been cleared away. Bread, butter, fruit, cheese and the top slice are
 * Pieces: a sprite on the tray paired with one on the plate, which first serves as a guide and
 * becomes the real layer in land. offerPiece, land and clearTray carry them all, and only the
 * fruit has several pieces to one tray. The shaker works apart from the tray and animates the
 * drag's proxy instead.
 */
#include "activities/food/sandwich_making.h"

#include <algorithm>

namespace daycare {
namespace {

constexpr Point kPlateHome{180, 470};
constexpr Point kTrayHome{430, 200};
constexpr Point kTrayMiddle{209, 142};
constexpr Point kShakerHome{495, 200};
constexpr Point kShakingPlace{423, 657};

// Where the four pieces of a fruit lie on the tray and on the plate, and where the arrow points for each.
struct FruitLayout {
  // One index stands for the same piece in all three arrays, so their entries must be reordered
  // together.
  Point onTray[4];
  Point onPlate[4];
  Point arrow[4];
};

// The fruit's number less one is the index here, and the same number goes into its picture names,
// so the order of the rows has to match the pictures.
constexpr FruitLayout kFruits[]{
    {.onTray = {{125, 104}, {158, 182}, {286, 145}, {254, 82}},
     .onPlate = {{306, 165}, {574, 181}, {450, 108}, {441, 218}},
     .arrow = {{119, 551}, {383, 552}, {256, 485}, {253, 597}}},
    {.onTray = {{109, 117}, {217, 178}, {237, 75}, {331, 136}},
     .onPlate = {{452, 114}, {320, 164}, {459, 214}, {566, 171}},
     .arrow = {{261, 481}, {127, 547}, {255, 597}, {377, 486}}},
    {.onTray = {{99, 108}, {190, 186}, {321, 138}, {217, 79}},
     .onPlate = {{442, 216}, {447, 116}, {326, 174}, {560, 186}},
     .arrow = {{250, 593}, {250, 489}, {128, 550}, {369, 556}}},
    {.onTray = {{98, 122}, {194, 186}, {295, 141}, {230, 91}},
     .onPlate = {{448, 112}, {324, 169}, {429, 214}, {550, 182}},
     .arrow = {{254, 480}, {121, 543}, {236, 590}, {358, 558}}},
};

void settle(Node& node, Point home) {
  node.stopActions();
  node.setPosition(home);
}

}  // namespace

// The order of the members matters. SandwichFruit is drawn before addFruit reads it, and the plate
// and tray exist before addPiece hangs sprites on them. The plate's sprites are added from the
// bottom layer to the top slice. The steps refer to members that are not built yet when the list
// is made, so none may run before the constructor is done.
SendwichMakingView::SendwichMakingView()
    : CookingSubScene(kSandwich, {
                                     [this] { offerBread(); },
                                     [this] { offerLayer(butter_, &butterDish_); },
                                     [this] { offerFruit(); },
                                     [this] { offerLayer(cheese_, &cheeseBoard_); },
                                     [this] { offerShaker(); },
                                     [this] { offerLayer(topBread_); },
                                 }),
      SandwichFruit(SetThinkItem()),
      plate_(uiLayer().addSprite("SWVMainPlate.png", kPlateHome + EntryOffset::kLeft)),
      tray_(uiLayer().add<ToolTray>(kTrayHome, EntryOffset::kRight, 0, "SWVPenalPlate.png")),
      bread_(addPiece("SWVPenalTool_1.png", "SWVPlateBrade.png", "SWVPlateBreadGuide.png",
                      {{202, 183}, {434, 147}, {244, 520}})),
      butter_(addPiece("SWVPenalTool_2.png", "SWVPlateBradeButter.png", "SWVPlateButterGuide.png",
                       {kTrayMiddle, {434, 147}, {250, 538}})),
      fruit_(addFruit()),
      cheese_(addPiece("SWVPenalTool_9.png", "SWVPlateBradeChess.png", "SWVPlateCheeseGuide.png",
                       {kTrayMiddle, {434, 178}, {247, 559}})),
      powder_(plate_.addSprite("SWVPlateBradeButterPowder.png", {450, 187}, {.opacity = 0})),
      topBread_(addPiece("SWVPenalTool_1.png", "SWVPlateBrade.png", "SWVPlateBreadGuide.png",
                         {{211, 142}, {437, 215}, {251, 606}})),
      butterDish_(tray_.addSprite("SWVPenalTool_3.png", kTrayMiddle, {.hidden = true})),
      cheeseBoard_(tray_.addSprite("SWVPenalTool_8.png", kTrayMiddle, {.hidden = true})),
      shaker_(uiLayer().addSprite("SWVPowderBottle.png", kShakerHome + EntryOffset::kFarRight)),
      powderStream_(proxy().addSprite("SWVPowderAnim_1.png", {183, 201}, {.globalZ = 2, .hidden = true})) {
  powder_.setTint(DropGuide::kGrey);
  powderStream_.run(forever(animate(0.2, frames("SWVPowderAnim_%d.png", 1, 2))));
}

// A fruit that shares its number with a dish that has been cooked sits this sandwich out.
int SendwichMakingView::SetThinkItem() {
  // The pool is made afresh for each sandwich, so it remembers nothing but what is marked here. At
  // most two of the four numbers are marked, which leaves at least two to draw from.
  NoRepeatPool fruits(std::size(kFruits));
  for (const Dish dish : {kPorridge, kSandwich}) {
    if (wishes().Think.used(dish)) fruits.markUsed(dish);
  }
  return fruits.draw();
}

// The plate's sprite starts out with the guide's picture, grey and hidden, while the real picture
// is only stored for the drag and for land. On the tray, z = 1 keeps the piece above the butter
// dish and the cheese board, which are added later.
SendwichMakingView::Piece SendwichMakingView::addPiece(const std::string& trayPicture,
                                                       const std::string& picture, const std::string& guide,
                                                       const Layout& layout) {
  Piece piece{.onTray = tray_.addSprite(trayPicture, layout.onTray, {.z = 1, .hidden = true}),
              .onPlate = plate_.addSprite(guide, layout.onPlate, {.hidden = true}),
              .trayHome = layout.onTray,
              .arrowAt = layout.arrow,
              .picture = picture};
  piece.onPlate.setTint(DropGuide::kGrey);
  return piece;
}

std::vector<SendwichMakingView::Piece> SendwichMakingView::addFruit() {
  const FruitLayout& layout = kFruits[SandwichFruit - 1];
  std::vector<Piece> fruit;
  for (int i = 0; i < std::ssize(layout.onTray); ++i) {
    // Pictures are numbered from 1: the first slice of fruit 2 on the tray is
    // "SWVFrootPenalPart_2_1.png".
    const auto file = [&](const char* pattern) { return numbered(pattern, SandwichFruit, i + 1); };
    // A slice has its shadow for a guide, and no tint.
    fruit.push_back(addPiece(file("SWVFrootPenalPart_%d_%d.png"), file("SWVPlateBradeFroot_%d_%d.png"),
                             file("SWVPlateBradeFrootS_%d_%d.png"),
                             {layout.onTray[i], layout.onPlate[i], layout.arrow[i]}));
    fruit.back().onPlate.setTint(kWhite);
  }
  return fruit;
}

// --- What all pieces have in common.

void SendwichMakingView::bringTray(Callback onArrival) {
  tray_.run(delay(0.7), tray_.enter(), std::move(onArrival));
}

// The items are hidden only after the tray has left, so they are not seen to vanish, and the next
// step then shows just what it needs. This also hides the top slice that came with the first tray;
// offerLayer shows it again in the last step.
void SendwichMakingView::clearTray() {
  const auto empty = [this] {
    for (const auto& item : tray_.children()) item->hide();
  };
  tray_.run(tray_.leave(EntryOffset::kRight), delay(0.3), empty, nextStep());
}

// The callbacks keep a reference to the piece, so it must be a member or an element of fruit_,
// never a temporary.
void SendwichMakingView::offerPiece(const Piece& piece, Callback onDrop, Callback onPickUp,
                                    Callback onReturned) {
  drag().offer({.item = piece.onTray,
                .proxyPicture = piece.picture,
                .arrowAt = piece.arrowAt,
                .toolReturn = ToolReturn::whoosh(),
                .onPickUp =
                    [&piece, onPickUp] {
                      piece.onPlate.show();
                      if (onPickUp) onPickUp();
                    },
                .onDrop = std::move(onDrop),
                .onLetGo = [&piece] { piece.onPlate.hide(); },
                .onReturned = std::move(onReturned)});
}

// The sprite is not shown here: it is already on view as the guide since the pick-up, and only its
// picture and tint change. The follow-up waits for the jump, the reward and a short pause.
void SendwichMakingView::land(const Piece& piece, const Node& sparklesAt, Callback then) {
  piece.onPlate.setPicture(piece.picture);
  piece.onPlate.setTint(kWhite);
  piece.onPlate.run(
      jumpBy(0.5, {}, 10, 2), [this, &sparklesAt] { rewardAt(sparklesAt); }, delay(0.3), std::move(then));
}

// A layer's position counts from the plate, so the plate's transform is applied before the reward
// is placed.
void SendwichMakingView::rewardAt(const Node& layer) { reward(plate_.transform().apply(layer.position())); }

// --- The steps.

// Both slices come with the tray, one on top of the other.
void SendwichMakingView::offerBread() {
  plate_.run(slideIn(0.5, kPlateHome));
  // The top slice was added to the tray later, at the same z, and would otherwise cover the one to
  // be dragged.
  bread_.onTray.setGlobalZ(1);
  offerLayer(bread_, &topBread_.onTray);
  // This comes after offerLayer, which sets the scale to 1. The top slice gets its full size back
  // when offerLayer offers it in the last step.
  bread_.onTray.setScale(0.7);
  topBread_.onTray.setScale(0.7);
}

void SendwichMakingView::offerLayer(const Piece& piece, Sprite* under) {
  if (under != nullptr) under->show();
  piece.onTray.setScale(1);
  piece.onTray.show();
  bringTray([this, &piece] {
    piece.onTray.run(hopInPlace(piece.trayHome));
    offerPiece(piece, [this, &piece] { land(piece, piece.onPlate, [this] { clearTray(); }); });
  });
}

// The four pieces may be taken in any order; the first of those that are left hops.
void SendwichMakingView::offerFruit() {
  // Stopping a hop midway could leave the slice off its place, hence settle rather than just
  // stopActions.
  const auto stopHop = [this] { settle(fruit_.front().onTray, fruit_.front().trayHome); };
  const auto hop = [this] { hopNextFruit(); };
  const auto goOn = [this] {
    if (!hopNextFruit()) clearTray();
  };
  // All four are offered before the tray comes in, because hopNextFruit looks for armed pieces
  // when it arrives. The callbacks hold references into fruit_, so the vector must not grow or be
  // replaced from here on.
  for (const Piece& piece : fruit_) {
    piece.onTray.show();
    offerPiece(
        piece, [this, &piece, goOn] { land(piece, bread_.onPlate, goOn); }, stopHop, hop);
  }
  bringTray(hop);
}

// Answers whether any is left.
bool SendwichMakingView::hopNextFruit() {
  const auto next = std::ranges::find(fruit_, kArmed, [](const Piece& piece) { return piece.onTray.tag(); });
  if (next == fruit_.end()) return false;
  // A slice that is already moving is left alone, so that hops do not pile up on it.
  if (!next->onTray.hasActions()) next->onTray.run(hopInPlace(next->trayHome));
  return true;
}

void SendwichMakingView::offerShaker() {
  const auto offer = [this] {
    drag().offer({.item = shaker_,
                  .proxyPicture = "SWVPowderBottleMove.png",
                  .arrowAt = Point{241, 555},
                  .dropLock = 4.5,
                  .toolReturn = ToolReturn::whoosh(),
                  .onDrop = [this] { shake(); }});
  };
  shaker_.run(slideIn(0.5, kShakerHome), offer, hopInPlace(kShakerHome));
}

// The five shakes take 5 x 0.6 = 3 seconds, the same as the powder's fade, so the layer is
// complete when the stream stops. The stream is a child of the proxy and follows the bottle by
// itself. Its sound loops until stop silences it.
void SendwichMakingView::shake() {
  const auto start = [this] {
    powderStream_.show();
    playSound("shake_salt.mp3", Play::kLooping);
    powder_.run(fadeTo(3, 255));
  };
  const auto stop = [this] {
    powderStream_.hide();
    audio().stopAllEffects();
    rewardAt(cheese_.onPlate);
  };
  const auto putAway = [this] {
    settle(shaker_, kShakerHome);
    shaker_.run(appear(), delay(0.5), slideOut(0.5, kShakerHome + EntryOffset::kFarRight), delay(0.3),
                nextStep());
  };
  // The bottle carries on from where it was let go. The proxy goes back home and off the screen
  // before putAway shows the real shaker in the same place.
  proxy().setPosition(probe().position());
  proxy().run(moveTo(0.3, kShakingPlace), start,
              repeat(5, moveTo(0.3, kShakingPlace + Point{15, 20}), moveTo(0.3, kShakingPlace)), stop,
              moveTo(0.5, drag().home()), place(OffscreenPoint), putAway);
}

}  // namespace daycare
