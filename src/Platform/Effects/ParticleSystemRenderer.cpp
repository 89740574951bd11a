/*
 * Turns the particles alive now into the billboards the base class draws, one per particle in the
 * system's order, and registers the effect components.
 */
#include "Platform/Effects/ParticleSystemRenderer.h"

#include "Platform/Effects/CameraShake.h"

namespace Platform {

void ParticleSystemRenderer::UpdateBillboards()
{
    // Cleared before the lookup, so an object without a ParticleSystem shows no quads left from an
    // earlier frame.
    billboards.clear();
    ParticleSystem* system = GetComponent<ParticleSystem>();
    if (!system)
        return;
    const std::vector<Particle>& particles = system->Particles();
    billboards.reserve(particles.size());
    for (const Particle& p : particles) {
        Billboard b;
        b.position = p.position;
        b.size = glm::vec2(p.size);
        b.rotation = p.rotation;
        b.color = p.color;
        billboards.push_back(b);
    }
}

void RegisterEffectComponents()
{
    Reflect::Register(Reflect::TypeOf<ParticleSystem>());
    Reflect::Register(Reflect::TypeOf<ParticleSystemRenderer>());
    Reflect::Register(Reflect::TypeOf<CameraShake>());
}

} // namespace Platform
