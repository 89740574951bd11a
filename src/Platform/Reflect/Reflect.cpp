/*
 * Turns enumeration source text into named values, searches type tables by name or value, and
 * keeps a process-wide map from type name to table. Searches and walks over a record follow the
 * chain of base tables, converting the owner pointer at each step so that it suits the table in
 * hand. A type can be found by name only after it has been registered.
 */
#include "Platform/Reflect/Reflect.h"

#include <cxxabi.h>

#include <charconv>
#include <map>
#include <stdexcept>

namespace Reflect {

namespace Detail {

std::recursive_mutex& TableMutex()
{
    // Allocated once and never freed, so it stays usable while other static objects are being
    // destroyed at exit.
    static std::recursive_mutex& mutex = *new std::recursive_mutex();
    return mutex;
}

std::string DemangledName(const std::type_info& type)
{
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? text.get() : type.name();
    // The unqualified name is the one files use; namespaces never need to tell two described types apart.
    const size_t angle = name.find('<');
    // Searching back from the first '<' keeps qualifiers inside template arguments out of it:
    // "A::B<C::D>" gives "B<C::D>", not "D>".
    const size_t colon = name.rfind("::", angle);
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// The result points into the type's own member table, so it is valid only as long as that entry
// is.
const char* EnumNameOf(const TypeInfo& type, int64_t value)
{
    const EnumMember* member = type.FindMember(value);
    return member ? member->name.c_str() : "";
}

} // namespace Detail

namespace {

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

int64_t ParseValue(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    int base = 10;
    // from_chars accepts no 0x prefix, so it is cut off here: "0x1F" is read as 1F in base 16,
    // giving 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Checking the end as well refuses text that merely starts with a number, such as "1 << 3".
    if (error != std::errc() || end != text.data() + text.size())
        throw std::logic_error("enumeration value is not a plain number: " + std::string(text));
    return negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
}

std::map<std::string, const TypeInfo*, std::less<>>& Registry()
{
    static auto& registry = *new std::map<std::string, const TypeInfo*, std::less<>>();
    return registry;
}

} // namespace

std::vector<EnumMember> ParseEnumText(std::string_view text)
{
    std::vector<EnumMember> members;
    int64_t next = 0;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view item = Trim(text.substr(0, comma));
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // A trailing comma leaves an empty item, which must not use up a value.
        if (item.empty())
            continue;
        const size_t equals = item.find('=');
        EnumMember member;
        member.name = std::string(Trim(item.substr(0, equals)));
        // "A, B = 4, C" gives 0, 4 and 5.
        member.value = equals == std::string_view::npos ? next : ParseValue(item.substr(equals + 1));
        next = member.value + 1;
        members.push_back(std::move(member));
    }
    return members;
}

// Own fields come first, so they hide a base's field of the same name. The owner is moved even
// when the search fails; use it only with a non-null result.
const Field* TypeInfo::FindField(std::string_view fieldName, void** owner) const
{
    for (const Field& field : fields)
        if (field.name == fieldName)
            return &field;
    if (base) {
        if (owner && *owner)
            *owner = toBase(*owner);
        return base->FindField(fieldName, owner);
    }
    return nullptr;
}

const Operation* TypeInfo::FindOperation(std::string_view operationName, void** owner) const
{
    for (const Operation& operation : operations)
        if (operation.name == operationName)
            return &operation;
    if (base) {
        if (owner && *owner)
            *owner = toBase(*owner);
        return base->FindOperation(operationName, owner);
    }
    return nullptr;
}

const EnumMember* TypeInfo::FindMember(std::string_view memberName) const
{
    for (const EnumMember& member : members)
        if (member.name == memberName)
            return &member;
    return nullptr;
}

// When several members share a value, the first declared wins.
const EnumMember* TypeInfo::FindMember(int64_t value) const
{
    for (const EnumMember& member : members)
        if (member.value == value)
            return &member;
    return nullptr;
}

// Compares table addresses, not names, so each type must have a single table.
bool TypeInfo::IsA(const TypeInfo& other) const
{
    for (const TypeInfo* type = this; type; type = type->base)
        if (type == &other)
            return true;
    return false;
}

void TypeInfo::ForEachField(void* owner, const std::function<void(const Field&, void* member)>& visit) const
{
    if (base)
        base->ForEachField(toBase(owner), visit);
    for (const Field& field : fields)
        visit(field, field.In(owner));
}

// Keeps the pointer, not a copy, so the table must outlive its entry; a later type of the same
// name replaces the earlier one.
void Register(const TypeInfo& type)
{
    Registry()[type.name] = &type;
}

const TypeInfo* FindType(std::string_view name)
{
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

} // namespace Reflect
