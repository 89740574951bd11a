/*
 * Checks that described structs can be filled from JSON text, written back as JSON text, and that
 * a JSON document can be patched by path. Node's Describe ties JSON names to members, and Derived
 * puts one field on top of Node's. The first tests compare members with the text they were read
 * from and look for file name and field path in the error of a refused text. The writing test
 * closes the loop by reading its own output into a second Node.
 */
#include <gtest/gtest.h>

#include "Platform/Reflect/JsonValue.h"

namespace {

// Blue follows Green = 4 and is therefore 5, which the first test pins down.
VELLMOR_ENUM(Shade, int32_t, Red, Green = 4, Blue)
VELLMOR_FLAGS(Sides, uint8_t, None = 0, Left = 1, Right = 2, Both = 3)

struct Vec
{
    float x = 0, y = 0, z = 0;
    // Tuple lets a Vec be read from a bare array in the order listed here, so [1,2,3] gives x, y,
    // z. The object form, such as {"x":4}, is read as well.
    static void Describe(Reflect::Fields<Vec>& f) { f("x", &Vec::x)("y", &Vec::y)("z", &Vec::z).Tuple(); }
};

struct Node
{
    std::string label = "none";
    int16_t weight = 7;
    Shade shade = Shade::Green;
    Sides sides = Sides::None;
    Vec where;
    std::vector<Vec> path;
    std::shared_ptr<Node> next;
    static void Describe(Reflect::Fields<Node>& f)
    {
        f("label", &Node::label)("weight", &Node::weight)("shade", &Node::shade)("sides", &Node::sides)(
            "where", &Node::where)("path", &Node::path)("next", &Node::next);
    }
};

struct Derived : Node
{
    bool extra = false;
    static void Describe(Reflect::Fields<Derived>& f)
    {
        f.Base<Node>()("extra", &Derived::extra, Reflect::Field::Recorded);
    }
};

TEST(ReflectTest, ReadsEveryKindAndKeepsDefaultsOfWhatIsLeftOut)
{
    Derived d;
    Reflect::ReadJsonText(d,
                          R"({"label":"a","shade":"Blue","sides":["Left","Right"],"where":[1,2,3],
                              "path":[{"x":4},[5,6,7]],"next":{"label":"b","next":null},"extra":true})",
                          {"n.json"});
    EXPECT_EQ(d.label, "a");
    EXPECT_EQ(d.weight, 7);
    EXPECT_EQ(d.shade, Shade::Blue);
    EXPECT_EQ(static_cast<int>(d.shade), 5);
    // Left and Right are 1 | 2 = 3, the value of Both.
    EXPECT_EQ(d.sides, Sides::Both);
    EXPECT_EQ(d.where.z, 3);
    ASSERT_EQ(d.path.size(), 2u);
    EXPECT_EQ(d.path[0].x, 4);
    EXPECT_EQ(d.path[1].y, 6);
    ASSERT_TRUE(d.next);
    EXPECT_EQ(d.next->label, "b");
    EXPECT_TRUE(d.extra);
    EXPECT_EQ(Reflect::TypeOf<Derived>().fields.size(), 1u) << "a type lists only its own fields";
}

TEST(ReflectTest, RefusesBadValuesWithFileAndFieldPath)
{
    struct Case
    {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"weight":"heavy"})", "n.json: weight: expected a whole number (int16), found a text"},
        {R"({"weight":40000})", "n.json: weight: 40000 is out of range for int16"},
        {R"({"shade":"Pink"})", "n.json: shade: 'Pink' is not a member of Shade"},
        {R"({"path":[{"x":1},{"w":2}]})", "n.json: path[1].w: Vec has no field 'w'"},
        {R"({"next":{"next":{"label":3}}})", "n.json: next.next.label: expected a text, found a whole number"},
        {R"({"next":"other.json"})", "n.json: next: asset paths are not allowed here"},
        {R"({"label": )", "n.json: malformed JSON"},
        {R"({"weight": 1e999})", "n.json: malformed JSON"}, // beyond a double
    };
    for (const Case& c : cases) {
        Node node;
        try {
            Reflect::ReadJsonText(node, c.text, {"n.json"});
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const Reflect::LoadError& error) {
            // The message is searched for, not compared whole, so the error may carry more text
            // around it.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(ReflectTest, WritesWhatItReadsLeavingOutDefaults)
{
    Node node;
    node.label = "x";
    // The inner braces make one Vec, so path holds a single element with z = 3.
    node.path = {{1, 2, 3}};
    node.sides = Sides::Left;
    const std::string text = Reflect::WriteJsonText(node);
    Node back;
    Reflect::ReadJsonText(back, text, {"w.json"});
    EXPECT_EQ(back.label, "x");
    EXPECT_EQ(back.path[0].z, 3);
    EXPECT_EQ(back.sides, Sides::Left);
    // weight still equals its default of 7, so even its name must be missing from the text.
    EXPECT_EQ(text.find("weight"), std::string::npos) << text;
}

TEST(ReflectTest, ARingWithoutPathsIsRefusedWhenWrittenNotFollowedForever)
{
    auto first = std::make_shared<Node>();
    first->next = std::make_shared<Node>();
    first->next->next = first;
    // first->next->next is first again, so a writer that simply followed next would never come to
    // an end.
    EXPECT_THROW(Reflect::WriteJsonText(*first), std::invalid_argument);
    first->next->next.reset(); // break the ring so both nodes are freed
    EXPECT_NE(Reflect::WriteJsonText(*first).find("next"), std::string::npos);
}

TEST(ReflectTest, OverridesSetAPathInADocument)
{
    nlohmann::json doc = nlohmann::json::parse(R"({"a":{"list":[{"v":1},{"v":2}]}})");
    // Indices count from 0, so [1] is the element whose v was 2. b is absent and gets created on
    // the way to b.c, but an index past the end of a list is an error.
    Reflect::ApplyOverride(doc, "a.list[1].v", 5, "f.json");
    Reflect::ApplyOverride(doc, "b.c", "new", "f.json");
    EXPECT_EQ(doc["a"]["list"][1]["v"], 5);
    EXPECT_EQ(doc["b"]["c"], "new");
    EXPECT_THROW(Reflect::ApplyOverride(doc, "a.list[7].v", 1, "f.json"), Reflect::LoadError);
}

} // namespace
