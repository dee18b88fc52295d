// Placeholder until the particle system lands.
#include "engine/Particles.h"

namespace eng {
// Holds a particle list that can be copied out or cleared; Emit, Simulate and Spawn have empty
// bodies, so playing changes a flag and adds no particles.
Emitter::Emitter(Object& owner) : owner_(&owner), rng_(1) {}
void Emitter::Play() { playing_ = true; }
void Emitter::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}
void Emitter::Clear() { particles_.clear(); }
int Emitter::GetParticles(std::vector<Particle>& out) const {
  out = particles_;
  return static_cast<int>(out.size());
}
void Emitter::Emit(int) {}
void Emitter::Simulate(float) {}
void Emitter::Spawn() {}
}  // namespace eng
