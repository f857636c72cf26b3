#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/particle_recipe.h"
#include "engine/picture.h"

namespace daycare {

// Sparkles, bubbles, confetti. Particles stay where they were born when the node moves on.
class ParticleSystem : public Node {
 public:
  explicit ParticleSystem(const std::string& file);

  // Clears what is in the air and emits from the beginning.
  void restart();
  void restartAt(Point at);
  // Ends the emission; what is in the air lives out its life.
  void stop() { emitting_ = false; }
  bool emitting() const { return emitting_; }
  std::size_t particleCount() const { return particles_.size(); }

 protected:
  void update(double seconds) override;
  void draw(DrawList& list, const Transform& world) const override;

 private:
  struct Particle {
    Point birthplace;  // in the world
    Point offset;      // from there, in the node's own units
    Point velocity;
    double age, life, size, rotation, spin;
    Color color;
  };

  void emit(double seconds);
  Particle newParticle(Point birthplace) const;

  ParticleRecipe recipe_;
  PictureRef picture_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  double emittedFor_ = 0;
  double due_ = 0;
};

}  // namespace daycare
