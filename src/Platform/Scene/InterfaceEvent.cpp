#include "Platform/Scene/InterfaceEvent.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/World.h"

namespace Platform {

void* CallTarget::ReflectGet(const CallTarget& target)
{
    return dynamic_cast<SceneObject*>(Detail::Resolve(target.handle));
}

bool CallTarget::ReflectSet(CallTarget& target, void* object)
{
    auto* node = dynamic_cast<SceneObject*>(static_cast<Object*>(object));
    if (object && !node)
        return false;
    target.handle = node ? node->Handle() : 0;
    return true;
}

InterfaceCall::InterfaceCall(const InterfaceCall& other)
    : target(other.target), component(other.component), operation(other.operation), argument(other.argument),
      resolvedTarget(other.resolvedTarget), resolvedOperation(other.resolvedOperation),
      boolArgument(other.boolArgument), intArgument(other.intArgument), floatArgument(other.floatArgument),
      objectArgument(other.objectArgument)
{
    target.call = this;
}

InterfaceCall& InterfaceCall::operator=(const InterfaceCall& other)
{
    if (this != &other) {
        target.handle = other.target.handle;
        component = other.component;
        operation = other.operation;
        argument = other.argument;
        resolvedTarget = other.resolvedTarget;
        resolvedOperation = other.resolvedOperation;
        boolArgument = other.boolArgument;
        intArgument = other.intArgument;
        floatArgument = other.floatArgument;
        objectArgument = other.objectArgument;
    }
    return *this;
}

void InterfaceCall::Describe(Reflect::Fields<InterfaceCall>& f)
{
    f("target", &InterfaceCall::target)("component", &InterfaceCall::component)("operation", &InterfaceCall::operation)(
        "argument", &InterfaceCall::argument);
}

void InterfaceEvent::Describe(Reflect::Fields<InterfaceEvent>& f)
{
    f("calls", &InterfaceEvent::calls);
}

namespace {

// The address of `object` as `type` (a described base of its own type, or its own).
void* AsType(Object& object, const Reflect::TypeInfo& type)
{
    void* p = World::FieldOwner(object);
    for (const Reflect::TypeInfo* t = &object.Type(); t; t = t->base) {
        if (t == &type)
            return p;
        if (t->base)
            p = t->toBase(p);
    }
    return nullptr;
}

} // namespace

void InterfaceEvent::Invoke()
{
    // Calls copied first: a handler may change this event (or destroy its owner) while it runs.
    const std::vector<InterfaceCall> now = calls;
    for (const InterfaceCall& call : now) {
        if (!call.resolvedOperation)
            continue;
        Object* target = Detail::Resolve(call.resolvedTarget);
        if (!target)
            continue;
        void* owner = World::FieldOwner(*target);
        const Reflect::Operation* op = target->Type().FindOperation(call.operation, &owner);
        if (!op)
            continue;
        using Arg = Reflect::Operation::Argument;
        switch (op->argument) {
        case Arg::None:
            op->invoke(owner, nullptr);
            break;
        case Arg::Bool:
            op->invoke(owner, &call.boolArgument);
            break;
        case Arg::Int:
            op->invoke(owner, &call.intArgument);
            break;
        case Arg::Float:
            op->invoke(owner, &call.floatArgument);
            break;
        case Arg::String:
            op->invoke(owner, &call.argument);
            break;
        case Arg::Object: {
            Object* argument = Detail::Resolve(call.objectArgument);
            void* typed = argument && op->argumentType ? AsType(*argument, *op->argumentType) : nullptr;
            op->invoke(owner, &typed);
            break;
        }
        }
    }
    listeners.Raise();
}

namespace Loader {

namespace {

void Walk(const Reflect::TypeInfo& type, void* value, const std::string& path,
          const std::function<void(InterfaceEvent&, const std::string&)>* events,
          const std::function<void(const Reflect::TypeInfo&, void*)>* refs)
{
    switch (type.kind) {
    case Reflect::Kind::Record:
        if (&type == &Reflect::TypeOf<InterfaceEvent>()) {
            if (events)
                (*events)(*static_cast<InterfaceEvent*>(value), path);
            return;
        }
        type.ForEachField(value, [&](const Reflect::Field& field, void* member) {
            Walk(*field.type, member, path.empty() ? field.name : path + "." + field.name, events, refs);
        });
        return;
    case Reflect::Kind::Array: {
        const size_t n = type.count(value);
        for (size_t i = 0; i < n; ++i)
            Walk(*type.element, type.at(value, i), fmt::format("{}[{}]", path, i), events, refs);
        return;
    }
    case Reflect::Kind::ObjectRef:
        if (refs)
            (*refs)(type, value);
        return;
    default:
        return;
    }
}

} // namespace

void ForEachInterfaceEvent(Object& owner, const std::function<void(InterfaceEvent&, const std::string&)>& visit)
{
    Walk(owner.Type(), World::FieldOwner(owner), "", &visit, nullptr);
}

void ForEachReference(Object& owner, const std::function<void(const Reflect::TypeInfo&, void*)>& visit)
{
    Walk(owner.Type(), World::FieldOwner(owner), "", nullptr, &visit);
}

void ResolveCall(InterfaceCall& call, const std::string& file, const std::string& path,
                 const std::function<SceneObject*(std::string_view)>& findNode)
{
    using Reflect::LoadError;
    auto* node = dynamic_cast<SceneObject*>(Detail::Resolve(call.target.handle));
    if (!node)
        throw LoadError(file, path + ".target", "an interface call needs a \"target\" node");
    Object* target = node;
    if (!call.component.empty()) {
        const Reflect::TypeInfo* type = Reflect::FindType(call.component);
        if (!type || !type->IsA(Reflect::TypeOf<Component>()))
            throw LoadError(file, path + ".component",
                            fmt::format("'{}' is not a registered component type", call.component));
        target = node->GetComponent(*type);
        if (!target)
            throw LoadError(file, path + ".component", fmt::format("'{}' has no {}", node->name, call.component));
    }
    const Reflect::Operation* op = target->Type().FindOperation(call.operation);
    if (!op)
        throw LoadError(file, path + ".operation",
                        fmt::format("{} has no operation '{}'", target->Type().name, call.operation));
    const std::string& text = call.argument;
    const std::string at = path + ".argument";
    using Arg = Reflect::Operation::Argument;
    switch (op->argument) {
    case Arg::None:
        if (!text.empty())
            throw LoadError(file, at, fmt::format("{} takes no argument", call.operation));
        break;
    case Arg::Bool:
        if (text != "true" && text != "false")
            throw LoadError(file, at, fmt::format("expected true or false, found '{}'", text));
        call.boolArgument = text == "true";
        break;
    case Arg::Int: {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), call.intArgument);
        if (text.empty() || error != std::errc() || end != text.data() + text.size())
            throw LoadError(file, at, fmt::format("expected a whole number, found '{}'", text));
        break;
    }
    case Arg::Float: {
        char* end = nullptr;
        call.floatArgument = std::strtod(text.c_str(), &end);
        if (text.empty() || end != text.c_str() + text.size())
            throw LoadError(file, at, fmt::format("expected a number, found '{}'", text));
        break;
    }
    case Arg::String:
        break;
    case Arg::Object: {
        call.objectArgument = 0;
        if (text.empty())
            break; // a null argument
        const size_t colon = text.find(':');
        const std::string nodePath = text.substr(0, colon);
        SceneObject* argNode = findNode(nodePath);
        if (!argNode)
            throw LoadError(file, at, fmt::format("there is no node '{}' in this file", nodePath));
        const Reflect::TypeInfo* wanted = op->argumentType;
        if (colon != std::string::npos) {
            const Reflect::TypeInfo* named = Reflect::FindType(text.substr(colon + 1));
            if (!named || (wanted && !named->IsA(*wanted)))
                throw LoadError(file, at,
                                fmt::format("'{}' is not a {}", text.substr(colon + 1), wanted ? wanted->name : "?"));
            wanted = named;
        }
        Object* argument = nullptr;
        if (!wanted || wanted == &Reflect::TypeOf<SceneObject>())
            argument = argNode;
        else
            argument = argNode->GetComponent(*wanted);
        if (!argument || (op->argumentType && !argument->Type().IsA(*op->argumentType)))
            throw LoadError(file, at,
                            fmt::format("'{}' has no {}", nodePath, op->argumentType ? op->argumentType->name : "?"));
        call.objectArgument = argument->Handle();
        break;
    }
    }
    call.resolvedTarget = target->Handle();
    call.resolvedOperation = op;
}

} // namespace Loader
} // namespace Platform
