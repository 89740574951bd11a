#pragma once
// The base of components on spawned objects that the simulation steps (through the object's MrFusion) instead of
// the platform's own loop, so that rollback and replay step them frame-exactly.
#include "Platform/Scene/Object.h"

namespace Ovak3D {

class OvakBehaviour : public Platform::Component
{
    VELLMOR_COMPONENT(OvakBehaviour)
public:
    virtual void OvakFixedUpdate() {}
    virtual void OvakStart() {}
    virtual void OvakOnDestroy() {}

    static void Describe(Reflect::Fields<OvakBehaviour>& f) { f.Base<Platform::Component>(); }
};

} // namespace Ovak3D
