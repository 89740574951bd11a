// One-decimal texts of vectors and rotations, and the shortcut that tells a zero text without writing it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/FPLibrary/TextFormat.h"

namespace {

TEST(TextFormat, OneDecimalRoundsTheExactValueHalfAwayFromZero)
{
    const struct
    {
        float value;
        const char* text;
    } cases[] = {
        // Exact halves go away from zero; a rounded tenth carries into the whole number.
        {0.0f, "0.0"},   {1.5f, "1.5"},       {0.25f, "0.3"},     {-0.25f, "-0.3"}, {0.96f, "1.0"},
        {9.96f, "10.0"}, {-99.97f, "-100.0"}, {199.99f, "200.0"}, {-0.01f, "-0.0"}, {1e10f, "10000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FPLibrary::Detail::FormatOneDecimal(c.value), c.text) << c.value;
    EXPECT_EQ(FPLibrary::Detail::TupleOneDecimal({0.96f, -2.0f, 3.04f}), "(1.0, -2.0, 3.0)");
}

TEST(TextFormat, FormatsAsZeroAgreesWithTheWrittenTextAtEveryEdge)
{
    const float below = std::nextafter(0.05f, 0.0f);
    for (const float value : {0.0f, -0.0f, 1e-30f, -1e-30f, 0.01f, -0.01f, 0.04f, 0.0499f, below, 0.05f, 0.06f, 0.95f,
                              1.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()})
        EXPECT_EQ(FPLibrary::Detail::FormatsAsZero(value), FPLibrary::Detail::FormatOneDecimal(value) == "0.0")
            << value << " reads " << FPLibrary::Detail::FormatOneDecimal(value);
}

} // namespace
