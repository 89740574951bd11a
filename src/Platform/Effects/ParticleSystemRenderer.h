#pragma once
// Draws the particles of the ParticleSystem on the same object as camera-facing quads.
#include "Platform/Effects/ParticleSystem.h"
#include "Platform/Render/Components.h"

namespace Platform {

class ParticleSystemRenderer : public BillboardRenderer
{
    VELLMOR_COMPONENT(ParticleSystemRenderer)
public:
    // Fills `billboards` from the particles alive now; the renderer calls it before each frame is drawn.
    void UpdateBillboards() override;

    static void Describe(Reflect::Fields<ParticleSystemRenderer>& f) { f.Base<BillboardRenderer>(); }
};

// Registers ParticleSystem, ParticleSystemRenderer and CameraShake by name, for scene files.
void RegisterEffectComponents();

} // namespace Platform
