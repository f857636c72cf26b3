/*
 * Emits, moves and draws particles as a ParticleRecipe describes them. A restart clears the state
 * and turns updating on; each update then ages and moves the living, removes the dead, and emits
 * new ones while emission lasts. Updating turns itself off once nothing is emitted and nothing is
 * in the air. Drawing derives size, opacity and rotation from a particle's age alone, so only age,
 * velocity and offset change after birth.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/director.h"

namespace daycare {
namespace {

constexpr double kFadingShareOfLife = 0.4;

Point heading(double degrees) {
  const double radians = degrees * std::numbers::pi / 180;
  return {std::cos(radians), std::sin(radians)};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) {
  if (auto recipe = ParticleRecipe::read(director().assetPath(file))) {
    recipe_ = std::move(*recipe);
    picture_ = director().pictures().get(recipe_.picture);
  } else {
    director().trace().record(Trace::Kind::kMissing, file);
  }
}

void ParticleSystem::restart() {
  // Without a picture nothing ever starts, so draw can rely on picture_ and divide by its width.
  if (!picture_ || picture_->size == Size{}) return;
  particles_.clear();
  emitting_ = true;
  emittedFor_ = 0;
  due_ = 0;
  setUpdating(true);
}

void ParticleSystem::restartAt(Point at) {
  setPosition(at);
  restart();
}

void ParticleSystem::update(double seconds) {
  // An exponential makes the slowing independent of the tick: two ticks of half the length slow by
  // the same factor as one.
  const double slowing = std::exp(-recipe_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + recipe_.gravity * seconds) * slowing;
    particle.offset = particle.offset + particle.velocity * seconds;
  }
  // The dead go before emit runs, so that their places under the recipe's count are free again in
  // this tick.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) emit(seconds);
  setUpdating(emitting_ || !particles_.empty());
}

void ParticleSystem::emit(double seconds) {
  const bool endless = recipe_.duration < 0;
  const double period = endless ? recipe_.life.middle : std::min(recipe_.life.middle, recipe_.duration);
  // The full count is spread over one period. With a count of 100, a life of 2 and ticks of 1/60
  // s, 0.83 falls due per tick: none is born in the first, one in the second, and 0.67 is carried
  // over. A period shorter than the tick is stretched to it, so a burst of duration 0 emits its
  // count at once.
  due_ += recipe_.count * seconds / std::max(period, seconds);

  const Point birthplace = toWorld({});
  for (; due_ >= 1; --due_) {
    // At the limit a due particle is dropped, not saved up for later.
    if (std::ssize(particles_) < recipe_.count) particles_.push_back(newParticle(birthplace));
  }
  emittedFor_ += seconds;
  emitting_ = endless || emittedFor_ < recipe_.duration;
}

ParticleSystem::Particle ParticleSystem::newParticle(Point birthplace) const {
  Random& random = director().random();
  const auto drawn = [&](ParticleRecipe::Spread spread) {
    return random.around(spread.middle, spread.variance);
  };
  const Point direction = heading(drawn(recipe_.angle));
  // The initializers run in the order written, so the order of the draws is fixed; moving a field
  // changes what a given seed produces.
  return {.birthplace = birthplace,
          .offset = {drawn(recipe_.x), drawn(recipe_.y)},
          .velocity = direction * drawn(recipe_.speed),
          .age = 0,
          .life = std::max(kTickSeconds, drawn(recipe_.life)),
          .size = std::max(0.0, drawn(recipe_.startSize)),
          .rotation = drawn(recipe_.rotation),
          .spin = drawn(recipe_.spin),
          .color = recipe_.colors[random.between(0, static_cast<int>(recipe_.colors.size()) - 1)]};
}

void ParticleSystem::draw(DrawList& list, const Transform& world) const {
  for (const Particle& particle : particles_) {
    const double t = particle.age / particle.life;
    const double width = std::lerp(particle.size, recipe_.endSize.value_or(particle.size), t);
    // Stays 0 until 60 % of life has passed: at t = 0.5 it is clamped from -0.25, at 0.8 it is
    // 0.5, at 1 it is 1.
    const double faded = std::max(0.0, 1 - (1 - t) / kFadingShareOfLife);
    const double alpha = std::clamp(std::lerp(recipe_.startOpacity, recipe_.endOpacity, faded), 0.0, 1.0);

    const Point turn = heading(-particle.rotation - particle.spin * particle.age);
    // The node's present scale and rotation apply, but the translation is the birthplace, so
    // moving the node leaves the particle behind.
    const Transform fromBirthplace{
        world.a, world.b, world.c, world.d, particle.birthplace.x, particle.birthplace.y};
    const Transform own{turn.x, turn.y, -turn.y, turn.x, particle.offset.x, particle.offset.y};
    const Size size{width, width * picture_->size.height / picture_->size.width};
    list.add(picture_.get(),
             {.corners = DrawList::corners(fromBirthplace * own, Rect::around({}, size)),
              .tint = particle.color,
              .opacity = static_cast<std::uint8_t>(alpha * opacity())},
             recipe_.additive);
  }
}

}  // namespace daycare
