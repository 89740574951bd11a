#include "Core/FPLibrary/TextFormat.h"

#include <cmath>
#include <cstdio>

namespace FPLibrary::Detail {

std::string FormatOneDecimal(float value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // A float converts to double exactly, and every float has at most 149 fraction digits: "%.150f" is exact.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.150f", static_cast<double>(std::fabs(value)));
    std::string digits(buffer);
    const size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    int tenth = digits[point + 1] - '0';
    if (digits[point + 2] >= '5') {
        if (++tenth == 10) {
            tenth = 0;
            // carry into the whole part
            int i = int(whole.size()) - 1;
            while (i >= 0 && whole[size_t(i)] == '9')
                whole[size_t(i--)] = '0';
            if (i < 0)
                whole.insert(whole.begin(), '1');
            else
                ++whole[size_t(i)];
        }
    }
    std::string out = std::signbit(value) ? "-" : "";
    out += whole;
    out += '.';
    out += char('0' + tenth);
    return out;
}

bool FormatsAsZero(float value)
{
    // The first two fraction digits decide: "0.0" needs them below "05", that is a value below 0.05 exactly. No
    // float lies between 0.05 and the double nearest to it, so the double comparison is exact.
    return !std::isnan(value) && !std::signbit(value) && static_cast<double>(value) < 0.05;
}

std::string TupleOneDecimal(std::initializer_list<float> values)
{
    std::string out = "(";
    for (const float value : values) {
        if (out.size() > 1)
            out += ", ";
        out += FormatOneDecimal(value);
    }
    out += ')';
    return out;
}

} // namespace FPLibrary::Detail
