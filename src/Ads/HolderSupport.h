#pragma once
// What the advertisement holders share: the persistent-singleton claim and raising an event only when it has
// subscribers.
#include "Platform/Scene/Event.h"
#include "Platform/Scene/Object.h"

namespace Ads {

// Makes `self` the live holder of its type, or destroys its own object when another one lives; returns which.
// A holder without a parent keeps its object across scene changes (under the facade, the facade's root is kept).
template <class T>
bool ClaimInstance(T& self, Platform::Ref<T>& instance)
{
    if (instance && instance.Get() != &self) {
        Platform::Destroy(&self.gameObject());
        return false;
    }
    instance = Platform::Ref<T>(&self);
    if (!self.transform().parent())
        Platform::DontDestroyOnLoad(&self.gameObject());
    return true;
}

template <class... A>
void Raise(Platform::Event<A...>& event, A... args)
{
    if (event.HasSubscribers())
        event.Raise(args...);
}

} // namespace Ads
