#pragma once

#include "activities/food/cooking_sub_scene.h"
#include "activities/food/pan.h"
#include "kit/rubbing.h"

namespace daycare {

// Porridge: ghee, flour, jaggery and water are stirred together over the flame and ladled into a bowl.
class ShupView : public CookingSubScene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<ShupView>(); }
  ShupView();

 private:
  // It waits to the right of the screen until its step.
  struct Tool {
    Sprite& sprite;
    Point home;
    std::string picture;
    std::string heldPicture;

    Point away() const { return home + EntryOffset::kFarRight; }
    void comeAlong() const;
    void rest() const;
  };

  // Stirring turns the base, with what was added to it, into the result.
  struct Stir {
    Sprite& base;
    Sprite& added;
    Sprite& result;
  };

  Tool addTool(const std::string& picture, Point home, const std::string& heldPicture = {},
               Point anchor = {0.5, 0.5});
  void bringIn(const Tool& tool, Drag drag);
  void offerTool(const Tool& tool, Drag drag);
  void keepStoveSounding() const;
  void finishAtThePan();

  void offerGhee();
  void tipGhee();
  void offerKnob(ActiveTag tag, Callback onTurned);
  void lightStove();
  void offerFlour();
  void pourFlour();
  void offerSpoon(Sprite& base, Sprite& added, Sprite& result);
  void stir(const Stir& what);
  void offerJaggery();
  void dropJaggery();
  void offerWater();
  void pourWater();
  void putJugAway();
  void putOutStove();
  void offerLadle();
  void emptyLadle();
  void countScoop();

  Sprite& stove_;
  Sprite& knob_;
  Sprite& flame_;
  Pan& pan_;
  Tool board_;
  Tool jar_;
  Sprite& gheeInJar_;
  Tool flour_;
  Sprite& flourStream_;
  Tool spoon_;
  Tool saucer_;
  Tool jaggery_;
  Tool jug_;
  Tool bowl_;
  Sprite& filling_;
  Tool ladle_;
  int ScoopCount = 0;
  OpacityTimer stirSound_{"Cream_Put_Sound.mp3", 0.6};
};

}  // namespace daycare
