#pragma once
// The finisher button of the game layer's character-selection companion, as the match flow reaches it when the
// finisher window opens: the companion's on-screen finisher button appears and the other touch buttons hide, for
// whichever player won. The companion component implements this; without one, no button changes.
#include <string_view>

#include "Platform/Scene/Object.h"

namespace Ovak3D {

class FinisherButton
{
public:
    virtual void enablefinisherButton() = 0;

    // The name of the scene object that carries the companion.
    static constexpr std::string_view objectName = "Charactersref";

    // The live component of the object `objectName` that implements the button, or null.
    static Platform::Component* Find()
    {
        Platform::SceneObject* object = Platform::Find(objectName);
        if (!object)
            return nullptr;
        for (const std::unique_ptr<Platform::Component>& component : object->Components())
            if (!component->IsDestroyed() && dynamic_cast<FinisherButton*>(component.get()))
                return component.get();
        return nullptr;
    }

protected:
    ~FinisherButton() = default;
};

} // namespace Ovak3D
