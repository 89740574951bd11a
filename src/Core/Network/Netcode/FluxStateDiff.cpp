#include "Core/Network/Netcode/FluxStateDiff.h"

#include <cstring>

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

namespace {

std::string Join(const std::string& path, const std::string& name)
{
    return path.empty() ? name : path + "." + name;
}

std::optional<std::string> Walk(const void* a, const void* b, const Reflect::TypeInfo& type, const std::string& path,
                                bool definition = false)
{
    using Reflect::Kind;
    switch (type.kind) {
    case Kind::Bool:
    case Kind::Int:
    case Kind::Float:
    case Kind::Decimal:
    case Kind::Enum:
        if (std::memcmp(a, b, type.size) != 0)
            return path;
        return std::nullopt;
    case Kind::String:
        if (type.getString(a) != type.getString(b))
            return path;
        return std::nullopt;
    case Kind::Asset: {
        const std::shared_ptr<void> x = type.getShared(a), y = type.getShared(b);
        if (x == y)
            return std::nullopt;
        if (!x || !y)
            return path;
        // Moves are played from private instances that a re-simulation makes anew: an instance is told by the
        // move it copies (its run-time fields are stored beside it). Anything else is compared by content.
        if (type.element == &Reflect::TypeOf<MoveInfo>()) {
            if (static_cast<const MoveInfo*>(x.get())->guid != static_cast<const MoveInfo*>(y.get())->guid)
                return path;
            return std::nullopt;
        }
        // A definition is told by what it defines: the run-time fields of a live definition (a hit's counter)
        // are stored beside the move that plays it, and a re-simulation may reach another instance of it.
        return Walk(x.get(), y.get(), *type.element, path, true);
    }
    case Kind::ObjectRef:
        if (type.getObject(a) != type.getObject(b))
            return path;
        return std::nullopt;
    case Kind::Array: {
        const size_t n = type.count(a);
        if (n != type.count(b))
            return path + ".size";
        for (size_t i = 0; i < n; ++i)
            if (auto d = Walk(type.at(const_cast<void*>(a), i), type.at(const_cast<void*>(b), i), *type.element,
                              path + "[" + std::to_string(i) + "]", definition))
                return d;
        return std::nullopt;
    }
    case Kind::Record:
        if (type.base && type.toBase)
            if (auto d = Walk(type.toBase(const_cast<void*>(a)), type.toBase(const_cast<void*>(b)), *type.base, path,
                              definition))
                return d;
        for (const Reflect::Field& field : type.fields) {
            if (definition && field.Has(Reflect::Field::RunTime))
                continue;
            if (auto d = Walk(field.In(a), field.In(b), *field.type, Join(path, field.name), definition))
                return d;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The members that have no field table: the actions of the delayed actions and the animation maps in use.
std::optional<std::string> Untabled(const FluxStates& a, const FluxStates& b)
{
    const auto& da = a.global.delayedActions;
    const auto& db = b.global.delayedActions;
    for (size_t i = 0; i < da.size() && i < db.size(); ++i)
        if (!(da[i].action == db[i].action))
            return "global.delayedActions[" + std::to_string(i) + "].action";
    const auto& ca = a.allCharacterStates;
    const auto& cb = b.allCharacterStates;
    for (size_t i = 0; i < ca.size() && i < cb.size(); ++i) {
        const std::string c = "allCharacterStates[" + std::to_string(i) + "]";
        if (ca[i].hitBoxes.animationMaps != cb[i].hitBoxes.animationMaps)
            return c + ".hitBoxes.animationMaps";
        if (ca[i].moveSet.animator.overrideController != cb[i].moveSet.animator.overrideController)
            return c + ".moveSet.animator.overrideController";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> FluxStateDiff::FirstDifference(const FluxStates& a, const FluxStates& b)
{
    if (auto d = Walk(&a, &b, Reflect::TypeOf<FluxStates>(), ""))
        return d;
    return Untabled(a, b);
}

std::optional<std::string> FluxStateDiff::FirstDifference(const void* a, const void* b, const Reflect::TypeInfo& type,
                                                          const std::string& path)
{
    return Walk(a, b, type, path);
}

} // namespace Ovak3D
