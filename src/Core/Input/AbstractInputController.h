#pragma once
// The base of every input source (keys and pads, touch, add-ons, computer opponents) and of the per-player
// controller that merges them. A source keeps, for every configured input reference of its player, the value it
// read last (`inputs`) and the value of the previous simulated frame (`prevInputs`). Nothing is read before
// Initialize. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Input/InputEvents.h"
#include "Core/Input/InputReferences.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

using InputReferenceList = std::vector<std::shared_ptr<InputReferences>>;

class AbstractInputController : public Platform::Component
{
    VELLMOR_COMPONENT(AbstractInputController)
public:
    // ---- the virtual accessors: a subclass may redirect where its dictionaries live ----------------------------
    virtual InputDictionary& inputs();
    virtual void SetInputs(InputDictionary value);
    virtual InputDictionary& prevInputs();
    virtual void SetPrevInputs(InputDictionary value);
    virtual int32_t player() const;
    virtual void SetPlayer(int32_t value); // 1 or 2

    // Builds the reference lists and sets every reference to InputEvents::Default in both dictionaries. Null
    // entries are skipped; a later axis reference of a type replaces an earlier one as `horizontalAxis` or
    // `verticalAxis` (both stay in the lists and are read).
    virtual void Initialize(const InputReferenceList& references);
    // The value of one reference now; a null reference reads InputEvents::Default.
    virtual InputEvents ReadInput(const InputReferences* reference) = 0;
    // Once per rendered frame: every reference is read into `inputs`.
    virtual void DoUpdate();
    // Once per simulated frame, at the end of the game step.
    virtual void DoFixedUpdate() {}

    // The entry of `inputs` for `reference`, or null when the reference is null or has none.
    const InputEvents* GetInput(const InputReferences* reference);
    // The first reference whose role is `button`, or null.
    InputReferences* GetInputReference(ButtonPress button) const;

    // Every reference, in configuration order (read-only).
    const InputReferenceList& inputReferences() const { return references; }
    // The button references, in configuration order (read-only).
    const InputReferenceList& buttons() const { return buttonReferences; }
    std::shared_ptr<InputReferences> horizontalAxis;
    std::shared_ptr<InputReferences> verticalAxis;

    static void Describe(Reflect::Fields<AbstractInputController>& f);

protected:
    // Steps 1-3 of Initialize, shared by every source.
    void InitializeBase(const InputReferenceList& references);

private:
    InputReferenceList references;
    InputReferenceList buttonReferences;
    InputDictionary currentInputs;
    InputDictionary previousInputs;
    int32_t playerNumber = 0;
};

// Sources treat any type below Button as an axis.
inline bool IsAxis(InputType type)
{
    return static_cast<int32_t>(type) < static_cast<int32_t>(InputType::Button);
}

} // namespace Ovak3D
