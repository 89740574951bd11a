#include "Platform/Scene/PortableMath.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Platform::PortableMath {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = 1.5707963267948966;
constexpr double TwoOverPi = 0.6366197723675814;
// pi / 2 in three parts, the first two of 30 bits, so that k times each of them is exact for |k| < 2^23: angles
// beyond ten million radians lose accuracy, though never the sameness.
constexpr double HalfPiHigh = 1.570796325802803;
constexpr double HalfPiMiddle = 9.920935791635221e-10;
constexpr double HalfPiLow = 5.170182981794105e-19;

// (-1)^k / (2k + first)!: the Taylor series of the sine (first = 1) and the cosine (first = 0). On [-pi/4, pi/4]
// the first term left out is below 1e-18 of the result. Each factorial is exact in a double.
constexpr std::array<double, 9> TaylorTerms(int first)
{
    std::array<double, 9> terms{};
    double factorial = 1;
    int n = 1;
    for (size_t k = 0; k < terms.size(); ++k) {
        const int power = 2 * static_cast<int>(k) + first;
        for (; n <= power; ++n)
            factorial *= n;
        terms[k] = (k % 2 == 0 ? 1.0 : -1.0) / factorial;
    }
    return terms;
}

constexpr std::array<double, 9> SineTerms = TaylorTerms(1);
constexpr std::array<double, 9> CosineTerms = TaylorTerms(0);

// (-1)^k / (2k + 1): the arc-tangent's series, exact to a double's last bits for |u| <= tan(pi / 16).
constexpr std::array<double, 12> ArcTangentTerms = [] {
    std::array<double, 12> terms{};
    for (size_t k = 0; k < terms.size(); ++k)
        terms[k] = (k % 2 == 0 ? 1.0 : -1.0) / static_cast<double>(2 * k + 1);
    return terms;
}();

template <size_t N>
double Horner(const std::array<double, N>& terms, double x2)
{
    double sum = terms[N - 1];
    for (size_t k = N - 1; k-- > 0;)
        sum = sum * x2 + terms[k];
    return sum;
}

// r in [-pi/4, pi/4] and the quarter turns taken off to reach it, modulo 4.
struct Reduced
{
    double r;
    int quarter;
};

Reduced Reduce(double x)
{
    const double k = std::nearbyint(x * TwoOverPi);
    const double r = ((x - k * HalfPiHigh) - k * HalfPiMiddle) - k * HalfPiLow;
    const int quarter = static_cast<int>(std::fmod(k, 4.0)); // exact, in -3 .. 3
    return {r, (quarter + 4) % 4};
}

struct SineAndCosine
{
    double sine;
    double cosine;
};

SineAndCosine SineAndCosineOf(double x)
{
    if (!std::isfinite(x))
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    if (x == 0)
        return {x, 1}; // keeps the sign of a zero
    const Reduced d = Reduce(x);
    const double r2 = d.r * d.r;
    const double sine = d.r * Horner(SineTerms, r2);
    const double cosine = Horner(CosineTerms, r2);
    switch (d.quarter) {
    case 0:
        return {sine, cosine};
    case 1:
        return {cosine, -sine};
    case 2:
        return {-sine, -cosine};
    default:
        return {-cosine, sine};
    }
}

double SinOf(double x)
{
    return SineAndCosineOf(x).sine;
}

// The arc-tangent of u in [0, 1]: two halvings of the angle, atan u = 2 atan(u / (1 + sqrt(1 + u^2))), bring u
// within tan(pi / 16), where the series is exact.
double ArcTangentOfUnit(double u)
{
    for (int i = 0; i < 2; ++i)
        u = u / (1 + std::sqrt(1 + u * u));
    return 4 * u * Horner(ArcTangentTerms, u * u);
}

double AngleOf(double y, double x)
{
    if (std::isnan(x) || std::isnan(y))
        return std::numeric_limits<double>::quiet_NaN();
    const double ay = std::abs(y);
    const double ax = std::abs(x);
    double angle;
    if (std::isinf(ax) && std::isinf(ay))
        angle = Pi / 4;
    else if (ay == 0)
        angle = 0;
    else if (ay <= ax)
        angle = ArcTangentOfUnit(ay / ax);
    else
        angle = HalfPi - ArcTangentOfUnit(ax / ay);
    if (std::signbit(x))
        angle = Pi - angle;
    return std::copysign(angle, y);
}

double ArcCosineOf(double x)
{
    return AngleOf(std::sqrt((1 - x) * (1 + x)), x);
}

} // namespace

float Sin(float radians)
{
    return static_cast<float>(SinOf(radians));
}

float Cos(float radians)
{
    return static_cast<float>(SineAndCosineOf(radians).cosine);
}

float Atan2(float y, float x)
{
    return static_cast<float>(AngleOf(y, x));
}

float Asin(float x)
{
    const double d = x;
    return static_cast<float>(AngleOf(d, std::sqrt((1 - d) * (1 + d))));
}

float Acos(float x)
{
    return static_cast<float>(ArcCosineOf(x));
}

glm::quat AngleAxis(float radians, const glm::vec3& axis)
{
    const SineAndCosine half = SineAndCosineOf(static_cast<double>(radians) / 2);
    return {static_cast<float>(half.cosine), axis * static_cast<float>(half.sine)};
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t)
{
    glm::quat to = b;
    float cosAngle = glm::dot(a, b);
    if (cosAngle < 0) {
        to = -b;
        cosAngle = -cosAngle;
    }
    if (cosAngle > 1 - std::numeric_limits<float>::epsilon())
        return {a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t};
    const double angle = ArcCosineOf(cosAngle);
    const double sinAngle = SinOf(angle);
    const auto from = static_cast<float>(SinOf((1.0 - t) * angle) / sinAngle);
    const auto towards = static_cast<float>(SinOf(t * angle) / sinAngle);
    return a * from + to * towards;
}

} // namespace Platform::PortableMath
