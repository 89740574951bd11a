// The fixed-point values read and written through the field tables: a Fix64 is a decimal, converted as a double is.
#include <gtest/gtest.h>

#include "Core/FPLibrary/FPQuaternion.h"
#include "Core/FPLibrary/FPRect.h"
#include "Platform/Reflect/Json.h"

using namespace FPLibrary;

namespace {

// The names given in Describe are the keys of the JSON object, and a field whose key is absent
// keeps its member initialiser.
struct Placement
{
    FPVector position;
    FPQuaternion rotation = FPQuaternion::identity;
    Fix64 speed;

    static void Describe(Reflect::Fields<Placement>& f)
    {
        f("position", &Placement::position)("rotation", &Placement::rotation)("speed", &Placement::speed);
    }
};

} // namespace

TEST(FixedPointFields, ReadFromJson)
{
    Placement p;
    Reflect::ReadJsonText(p, R"({"position": [1.5, -2, 0.1], "speed": 0.01})", {"placement.json"});
    // A Fix64 has 32 fractional bits: 0.1 * 2^32 is 429496729.6, cut to 429496729, which is
    // 0x19999999. Rounding would end it in A.
    EXPECT_EQ(p.position, FPVector(Fix64(1.5), Fix64(-2), Fix64::FromRaw(0x19999999)));
    EXPECT_EQ(p.speed.RawValue(), 0x28F5C28); // truncated, as the double conversion does
    EXPECT_EQ(p.rotation, FPQuaternion::identity);

    Fix64 alone;
    Reflect::ReadJsonText(alone, "-3.25", {"number.json"});
    EXPECT_EQ(alone, Fix64(-3.25));
    FPVector objectForm;
    // Besides a list, a vector may be an object of named components; x and z are absent and stay
    // 0.
    Reflect::ReadJsonText(objectForm, R"({"y": 4})", {"vector.json"});
    EXPECT_EQ(objectForm, FPVector(0, 4, 0));
    // A list of two numbers is refused for a vector of three components, though the object form
    // above may leave some out.
    EXPECT_THROW(Reflect::ReadJsonText(objectForm, "[1, 2]", {"vector.json"}), Reflect::LoadError);
    EXPECT_THROW(Reflect::ReadJsonText(alone, "\"fast\"", {"number.json"}), Reflect::LoadError);
}

TEST(FixedPointFields, WrittenAndDumped)
{
    Placement p;
    p.position = FPVector(Fix64(1), Fix64(0.5), Fix64(-2));
    const std::string json = Reflect::WriteJsonText(p);
    Placement back;
    Reflect::ReadJsonText(back, json, {"placement.json"});
    EXPECT_EQ(back.position, p.position);
    EXPECT_EQ(Reflect::ValueText(Reflect::TypeOf<Fix64>(), &p.position.y), "0.5");
    // The smallest step is 2^-32, and its text carries all 32 decimals, so the dump is exact.
    const Fix64 step = Fix64::FromRaw(1);
    EXPECT_EQ(Reflect::ValueText(Reflect::TypeOf<Fix64>(), &step), "0.00000000023283064365386962890625");
    const FPRect rect(Fix64(0), Fix64(0), Fix64(2), Fix64(2));
    EXPECT_TRUE(Reflect::TypeOf<FPRect>().tuple);
    FPRect rectBack;
    Reflect::ReadJsonText(rectBack, Reflect::WriteJsonText(rect, false), {"rect.json"});
    EXPECT_EQ(rectBack, rect);
    // Stored data gives the four defining values; the corners follow as the constructor makes them.
    for (const char* text : {"[0, 0, 2, 2]", R"({"width": 2, "height": 2})"}) {
        FPRect read;
        Reflect::ReadJsonText(read, text, {"rect.json"});
        EXPECT_EQ(read, rect) << text;
        // The second text omits x and y, which stay 0, so the corner is (0 + 2, 0 + 2).
        EXPECT_EQ(read.bottomRight, FPVector(Fix64(2), Fix64(2), Fix64(0))) << text;
    }
}
