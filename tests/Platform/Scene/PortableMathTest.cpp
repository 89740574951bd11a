/*
 * Compares the float functions of PortableMath with references: the C library for sine, cosine and
 * the arc functions, glm for rotations. Scalar results may lie at most one representable float
 * from the reference, so the tolerance shrinks and grows with the value. Signed zeros and NaN get
 * checks of their own, because the distance counts both zeros as equal and means nothing for NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/PortableMath.h"

namespace PM = Platform::PortableMath;

namespace {

// Floats between a and b, counted on the number line; 0 for the same float.
int64_t FloatsApart(float a, float b)
{
    // Maps a float to an integer that rises with its value: positive floats keep their bits,
    // negative ones count down from zero. 1.0f is 0x3f800000 and the next float 0x3f800001, so
    // they are 1 apart; both zeros map to 0.
    auto ordered = [](float f) {
        int32_t bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        // Values of opposite sign can lie further apart than 32 bits can hold, so the subtraction
        // is done in 64.
        return bits < 0 ? -int64_t(bits & 0x7fffffff) : int64_t(bits);
    };
    return std::abs(ordered(a) - ordered(b));
}

// The C library's double result rounded to a float: within a float's last bit of the true value.
template <typename F>
void ExpectNearTheCLibrary(const char* name, float (*ours)(float), F reference, const std::vector<float>& inputs)
{
    // Only the worst input is kept, so a sweep of many thousand values gives one message instead
    // of a flood.
    int64_t worst = 0;
    float worstAt = 0;
    for (float x : inputs) {
        const auto expected = static_cast<float>(reference(static_cast<double>(x)));
        const int64_t apart = FloatsApart(ours(x), expected);
        if (apart > worst) {
            worst = apart;
            worstAt = x;
        }
    }
    EXPECT_LE(worst, 1) << name << "(" << worstAt << ") is " << worst << " floats away from the C library's";
}

// Both ends are included, which makes steps + 1 values. The step count must be above zero, since
// it is the divisor.
std::vector<float> Sweep(float from, float to, int steps)
{
    std::vector<float> values;
    for (int i = 0; i <= steps; ++i)
        values.push_back(from + (to - from) * float(i) / float(steps));
    return values;
}

} // namespace

TEST(PortableMath, SineAndCosineMatchTheCLibraryWithinAFloatsLastBit)
{
    std::vector<float> angles = Sweep(-40.0f, 40.0f, 200000);
    // Adds tiny angles, angles near multiples of a quarter turn, where sine or cosine almost
    // vanishes and a small absolute error spans many floats, and angles many turns out.
    for (float small : {1e-30f, 1e-8f, 3e-4f, 0.5f, 0.7853982f, 1.5707964f, 3.1415927f, 4.712389f, 6.2831855f, 100.0f,
                        1000.0f, 12345.678f})
        for (float sign : {1.0f, -1.0f})
            angles.push_back(sign * small);
    ExpectNearTheCLibrary(
        "Sin", PM::Sin, [](double x) { return std::sin(x); }, angles);
    ExpectNearTheCLibrary(
        "Cos", PM::Cos, [](double x) { return std::cos(x); }, angles);
    // An equality check would accept +0 for -0, so the sign bit is read.
    EXPECT_TRUE(std::signbit(PM::Sin(-0.0f)));
    EXPECT_EQ(PM::Cos(0.0f), 1.0f);
    EXPECT_TRUE(std::isnan(PM::Sin(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(PM::Cos(std::numeric_limits<float>::quiet_NaN())));
}

TEST(PortableMath, ArcSineAndArcCosineMatchTheCLibraryAndRefuseWhatIsNoCosine)
{
    std::vector<float> values = Sweep(-1.0f, 1.0f, 200000);
    // 0.99999994f is the float just below 1, where both arc functions are steepest.
    for (float edge : {0.99999994f, -0.99999994f, 1e-7f, -1e-7f, 0.0f})
        values.push_back(edge);
    ExpectNearTheCLibrary(
        "Asin", PM::Asin, [](double x) { return std::asin(x); }, values);
    ExpectNearTheCLibrary(
        "Acos", PM::Acos, [](double x) { return std::acos(x); }, values);
    EXPECT_EQ(PM::Acos(1.0f), 0.0f);
    EXPECT_EQ(PM::Acos(-1.0f), 3.1415927f);
    EXPECT_TRUE(std::signbit(PM::Asin(-0.0f)));
    // 1.0000001f is the next float above 1. Even so slight an excess must give NaN instead of
    // being clamped.
    EXPECT_TRUE(std::isnan(PM::Asin(1.0000001f)));
    EXPECT_TRUE(std::isnan(PM::Acos(-2.0f)));
}

TEST(PortableMath, ArcTangentMatchesTheCLibraryInEveryQuadrantAndOnTheAxes)
{
    const std::vector<float> coordinates = {-1e6f, -37.5f, -3.0f, -1.0f, -0.7f, -0.1f, -1e-6f, -0.0f,
                                            0.0f,  1e-6f,  0.1f,  0.7f,  1.0f,  3.0f,  37.5f,  1e6f};
    const float infinity = std::numeric_limits<float>::infinity();
    std::vector<std::pair<float, float>> points;
    // Pairs each coordinate with each other one and with itself, 256 points in all, including the
    // four combinations of signed zeros.
    for (float y : coordinates)
        for (float x : coordinates)
            points.emplace_back(y, x);
    for (float a : Sweep(-3.1415f, 3.1415f, 20000))
        points.emplace_back(std::sin(a) * 5.0f, std::cos(a) * 5.0f);
    for (float y : {-infinity, -2.0f, 0.0f, 2.0f, infinity})
        for (float x : {-infinity, infinity})
            points.emplace_back(y, x);
    for (auto [y, x] : points) {
        const auto expected = static_cast<float>(std::atan2(double(y), double(x)));
        const float ours = PM::Atan2(y, x);
        EXPECT_LE(FloatsApart(ours, expected), 1) << "Atan2(" << y << ", " << x << ") = " << ours;
        // The sign matters where the result is zero: atan2(-0, 1) is -0, which the distance alone
        // would not tell from +0.
        EXPECT_EQ(std::signbit(ours), std::signbit(expected)) << "Atan2(" << y << ", " << x << ")";
    }
    EXPECT_TRUE(std::isnan(PM::Atan2(std::numeric_limits<float>::quiet_NaN(), 1.0f)));
}

TEST(PortableMath, RotationsTurnAsTheFloatLibrarysDo)
{
    const glm::vec3 axis = glm::normalize(glm::vec3(1, -2, 0.5f));
    for (float angle : {0.0f, 0.3f, -1.2f, 3.1415927f, 5.0f}) {
        const glm::quat ours = PM::AngleAxis(angle, axis);
        const glm::quat theirs = glm::angleAxis(angle, axis);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(ours, theirs)), 1.0f, 1e-6f) << angle;
    }

    const glm::quat a = glm::angleAxis(0.2f, glm::vec3(0, 1, 0));
    const glm::quat b = glm::angleAxis(2.9f, axis);
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) {
        const glm::quat theirs = glm::slerp(a, b, t);
        EXPECT_NEAR(glm::dot(PM::Slerp(a, b, t), theirs), 1.0f, 1e-6f) << "t " << t;
        // The dot product of a and b is slightly positive, about 0.03, so a to b is already the
        // shorter way. Given -b, Slerp has to flip the sign and arrive at the same quaternions.
        EXPECT_NEAR(glm::dot(PM::Slerp(a, -b, t), theirs), 1.0f, 1e-6f) << "the shorter way round, t " << t;
    }
    // Nearly equal rotations are blended linearly, without dividing by the sine of a vanishing angle.
    const glm::quat near = glm::normalize(a + glm::quat(0, 1e-8f, 0, 0));
    // The inputs differ by about 1e-8 in one component, so the angle between them comes out at
    // about 0, and the usual formula would divide zero by zero.
    const glm::quat halfway = PM::Slerp(a, near, 0.5f);
    EXPECT_FALSE(std::isnan(halfway.w));
    EXPECT_NEAR(glm::dot(halfway, a), 1.0f, 1e-6f);
}
