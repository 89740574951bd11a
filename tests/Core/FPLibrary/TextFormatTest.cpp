// The shortcut that tells a zero text form without writing it agrees with the text itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Core/FPLibrary/TextFormat.h"

namespace {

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
