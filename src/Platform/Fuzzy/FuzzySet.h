#pragma once
// Fuzzy sets and the variables that hold them: the building blocks of an inference system. A set is one labelled
// shape over a variable's values (a singleton, a triangle or a trapezoid); a variable is a name, a declared range
// and its labelled sets in the order they were added. Both are plain values, read-only once built, so several
// threads may read them at once.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Fuzzy {

class FuzzySet
{
public:
    enum class Shape : uint8_t
    {
        Singleton, // membership 1 at exactly one value
        Triangle,  // rises from 0 at a to 1 at b, falls to 0 at c
        Trapezoid  // rises from 0 at a to 1 at b, stays 1 to c, falls to 0 at d
    };

    static FuzzySet Singleton(std::string name, float value);
    static FuzzySet Triangle(std::string name, float a, float b, float c);
    static FuzzySet Trapezoid(std::string name, float a, float b, float c, float d);

    const std::string& name() const { return label; }
    Shape shape() const { return form; }
    // The corner points: a singleton's value is a (= b = c = d); a triangle's peak is b (= c).
    float a() const { return points[0]; }
    float b() const { return points[1]; }
    float c() const { return points[2]; }
    float d() const { return points[3]; }

    // Membership of `x`, in [0, 1]. An edge of zero width is a step: its corner points belong to the top.
    float Membership(float x) const;
    // The midpoint of the support, the values of non-zero membership: (a + d) / 2 (a singleton's value).
    float Centre() const { return (points[0] + points[3]) * 0.5f; }

private:
    FuzzySet(std::string name, Shape shape, float a, float b, float c, float d);

    std::string label;
    Shape form = Shape::Singleton;
    float points[4] = {};
};

class Variable
{
public:
    Variable(std::string name, float start, float end) : start(start), end(end), label(std::move(name)) {}

    // Appends a labelled set; returns the variable for chaining.
    Variable& Add(FuzzySet set);

    const std::string& name() const { return label; }
    const std::vector<FuzzySet>& sets() const { return labels; }
    // The set labelled `name`, or null.
    const FuzzySet* Find(std::string_view name) const;
    // The position of the set labelled `name`, or -1.
    int32_t IndexOf(std::string_view name) const;

    float start; // the declared range; values outside it are not clamped
    float end;

private:
    std::string label;
    std::vector<FuzzySet> labels;
};

} // namespace Platform::Fuzzy
