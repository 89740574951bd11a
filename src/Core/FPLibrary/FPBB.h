#pragma once
// FPBB: an axis-aligned 3D box given by its two extreme corners (not used by the fight itself).
#include "Core/FPLibrary/FPVector.h"

namespace FPLibrary {

struct FPBB
{
    FPVector Min, Max;

    template <class F>
    static void Describe(F& f)
    {
        f("Min", &FPBB::Min)("Max", &FPBB::Max);
    }

    constexpr FPBB() = default;
    constexpr FPBB(const FPVector& min, const FPVector& max) : Min(min), Max(max) {}

    constexpr Fix64 Width() const { return Max.x - Min.x; }
    constexpr Fix64 Height() const { return Max.y - Min.y; }
    constexpr Fix64 Depth() const { return Max.z - Min.z; }
    constexpr FPVector Size() const { return Max - Min; }
    // (Min + Max) * 0.5.
    constexpr FPVector Center() const { return (Min + Max) * Fix64::Half; }

    friend constexpr bool operator==(const FPBB& a, const FPBB& b) = default;
};

} // namespace FPLibrary
