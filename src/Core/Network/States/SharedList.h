#pragma once
// The list type of the stored game state: a copy of a record shares its lists with the record it was copied from,
// so storing a state, looking it up in the frame history or keeping it on a replay track never copies its
// contents. Every capture builds fresh lists, and nothing changes a list after the capture that built it.
//
// A list with no entries holds no storage: every capture makes dozens of them (one per flag list of a move), and
// most are empty. Field tables see a SharedList as an array.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

template <class T>
class SharedList
{
    // std::vector<bool> holds no bools that could be referenced: a bool is kept in a box of one byte.
    struct BoolBox
    {
        bool value = false;
    };
    using Slot = std::conditional_t<std::is_same_v<T, bool>, BoolBox, T>;
    static_assert(sizeof(Slot) == sizeof(T));

public:
    SharedList() = default;

    // A new list of `count` default values.
    static SharedList Fresh(size_t count = 0)
    {
        SharedList list;
        if (count > 0)
            list.items = std::make_shared<std::vector<Slot>>(count);
        return list;
    }
    template <class Range>
    static SharedList Of(const Range& values)
    {
        SharedList list;
        if (values.size() == 0)
            return list;
        list.reserve(values.size());
        for (const auto& v : values)
            list.push_back(v);
        return list;
    }

    size_t size() const { return items ? items->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](size_t i) const { return begin()[i]; }
    T& operator[](size_t i) { return begin()[i]; }
    const T* begin() const { return items ? reinterpret_cast<const T*>(items->data()) : nullptr; }
    const T* end() const { return begin() + size(); }
    T* begin() { return items ? reinterpret_cast<T*>(items->data()) : nullptr; }
    T* end() { return begin() + size(); }
    // Filling during a capture; makes the list present.
    void push_back(T value) { Own().push_back(Slot{std::move(value)}); }
    void reserve(size_t n) { Own().reserve(n); }
    void resize(size_t n) { Own().resize(n); }
    // The list itself, shared with every copy: the same object for a record and its copies.
    const void* get() const { return items.get(); }

private:
    std::vector<Slot>& Own()
    {
        if (!items)
            items = std::make_shared<std::vector<Slot>>();
        return *items;
    }
    std::shared_ptr<std::vector<Slot>> items;
};

} // namespace Ovak3D

namespace Reflect::Detail {
// A shared list walks like a std::vector: count, element access and resizing.
template <class E>
struct IsVector<Ovak3D::SharedList<E>> : std::true_type
{
    using Element = E;
};
} // namespace Reflect::Detail
