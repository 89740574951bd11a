/*
 * Builds the labelled shapes from four corner points and reads memberships off them; apart from
 * the singleton, one formula serves all shapes.
 */
#include "Platform/Fuzzy/FuzzySet.h"

namespace Platform::Fuzzy {

FuzzySet::FuzzySet(std::string name, Shape shape, float a, float b, float c, float d)
    : label(std::move(name)), form(shape), points{a, b, c, d}
{}

FuzzySet FuzzySet::Singleton(std::string name, float value)
{
    return FuzzySet(std::move(name), Shape::Singleton, value, value, value, value);
}

FuzzySet FuzzySet::Triangle(std::string name, float a, float b, float c)
{
    // The peak fills both b and c: a trapezoid whose top has zero width.
    return FuzzySet(std::move(name), Shape::Triangle, a, b, b, c);
}

FuzzySet FuzzySet::Trapezoid(std::string name, float a, float b, float c, float d)
{
    return FuzzySet(std::move(name), Shape::Trapezoid, a, b, c, d);
}

float FuzzySet::Membership(float x) const
{
    const float a = points[0], b = points[1], c = points[2], d = points[3];
    if (form == Shape::Singleton)
        return x == a ? 1.0f : 0.0f;
    // Tested before the slopes, so a step edge (a == b) yields 1 and never divides by zero.
    // Corners 0, 2, 4, 8 give 0.5 at x = 1 and at x = 6.
    if (x >= b && x <= c)
        return 1.0f;
    if (x > a && x < b)
        return (x - a) / (b - a);
    if (x > c && x < d)
        return (d - x) / (d - c);
    return 0.0f;
}

Variable& Variable::Add(FuzzySet set)
{
    labels.push_back(std::move(set));
    return *this;
}

const FuzzySet* Variable::Find(std::string_view name) const
{
    const int32_t index = IndexOf(name);
    return index < 0 ? nullptr : &labels[size_t(index)];
}

int32_t Variable::IndexOf(std::string_view name) const
{
    // With duplicate labels the first one added is found.
    for (size_t i = 0; i < labels.size(); ++i)
        if (labels[i].name() == name)
            return int32_t(i);
    return -1;
}

} // namespace Platform::Fuzzy
