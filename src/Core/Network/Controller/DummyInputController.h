#pragma once
// The controller of a player driven from the network: it reads no device, its steps do nothing, and its current
// input map is written from outside (SetInput). The frame history treats a player with this controller as remote.
#include "Core/Input/OvakController.h"

namespace Ovak3D {

class DummyInputController : public OvakController
{
    VELLMOR_COMPONENT(DummyInputController)
public:
    InputEvents ReadInput(const InputReferences* reference) override;
    void DoUpdate() override {}
    void DoFixedUpdate() override {}

    // Writes one reference's value, or a whole map, into the current input map.
    void SetInput(const InputReferences* reference, const InputEvents& value);
    void SetInput(const InputDictionary& values);

    static void Describe(Reflect::Fields<DummyInputController>& f) { f.Base<OvakController>(); }
};

} // namespace Ovak3D
