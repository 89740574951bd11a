#pragma once
// The scene component of the legacy touch-button kit: it answers the kit's axes and buttons by name. The kit
// itself plugs in through TouchButtonKit; without one every axis reads 0 and every button is up.
#include <memory>
#include <string>

#include "Platform/Scene/Object.h"

namespace Ovak3D {

class TouchButtonKit
{
public:
    virtual ~TouchButtonKit() = default;
    virtual float GetAxis(const std::string& name) = 0;
    virtual float GetAxisRaw(const std::string& name) = 0;
    virtual bool GetButton(const std::string& name) = 0;
};

class TouchController : public Platform::Component
{
    VELLMOR_COMPONENT(TouchController)
public:
    std::shared_ptr<TouchButtonKit> kit;

    float GetAxis(const std::string& name) const { return kit ? kit->GetAxis(name) : 0.0f; }
    float GetAxisRaw(const std::string& name) const { return kit ? kit->GetAxisRaw(name) : 0.0f; }
    bool GetButton(const std::string& name) const { return kit && kit->GetButton(name); }

    static void Describe(Reflect::Fields<TouchController>& f) { f.Base<Platform::Component>(); }
};

} // namespace Ovak3D
