// Vectors, quaternions, matrices, transforms, rectangles and boxes: the fight's uses with exact raw results and the
// kept quirks (zero vectors normalise to zero, ClampMagnitude scales up, Slerp of close rotations is zero).
#include <gtest/gtest.h>

#include "Core/FPLibrary/FPBB.h"
#include "Core/FPLibrary/FPOBB.h"
#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPRect.h"
#include "Core/FPLibrary/FPTransform.h"
#include "Core/FPLibrary/FPVector2.h"

using namespace FPLibrary;

namespace {

Fix64 R(int64_t raw)
{
    return Fix64::FromRaw(raw);
}

// Takes raw steps where the FPVector constructor takes whole numbers: V(1, 0, 0) is 2^-32 long,
// FPVector(1, 0, 0) is 1 long. Exact expected results are written with V, simple ones with the
// constructor.
FPVector V(int64_t x, int64_t y, int64_t z)
{
    return {R(x), R(y), R(z)};
}

FPQuaternion Q(int64_t x, int64_t y, int64_t z, int64_t w)
{
    return {R(x), R(y), R(z), R(w)};
}

// Within `steps` raw steps on every component.
::testing::AssertionResult Near(const FPVector& a, const FPVector& b, int64_t steps)
{
    // The difference is judged on each axis by itself, not by its length. A limit of 8 steps is
    // about 2e-9, and 1 << 12 is about 1e-6.
    const FPVector d = FPVector::Abs(a - b);
    if (d.x.RawValue() <= steps && d.y.RawValue() <= steps && d.z.RawValue() <= steps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

// The raw value of 1, for writing exact fractions: One / 4 is 0.25 and 5 * One / 2 is 2.5.
// Multiplying before dividing keeps the fraction.
constexpr int64_t One = Fix64::ONE;

} // namespace

TEST(FPVectorOps, ArithmeticAndProducts)
{
    const FPVector a(1, 2, 3), b(4, -5, 6);
    EXPECT_EQ(a + b, FPVector(5, -3, 9));
    EXPECT_EQ(a - b, FPVector(-3, 7, -3));
    EXPECT_EQ(-a, FPVector(-1, -2, -3));
    // INT64_MIN has no positive counterpart in 64 bits, so negation gives MaxValue instead of
    // wrapping back to a negative number.
    EXPECT_EQ(-V(INT64_MIN, 0, 0), FPVector(Fix64::MaxValue, Fix64::Zero, Fix64::Zero));
    EXPECT_EQ(a * Fix64(2), FPVector(2, 4, 6));
    EXPECT_EQ(Fix64(2) * a, FPVector(2, 4, 6));
    // Division by zero gives -1 whatever the numerator: 1, 2 and 3 all end up as -1 here.
    EXPECT_EQ(a / Fix64::Zero, FPVector(-1, -1, -1)); // the division rule, no failure
    EXPECT_EQ(a * b, Fix64(12));                      // dot
    EXPECT_EQ(FPVector::Dot(a, b), Fix64(12));
    // Worked out: 2 * 6 - 3 * -5 = 27, 3 * 4 - 1 * 6 = 6 and 1 * -5 - 2 * 4 = -13. The next check
    // fixes the axis convention, right x up = forward.
    EXPECT_EQ(a % b, FPVector(27, 6, -13)); // cross
    EXPECT_EQ(FPVector::Cross(FPVector::right, FPVector::up), FPVector::forward);
    EXPECT_EQ(FPVector::Scale(a, b), FPVector(4, -10, 18));
    EXPECT_EQ(FPVector::Min(a, b), FPVector(1, -5, 3));
    EXPECT_EQ(FPVector::Max(a, b), FPVector(4, 2, 6));
    // With t = 2 the result runs past b by the full difference: x is 1 + 2 * 3 = 7 and y is 2 + 2
    // * -7 = -12.
    EXPECT_EQ(FPVector::Lerp(a, b, Fix64(2)), FPVector(7, -12, 9)); // t not clamped
    EXPECT_EQ(FPVector::Abs(b), FPVector(4, 5, 6));
    // The hash is a plain exclusive or of the component hashes, so vectors with the same
    // components in another order share a hash.
    EXPECT_EQ(a.GetHashCode(), Fix64(1).GetHashCode() ^ Fix64(2).GetHashCode() ^ Fix64(3).GetHashCode());
    EXPECT_EQ(FPVector(-1, 2, 0).ToString(), "(-1.0, 2.0, 0.0)");
    // Text has one decimal, and halves round away from zero: 0.25 prints as 0.3 and -0.25 as -0.3.
    EXPECT_EQ(V(One / 4, -One / 4, 3 * One / 2).ToString(), "(0.3, -0.3, 1.5)");
}

TEST(FPVectorOps, StaticValues)
{
    EXPECT_EQ(FPVector::zero, FPVector(0, 0, 0));
    EXPECT_EQ(FPVector::one, FPVector(1, 1, 1));
    EXPECT_EQ(FPVector::left, FPVector(-1, 0, 0));
    EXPECT_EQ(FPVector::right, FPVector(1, 0, 0));
    EXPECT_EQ(FPVector::up, FPVector(0, 1, 0));
    EXPECT_EQ(FPVector::down, FPVector(0, -1, 0));
    EXPECT_EQ(FPVector::back, FPVector(0, 0, -1));
    EXPECT_EQ(FPVector::forward, FPVector(0, 0, 1));
    // The constructor with a single Fix64 fills all three components.
    EXPECT_EQ(FPVector::MinValue, FPVector(Fix64::MinValue));
    EXPECT_EQ(FPVector::MaxValue, FPVector(Fix64::MaxValue));
    EXPECT_EQ(FPVector::Arbitrary, FPVector::one);
    EXPECT_EQ(FPVector::InternalZero, FPVector::zero);
    // 0x418937 is 4294967 steps, about 0.001.
    EXPECT_EQ(FPVector::ZeroEpsilonSq.RawValue(), 0x418937);
}

TEST(FPVectorOps, LengthAndDirection)
{
    EXPECT_EQ(FPVector(3, 4, 0).magnitude(), Fix64(5));
    EXPECT_EQ(FPVector(3, 4, 0).sqrMagnitude(), Fix64(25));
    EXPECT_EQ(FPVector::Distance(FPVector(1, 1, 1), FPVector(4, 5, 1)), Fix64(5));
    // The raw values are 3 and 4 times 0x33333333, which is 1 / 5 rounded down. Dividing each
    // component by 5 would round 0.6 up to 0x9999999A, so changing the order of operations changes
    // the result.
    EXPECT_EQ(FPVector(3, 4, 0).normalized(), V(0x99999999, 0xCCCCCCCC, 0));
    EXPECT_EQ(FPVector::zero.normalized(), FPVector::zero);
    FPVector inPlace(0, 0, 0);
    inPlace.Normalize();
    EXPECT_EQ(inPlace, FPVector::zero);
    // Scaled up, not left alone, when shorter than the limit.
    EXPECT_EQ(FPVector::ClampMagnitude(FPVector(1, 0, 0), Fix64(10)), FPVector(10, 0, 0));
    EXPECT_EQ(FPVector::ClampMagnitude(FPVector(0, 4, 0), Fix64(10)), FPVector(0, 10, 0));
    // 1 / 30 rounds up to 143165577 steps. Times 30 that is One + 14, and times the limit of 10 it
    // is 10 * One + 140, the extra 0x8C.
    EXPECT_EQ(FPVector::ClampMagnitude(FPVector(0, 30, 0), Fix64(10)), V(0, 10 * One + 0x8C, 0)); // 1 / 30 rounds up
    EXPECT_TRUE(FPVector::zero.IsZero());
    EXPECT_FALSE(FPVector(0, 1, 0).IsZero());
    EXPECT_TRUE(V(0, 1, 0).IsZero()); // one step squared is below one step
    // 0x10000 is 2^-16, whose square is a single step, far below ZeroEpsilonSq. The next vector
    // has 0.1 on two axes and a squared length of 0.02, well above it.
    EXPECT_TRUE(V(0x10000, 0, 0).IsNearlyZero());
    EXPECT_FALSE(V(0x1999999A, 0x1999999A, 0).IsNearlyZero());
    EXPECT_NEAR(FPVector::Angle(FPVector::forward, FPVector::right).AsDouble(), 90.0, 1e-3);
}

// The rows cover no distance at all, a step shorter than the distance, one that would overshoot
// and one that matches it exactly; the target is the furthest a step can reach.
TEST(FPVectorOps, MoveTowards)
{
    const struct
    {
        FPVector current, target;
        int maxDelta;
        // In the last row the distance is 10, so the direction is (0, -0.8, 0.6). -0.8 rounds to
        // -3435973837 steps and 0.6 to 2576980378; times 5 these are -4 * One - 1 and 3 * One + 2.
        FPVector expected;
    } cases[] = {
        {FPVector::zero, FPVector::zero, 1, FPVector::zero},
        {FPVector::zero, FPVector(10, 0, 0), 3, FPVector(3, 0, 0)},
        {FPVector::zero, FPVector(10, 0, 0), 12, FPVector(10, 0, 0)},
        {FPVector(1, 1, 1), FPVector(1, 1, 11), 10, FPVector(1, 1, 11)},             // exactly the distance: the target
        {FPVector(0, 0, 0), FPVector(0, -8, 6), 5, V(0, -4 * One - 1, 3 * One + 2)}, // (diff / d) is rounded first
    };
    for (const auto& c : cases)
        EXPECT_EQ(FPVector::MoveTowards(c.current, c.target, Fix64(c.maxDelta)), c.expected) << c.target.ToString();
}

TEST(FPVectorOps, SlerpTransformAndConversions)
{
    EXPECT_EQ(FPVector::Slerp(FPVector::forward, FPVector::right, Fix64::Half), V(0xB504F333, 0, 0xB504F333));
    // The nine values fill the matrix row by row, which makes the convention below visible.
    // Transform treats the vector as a row: x is M11 - M31 = 1 - 7 = -6. TransposedTransform uses
    // the rows instead: x is M11 - M13 = 1 - 3 = -2.
    const FPMatrix m(Fix64(1), Fix64(2), Fix64(3), Fix64(4), Fix64(5), Fix64(6), Fix64(7), Fix64(8), Fix64(9));
    EXPECT_EQ(FPVector::Transform(FPVector(1, 0, -1), m), FPVector(-6, -6, -6));
    EXPECT_EQ(FPVector::TransposedTransform(FPVector(1, 0, -1), m), FPVector(-2, -2, -2));
    // The unit y vector picks out the second row.
    EXPECT_EQ(FPVector::TransformNormal(FPVector(0, 1, 0), m), FPVector(4, 5, 6));
    // The floats are sums of powers of two, so they convert in both directions without rounding
    // and can be compared exactly.
    EXPECT_EQ(FPVector::ToFPVector(glm::vec3(1.5f, -2.0f, 0.25f)), V(3 * One / 2, -2 * One, One / 4));
    EXPECT_EQ(V(3 * One / 2, -2 * One, One / 4).ToVector(), glm::vec3(1.5f, -2.0f, 0.25f));
    EXPECT_EQ(FPVector(1, 2, 3).ToVector2(), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(FPVector(1, 2, 3).ToFPVector2(), FPVector2(1, 2));
    FPVector a(1, 2, 3), b(4, 5, 6);
    FPVector::Swap(a, b);
    EXPECT_EQ(a, FPVector(4, 5, 6));
    a.Set(Fix64(7), Fix64(8), Fix64(9));
    EXPECT_EQ(a, FPVector(7, 8, 9));
    a.MakeZero();
    EXPECT_EQ(a, FPVector::zero);
}

TEST(FPVector2Ops, TwoDimensionalCounterparts)
{
    const FPVector2 a(3, 4), b(-1, 2);
    EXPECT_EQ(a + b, FPVector2(2, 6));
    EXPECT_EQ(a - b, FPVector2(4, 2));
    EXPECT_EQ(-a, FPVector2(-3, -4));
    // The product of two FPVector2 is taken per component, unlike FPVector, where a * b is the dot
    // product.
    EXPECT_EQ(a * b, FPVector2(-3, 8));
    EXPECT_EQ(FPVector2::Dot(a, b), Fix64(5));
    EXPECT_EQ(a.magnitude(), Fix64(5));
    EXPECT_EQ(FPVector2::DistanceSquared(a, b), Fix64(20));
    EXPECT_EQ(a.normalized(), FPVector2(R(0x99999999), R(0xCCCCCCCC)));
    EXPECT_EQ(FPVector2::zero().normalized(), FPVector2::zero());
    EXPECT_EQ(FPVector2::ClampMagnitude(FPVector2(1, 0), Fix64(10)), FPVector2(10, 0));
    // The limits for x are reversed on purpose, minimum 3 and maximum 1. The result 3 shows that
    // the minimum wins: 5 is lowered to 1, then raised to 3.
    EXPECT_EQ(FPVector2::Clamp(FPVector2(5, -5), FPVector2(3, 0), FPVector2(1, 2)), FPVector2(3, 0));
    // Here Lerp limits t to 1, unlike FPVector::Lerp; LerpUnclamped runs on, with x = 3 + 2 * -4 =
    // -5 and y = 4 + 2 * -2 = 0.
    EXPECT_EQ(FPVector2::Lerp(a, b, Fix64(2)), b); // clamped
    EXPECT_EQ(FPVector2::LerpUnclamped(a, b, Fix64(2)), FPVector2(-5, 0));
    // v - 2 * dot(v, n) * n with a dot product of -1 gives (1, -1) + (0, 2) = (1, 1).
    EXPECT_EQ(FPVector2::Reflect(FPVector2(1, -1), FPVector2(0, 1)), FPVector2(1, 1));
    EXPECT_EQ(FPVector2::SmoothStep(FPVector2(0, 0), FPVector2(10, 20), Fix64::Half), FPVector2(5, 10));
    // The point is v1 + 0.5 * (v2 - v1) + 0.5 * (v3 - v1), which is (1, 0) + (0, 1).
    EXPECT_EQ(FPVector2::Barycentric(FPVector2(0, 0), FPVector2(2, 0), FPVector2(0, 2), Fix64::Half, Fix64::Half),
              FPVector2(1, 1));
    EXPECT_NEAR(FPVector2::Angle(FPVector2(1, 0), FPVector2(0, 1)).AsDouble(), 90.0, 1e-3);
    EXPECT_EQ(a.ToFPVector(), FPVector(3, 4, 0));
    EXPECT_EQ(FPVector2::up(), FPVector2(0, 1));
    EXPECT_EQ(FPVector2::left(), FPVector2(-1, 0));
    EXPECT_EQ(FPVector2(R(One / 2), R(-One)).ToString(), "(0.5, -1.0)");
}

TEST(FPQuaternionOps, EulerAndAngleAxis)
{
    EXPECT_EQ(FPQuaternion::Euler(Fix64(0), Fix64(0), Fix64(0)), FPQuaternion::identity);
    // Half of 90 degrees in radians. Euler takes degrees, and a quaternion holds the sine and
    // cosine of the half angle. The multiplications keep this order because the comparison is
    // exact and another order could round differently.
    const Fix64 h = (Fix64(90) * Fix64::Deg2Rad) * Fix64::Half;
    EXPECT_EQ(FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0)),
              FPQuaternion(Fix64::Zero, Fix64::Sin(h), Fix64::Zero, Fix64::Cos(h)));
    EXPECT_EQ(FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0)), Q(0, 0xB504F333, 0, 0xB504F333));
    EXPECT_EQ(FPQuaternion::Euler(FPVector(30, 45, 60)), Q(0x6453D015, 0x335844A3, 0x5C44D217, 0xD286494A));
    // The axis is scaled by Deg2Rad before it is normalised, which rounds it slightly off the unit length.
    EXPECT_EQ(FPQuaternion::AngleAxis(Fix64(90), FPVector::up), Q(0, 0xB504F727, 0, 0xB504F333));
    // The two equal axis parts are about 0.7071 each, and times sin 45 that gives 0.5; the extra
    // 0x2C0 steps are rounding.
    EXPECT_EQ(FPQuaternion::AngleAxis(Fix64(90), FPVector(1, 1, 0)), Q(0x800002C0, 0x800002C0, 0, 0xB504F333));
}

TEST(FPQuaternionOps, RotationOfVectorsAndProducts)
{
    const FPQuaternion yaw90 = FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0));
    EXPECT_EQ(yaw90 * FPVector::forward, V(0xFFFFFFFD, 0, 3)); // forward turns to the right
    EXPECT_EQ(FPQuaternion::identity * FPVector(1, 2, 3), FPVector(1, 2, 3));
    const FPQuaternion twice = yaw90 * yaw90;
    // Two quarter turns make a half turn. The rounding of both products adds up, so a few steps
    // are allowed instead of an exact match.
    EXPECT_TRUE(Near(twice * FPVector::forward, FPVector::back, 16));
    EXPECT_EQ(FPQuaternion::identity * yaw90, yaw90);
    EXPECT_EQ(FPQuaternion::Conjugate(yaw90), FPQuaternion(-yaw90.x, -yaw90.y, -yaw90.z, yaw90.w));
    // The inverse undoes the rotation, but two rounded rotations of a longer vector need the wider
    // limit of 4096 steps, about 1e-6.
    EXPECT_TRUE(Near(FPQuaternion::Inverse(yaw90) * (yaw90 * FPVector(1, 2, 3)), FPVector(1, 2, 3), 1 << 12));
    EXPECT_EQ(FPQuaternion::Dot(FPQuaternion::identity, yaw90), yaw90.w);
    FPQuaternion q(Fix64(1), Fix64(1), Fix64(1), Fix64(1));
    // The length of (1, 1, 1, 1) is 2, so each component becomes exactly 0.5.
    q.Normalize();
    EXPECT_EQ(q, FPQuaternion(Fix64::Half, Fix64::Half, Fix64::Half, Fix64::Half));
    EXPECT_EQ(q.ToString(), "(0.5, 0.5, 0.5, 0.5)");
    const glm::quat f = q.ToQuaternion();
    EXPECT_EQ(f.x, 0.5f);
    EXPECT_EQ(f.w, 0.5f);
    // glm::quat takes w first, while FPQuaternion takes x, y, z, w. The input is not of unit
    // length, and the conversion leaves it so.
    EXPECT_EQ(FPQuaternion::ToFPQuaternion(glm::quat(1.0f, 0.0f, 0.5f, 0.0f)), Q(0, One / 2, 0, One));
}

TEST(FPQuaternionOps, Slerp)
{
    const FPQuaternion yaw90 = FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0));
    // Half of a 90 degree yaw is 45 degrees, so y and w lie near sin 22.5 (0x61F78A9A) and cos
    // 22.5 (0xEC835E79). The small differences are part of the pinned result.
    EXPECT_EQ(FPQuaternion::Slerp(FPQuaternion::identity, yaw90, Fix64::Half), Q(0, 0x61F74F78, 0, 0xEC82CFB8));
    // t is clamped: 2 gives what 1 gives.
    EXPECT_EQ(FPQuaternion::Slerp(FPQuaternion::identity, yaw90, Fix64(2)),
              FPQuaternion::Slerp(FPQuaternion::identity, yaw90, Fix64::One));
    // A rotation with itself (and any within the last table step of Acos) gives the zero quaternion, kept on
    // purpose: the turning step of the characters keeps its rotation when it sees it.
    const FPQuaternion zero(Fix64::Zero, Fix64::Zero, Fix64::Zero, Fix64::Zero);
    for (const Fix64 t : {Fix64::Zero, Fix64::Half, Fix64::One, Fix64(2)}) {
        EXPECT_EQ(FPQuaternion::Slerp(FPQuaternion::identity, FPQuaternion::identity, t), zero);
        EXPECT_EQ(FPQuaternion::Slerp(yaw90, yaw90, t), zero);
    }
    // A yaw of a quarter degree. The dot product with identity is cos(0.125 degrees), about 1 -
    // 2.38e-6, which puts the Acos index at 205886.51. That rounds past the end and is lowered to
    // the last entry, so the angle reads as 0.
    const FPQuaternion nearly = FPQuaternion::Euler(Fix64(0), Fix64::FromRaw(One / 4), Fix64(0));
    EXPECT_EQ(FPQuaternion::Slerp(FPQuaternion::identity, nearly, Fix64::Half), zero);
    // The far hemisphere is flipped first: -q is the same rotation.
    const FPQuaternion minus = yaw90 * Fix64(-1);
    EXPECT_EQ(FPQuaternion::Slerp(FPQuaternion::identity, minus, Fix64::Half),
              FPQuaternion::Slerp(FPQuaternion::identity, yaw90, Fix64::Half));
}

TEST(FPQuaternionOps, RotateTowardsLerpAngleAndFromTo)
{
    const FPQuaternion yaw90 = FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0));
    // The allowed turn of 180 degrees is more than the 90 needed, so the target comes back
    // exactly, with no interpolation error.
    EXPECT_EQ(FPQuaternion::RotateTowards(FPQuaternion::identity, yaw90, Fix64(180)), yaw90);
    const FPQuaternion step = FPQuaternion::RotateTowards(FPQuaternion::identity, yaw90, Fix64(45));
    EXPECT_NEAR(FPQuaternion::Angle(FPQuaternion::identity, step).AsDouble(), 45.0, 0.5);
    EXPECT_NEAR(FPQuaternion::Angle(FPQuaternion::identity, yaw90).AsDouble(), 90.0, 0.5);
    // The dot product is -1, so the half angle is 180 degrees and the full one 360; 360 - 360
    // leaves 0, as both quaternions hold one rotation.
    EXPECT_NEAR(FPQuaternion::Angle(yaw90, yaw90 * Fix64(-1)).AsDouble(), 0.0, 0.5); // 360 - angle above 180
    const FPQuaternion half = FPQuaternion::Lerp(FPQuaternion::identity, yaw90, Fix64::Half);
    EXPECT_NEAR(FPQuaternion::Angle(FPQuaternion::identity, half).AsDouble(), 45.0, 0.5);
    // A t of 3 is lowered to 1, so it must match the unclamped version at 1 to the last bit.
    EXPECT_EQ(FPQuaternion::Lerp(FPQuaternion::identity, yaw90, Fix64(3)),
              FPQuaternion::LerpUnclamped(FPQuaternion::identity, yaw90, Fix64::One));
    const FPQuaternion fromTo = FPQuaternion::FromToRotation(FPVector::forward, FPVector::right);
    EXPECT_TRUE(Near(fromTo * FPVector::forward, FPVector::right, 64));
    FPQuaternion set;
    set.SetFromToRotation(FPVector::forward, FPVector::right);
    EXPECT_EQ(set, fromTo);
}

TEST(FPQuaternionOps, LookRotationAndEulerAngles)
{
    // One step above the 0xB504F333 that Euler(0, 90, 0) gives: the same rotation reached by two
    // routes is not equal bit by bit.
    EXPECT_EQ(FPQuaternion::LookRotation(FPVector::right), Q(0, 0xB504F334, 0, 0xB504F334));
    EXPECT_EQ(FPQuaternion::LookRotation(FPVector::back), Q(0, One, 0, 0));
    // The directions need not be of unit length. Looking 45 degrees down is a positive turn about
    // x, with sin 22.5 in x; the next one is a yaw of 135 degrees, with sin 67.5 in y.
    EXPECT_EQ(FPQuaternion::LookRotation(FPVector(0, -1, 1)), Q(0x61F78A9A, 0, 0, 0xEC835E79));
    EXPECT_EQ(FPQuaternion::LookRotation(FPVector(1, 0, -1), FPVector::up), Q(0, 0xEC835E79, 0, 0x61F78A9A));
    // Single-axis rotations read back as their angle.
    const struct
    {
        int x, y, z;
    } singles[] = {{30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {-20, 0, 0}, {0, -70, 0}};
    // Negative angles must come back negative, -20 and not 340.
    for (const auto& c : singles) {
        const FPVector angles = FPQuaternion::Euler(Fix64(c.x), Fix64(c.y), Fix64(c.z)).eulerAngles();
        EXPECT_NEAR(angles.x.AsDouble(), c.x, 0.5);
        EXPECT_NEAR(angles.y.AsDouble(), c.y, 0.5);
        EXPECT_NEAR(angles.z.AsDouble(), c.z, 0.5);
    }
    // With turns on three axes the angles read back are not the ones put in: the pinned values are
    // about 39.42, 37.76 and 33.71 degrees for 30, 45 and 60.
    EXPECT_EQ(FPQuaternion::Euler(FPVector(30, 45, 60)).eulerAngles(), V(0x276C3A09D1, 0x25C3147827, 0x21B6F3AE97));
    // The matrix reads the same angles from the rotation it holds.
    const FPQuaternion q = FPQuaternion::Euler(FPVector(0, -70, 0));
    // The angles are in degrees, so 1 << 22 steps is a limit of about 0.001 degrees.
    EXPECT_TRUE(Near(FPMatrix::CreateFromQuaternion(q).eulerAngles(), q.eulerAngles(), 1 << 22));
}

TEST(FPMatrixOps, ProductsInverseAndDeterminant)
{
    // Rows (2, 0, 1), (1, 3, 0), (0, 1, 4). The determinant is 2 * 12 + 1 * 1 = 25, so the inverse
    // is made of small whole numbers over 25, such as 3 * 4 - 0 * 1 = 12 for M11.
    const FPMatrix a(Fix64(2), Fix64(0), Fix64(1), Fix64(1), Fix64(3), Fix64(0), Fix64(0), Fix64(1), Fix64(4));
    EXPECT_EQ(a * FPMatrix::Identity, a);
    EXPECT_EQ(FPMatrix::Identity * a, a);
    EXPECT_EQ(a.Determinant(), Fix64(25));
    EXPECT_EQ(a.Trace(), Fix64(9));
    EXPECT_EQ(FPMatrix::Transpose(a),
              FPMatrix(Fix64(2), Fix64(1), Fix64(0), Fix64(0), Fix64(3), Fix64(1), Fix64(1), Fix64(0), Fix64(4)));
    const FPMatrix inverse = FPMatrix::Inverse(a);
    EXPECT_EQ(inverse.M11, Fix64(12) / Fix64(25));
    EXPECT_EQ(inverse.M12, Fix64(1) / Fix64(25));
    EXPECT_EQ(inverse.M13, Fix64(-3) / Fix64(25));
    EXPECT_EQ(inverse.M21, Fix64(-4) / Fix64(25));
    const FPMatrix invert = FPMatrix::Invert(a);
    // Invert multiplies by a rounded 1 / 25 where Inverse divides, so they are not
    // interchangeable. 1 / 25 is 171798692 steps, and 12 times that is 2061584304, two more than
    // 12 / 25.
    EXPECT_EQ(invert.M11, Fix64(12) * (Fix64::One / Fix64(25)));
    const FPMatrix product = a * inverse;
    for (const Fix64 v : {product.M11, product.M22, product.M33})
        EXPECT_NEAR(v.AsDouble(), 1.0, 1e-8);
    for (const Fix64 v : {product.M12, product.M13, product.M21, product.M23, product.M31, product.M32})
        EXPECT_NEAR(v.AsDouble(), 0.0, 1e-8);
    EXPECT_EQ(a + a, FPMatrix::Multiply(a, Fix64(2)));
    EXPECT_EQ(a - a, FPMatrix::Zero);
    EXPECT_EQ(FPMatrix::Add(a, FPMatrix::Zero), a);
    EXPECT_EQ(FPMatrix::InternalIdentity, FPMatrix::Identity);
    EXPECT_EQ(FPMatrix::Identity.ToString(), "1|0|0|0|1|0|0|0|1");
}

TEST(FPMatrixOps, RotationsAgreeWithQuaternions)
{
    const FPQuaternion yaw90 = FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0));
    const FPMatrix fromQuaternion = FPMatrix::CreateFromQuaternion(yaw90);
    EXPECT_TRUE(Near(FPVector::Transform(FPVector::forward, fromQuaternion), FPVector::right, 8));
    EXPECT_EQ(FPMatrix::CreateFromQuaternion(FPQuaternion::identity), FPMatrix::Identity);
    // Yaw, pitch and roll are in radians here, while Euler takes degrees.
    EXPECT_EQ(
        FPMatrix::CreateFromYawPitchRoll(Fix64::PiOver2, Fix64::Zero, Fix64::Zero),
        FPMatrix::CreateFromQuaternion(FPQuaternion::CreateFromYawPitchRoll(Fix64::PiOver2, Fix64::Zero, Fix64::Zero)));
    EXPECT_TRUE(
        Near(FPVector::Transform(FPVector::forward, FPMatrix::CreateRotationY(Fix64::PiOver2)), FPVector::right, 8));
    EXPECT_TRUE(
        Near(FPVector::Transform(FPVector::up, FPMatrix::CreateRotationX(Fix64::PiOver2)), FPVector::forward, 8));
    EXPECT_TRUE(Near(FPVector::Transform(FPVector::right, FPMatrix::CreateRotationZ(Fix64::PiOver2)), FPVector::up, 8));
    const FPMatrix axisAngle = FPMatrix::CreateFromAxisAngle(FPVector::up, Fix64::PiOver2);
    EXPECT_TRUE(Near(FPVector::Transform(FPVector::forward, axisAngle), FPVector::right, 8));
    // FPMatrix::AngleAxis takes radians, unlike FPQuaternion::AngleAxis, and its arguments are in
    // the opposite order to CreateFromAxisAngle.
    EXPECT_EQ(FPMatrix::AngleAxis(Fix64::PiOver2, FPVector::up), axisAngle);
    // A look-at matrix turned back into a quaternion.
    const FPMatrix look = FPMatrix::LookAt(FPVector::right, FPVector::up);
    EXPECT_EQ(look,
              FPMatrix(Fix64(0), Fix64(0), Fix64(-1), Fix64(0), Fix64(1), Fix64(0), Fix64(1), Fix64(0), Fix64(0)));
    // Takes a position and a target; their difference is the same direction, (1, 0, 0).
    EXPECT_EQ(FPMatrix::CreateFromLookAt(FPVector(1, 0, 0), FPVector(2, 0, 0)), look);
    EXPECT_EQ(FPQuaternion::CreateFromMatrix(FPMatrix::Identity), FPQuaternion::identity);
    EXPECT_EQ(FPMatrix::Translate(FPVector(1, 2, 3)).TranslationVector(), FPVector(1, 2, 3));
    EXPECT_EQ(FPMatrix::Translate(FPVector(1, 2, 3)).M12, Fix64::Zero);
}

TEST(FPQuaternionOps, CreateFromMatrixTakesEachBranch)
{
    // Trace above zero, then the largest diagonal element in each position.
    const struct
    {
        FPQuaternion rotation;
    } cases[] = {
        {FPQuaternion::Euler(Fix64(10), Fix64(20), Fix64(30))},
        {FPQuaternion::AngleAxis(Fix64(170), FPVector::right)},
        {FPQuaternion::AngleAxis(Fix64(170), FPVector::up)},
        {FPQuaternion::AngleAxis(Fix64(170), FPVector::forward)},
    };
    for (const auto& c : cases) {
        const FPQuaternion back = FPQuaternion::CreateFromMatrix(FPMatrix::CreateFromQuaternion(c.rotation));
        // q and -q are the same rotation, and the way through the matrix may return either, so the
        // sign is matched before the components are compared.
        const Fix64 sign = FPQuaternion::Dot(back, c.rotation) < Fix64::Zero ? Fix64(-1) : Fix64::One;
        for (const Fix64 d : {back.x * sign - c.rotation.x, back.y * sign - c.rotation.y, back.z * sign - c.rotation.z,
                              back.w * sign - c.rotation.w})
            EXPECT_NEAR(d.AsDouble(), 0.0, 1e-4) << c.rotation.ToString();
    }
}

TEST(FPTransformOps, TranslateRotateAndLook)
{
    FPTransform t;
    EXPECT_EQ(t.rotation(), FPQuaternion::identity);
    EXPECT_EQ(t.scale(), FPVector::one);
    // Called with an argument, rotation, position and scale set the value; without one they return
    // it.
    t.rotation(FPQuaternion::Euler(Fix64(0), Fix64(90), Fix64(0)));
    t.Translate(FPVector::forward); // self space: turned to the right
    EXPECT_TRUE(Near(t.position(), FPVector::right, 8));
    t.position(FPVector::zero);
    t.Translate(Fix64(0), Fix64(0), Fix64(1)); // (x, y, z) alone is world space
    EXPECT_EQ(t.position(), FPVector::forward);
    t.Translate(FPVector::forward, Space::World);
    EXPECT_EQ(t.position(), FPVector(0, 0, 2));
    FPTransform other;
    // The offset is turned by the rotation of other, not by that of t, which still faces right;
    // the result is therefore one unit along z.
    t.Translate(FPVector::forward, other); // the other transform's rotation, identity
    EXPECT_EQ(t.position(), FPVector(0, 0, 3));
    EXPECT_TRUE(Near(t.forward(), FPVector::right, 8));
    EXPECT_TRUE(Near(t.right(), FPVector::back, 8));
    EXPECT_TRUE(Near(t.up(), FPVector::up, 8));

    FPTransform r;
    r.Rotate(FPVector(0, 90, 0));
    // Repeats the product and the normalisation in the same order as Rotate, because the
    // comparison is exact.
    FPQuaternion expected = FPQuaternion::identity * FPQuaternion::Euler(FPVector(0, 90, 0));
    expected.Normalize();
    EXPECT_EQ(r.rotation(), expected);
    r.Rotate(FPVector::up, Fix64(-90), Space::World);
    EXPECT_TRUE(Near(r.forward(), FPVector::forward, 1 << 12));
    EXPECT_NEAR(r.eulerAngles().y.AsDouble(), 0.0, 0.5);

    FPTransform orbit;
    orbit.position(FPVector(0, 0, 5));
    // Turns the position about the point and the transform itself by the same angle, which is why
    // both are checked.
    orbit.RotateAround(FPVector::zero, FPVector::up, Fix64(90));
    EXPECT_TRUE(Near(orbit.position(), FPVector(5, 0, 0), 1 << 12)); // forward turns to the right
    EXPECT_TRUE(Near(orbit.forward(), FPVector::right, 1 << 12));

    FPTransform looker;
    looker.LookAt(FPVector(10, 0, 0));
    // looker stands at the origin, so the direction to the target equals the target.
    EXPECT_EQ(looker.rotation(), FPQuaternion::LookRotation(FPVector(10, 0, 0)));
    glm::vec3 drawn(0.0f);
    orbit.position(FPVector(1, 2, 3));
    orbit.UpdateTransform(drawn);
    EXPECT_EQ(drawn, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST(FPRectOps, CornersIntersectionAndDistance)
{
    // y grows downwards: the bottom corners have the larger y, and the corners have z = 0.
    FPRect a(Fix64(0), Fix64(0), Fix64(2), Fix64(2));
    EXPECT_EQ(a.topRight, FPVector(2, 0, 0));
    EXPECT_EQ(a.bottomLeft, FPVector(0, 2, 0));
    EXPECT_EQ(a.bottomRight, FPVector(2, 2, 0));
    EXPECT_EQ(a.xMax, Fix64(2));
    const FPRect touching(Fix64(2), Fix64(0), Fix64(2), Fix64(2)); // a.xMax = b.x
    EXPECT_FALSE(a.Intersects(touching));
    EXPECT_EQ(a.IntersectArea(touching), Fix64::Zero);
    // The shared part runs from 1 to 2 on both axes, an area of 1, whichever rectangle is asked.
    const FPRect overlapping(Fix64(1), Fix64(1), Fix64(4), Fix64(4));
    EXPECT_TRUE(a.Intersects(overlapping));
    EXPECT_EQ(a.IntersectArea(overlapping), Fix64(1));
    EXPECT_EQ(overlapping.IntersectArea(a), Fix64(1));

    // One point inside, one on a corner, then the four sides and the four corner regions. Beside a
    // side the distance is along one axis, 5 - 2 = 3; off a corner it is the diagonal, 3-4-5, and
    // with z = 12 it is 13.
    const struct
    {
        FPVector point;
        Fix64 distance;
    } distances[] = {
        {FPVector(1, 1, 0), Fix64(0)},   {FPVector(0, 0, 0), Fix64(0)},     {FPVector(-3, 1, 0), Fix64(3)},
        {FPVector(5, 1, 0), Fix64(3)},   {FPVector(1, -4, 0), Fix64(4)},    {FPVector(1, 6, 0), Fix64(4)},
        {FPVector(-3, -4, 0), Fix64(5)}, {FPVector(5, -4, 0), Fix64(5)},    {FPVector(-3, 6, 0), Fix64(5)},
        {FPVector(5, 6, 0), Fix64(5)},   {FPVector(-3, -4, 12), Fix64(13)}, // corners include z
    };
    for (const auto& c : distances)
        EXPECT_EQ(a.DistanceToPoint(c.point), c.distance) << c.point.ToString();

    a.x(Fix64(10));
    EXPECT_EQ(a.topRight, FPVector(12, 0, 0));
    // The z of the new position is dropped.
    a.MoveTo(FPVector(1, 1, 7));
    EXPECT_EQ(a.bottomRight, FPVector(3, 3, 0));
    // width is a plain field, and the edges and corners are stored values worked out by the
    // setters. Setting y afterwards refreshes x as well: xMax becomes 1 + 5 = 6.
    a.width = Fix64(5); // not refreshed by itself
    EXPECT_EQ(a.xMax, Fix64(3));
    a.y(Fix64(1));
    EXPECT_EQ(a.xMax, Fix64(6));
    EXPECT_EQ(a.ToRect(), glm::vec4(1.0f, 1.0f, 5.0f, 2.0f));

    const FPRect fromFloats(glm::vec4(0.1f, 0.0f, 0.2f, 1.0f));
    // In float, 0.1f + 0.2f rounds up by 2^-27, which is 32 raw steps, so the two ways of adding
    // differ visibly.
    EXPECT_EQ(fromFloats.xMax, Fix64(0.1f + 0.2f)); // the float sum, not the sum of the converted parts
    EXPECT_NE(fromFloats.xMax, fromFloats._x + fromFloats.width);
    EXPECT_EQ(fromFloats.topRight.x, fromFloats.xMax);
}

TEST(FPBoxes, AxisAlignedAndOriented)
{
    const FPBB box(FPVector(-1, 0, 2), FPVector(3, 4, 4));
    EXPECT_EQ(box.Width(), Fix64(4));
    EXPECT_EQ(box.Height(), Fix64(4));
    EXPECT_EQ(box.Depth(), Fix64(2));
    EXPECT_EQ(box.Size(), FPVector(4, 4, 2));
    EXPECT_EQ(box.Center(), FPVector(1, 2, 3));

    // The extents are half sizes, and the transformation of a box built from an FPBB is a pure
    // translation to its centre.
    FPOBB oriented(box);
    EXPECT_EQ(oriented.Center(), FPVector(1, 2, 3));
    EXPECT_EQ(oriented.Extents, FPVector(2, 2, 1));
    EXPECT_EQ(oriented.Transformation, FPMatrix::Translate(FPVector(1, 2, 3)));
    EXPECT_EQ(oriented.Size(), FPVector(4, 4, 2));
    EXPECT_EQ(oriented.GetSize(), FPVector(4, 4, 2));
    EXPECT_EQ(oriented.GetSizeSquared(), Fix64(36));
    // A point on the surface counts as inside, here the maximum corner.
    EXPECT_TRUE(oriented.Contains(FPVector(3, 4, 4)));
    EXPECT_FALSE(oriented.Contains(FPVector(3, 4, 5)));
    const auto corners = oriented.GetCorners();
    // The order of the corners is part of the result: the first has the smallest x with the
    // largest y and z, and the last is the minimum corner.
    EXPECT_EQ(corners[0], FPVector(-1, 4, 4));
    EXPECT_EQ(corners[7], FPVector(-1, 0, 2));
    oriented.Translate(FPVector(1, 1, 1));
    EXPECT_EQ(oriented.Center(), FPVector(2, 3, 4));
    // Scale changes the extents and leaves the centre in place, which the check after Transform
    // confirms.
    oriented.Scale(Fix64(2));
    EXPECT_EQ(oriented.Extents, FPVector(4, 4, 2));
    // Works per axis, and a factor of 0 flattens the box: (4 * 1, 4 * 0, 2 * 2).
    oriented.Scale(FPVector(1, 0, 2));
    EXPECT_EQ(oriented.Extents, FPVector(4, 0, 4));
    oriented.Transform(FPMatrix::Identity);
    EXPECT_EQ(oriented.Center(), FPVector(2, 3, 4));

    const FPVector points[] = {FPVector(1, 5, -2), FPVector(-3, 2, 0), FPVector(0, 0, 4)};
    // The box spans the smallest and largest values per axis, (-3, 0, -2) to (1, 5, 4); the centre
    // is their middle and the extents half their difference.
    const FPOBB fromPoints(std::span<const FPVector>(points, 3));
    EXPECT_EQ(fromPoints.Center(), FPVector(-1, R(5 * One / 2), Fix64(1)));
    EXPECT_EQ(fromPoints.Extents, FPVector(Fix64(2), R(5 * One / 2), Fix64(3)));
    // Written out instead of using EXPECT_THROW so that the name carried by the error can be
    // checked too.
    try {
        // The cast picks the constructor that takes a pointer and a count; the line after it is
        // reached only if no error is thrown.
        FPOBB missing(static_cast<const FPVector*>(nullptr), 0);
        ADD_FAILURE() << "no failure for a missing array";
    } catch (const ArgumentNullError& error) {
        EXPECT_EQ(error.paramName, "points");
    }
}
