#pragma once
// Text forms shared by the ToString operations of the fixed-point types.
#include <initializer_list>
#include <string>

namespace FPLibrary::Detail {

// A float with one fraction digit, rounded half away from zero on its exact decimal digits ("0.3" for 0.25f,
// "-0.0" for -0.01f).
std::string FormatOneDecimal(float value);

// Whether FormatOneDecimal(value) is exactly "0.0", decided without writing it: not negative (-0.0 shows its
// sign), not NaN, and below 0.05.
bool FormatsAsZero(float value);

// "(a, b, ...)" with each value as FormatOneDecimal writes it.
std::string TupleOneDecimal(std::initializer_list<float> values);

} // namespace FPLibrary::Detail
