/*
 * Loads an interface template from the test data, instantiates it and checks that the copy's
 * layout, click handler, references and widget values work.
 */
#include "UiFixture.h"

#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/UiQuery.h"

namespace UiTest {

namespace {

struct MenuProbe : Component
{
    VELLMOR_COMPONENT(MenuProbe)
public:
    int played = 0;
    void Play() { ++played; }
    static void Describe(Reflect::Fields<MenuProbe>& f) { f.Base<Component>().Op("Play", &MenuProbe::Play); }
};

using TemplateTest = UiFixture;

TEST_F(TemplateTest, InterfaceTemplatesLoadByTypeNameAndWorkWhenCopied)
{
    // Replaces the assets root that the fixture's SetUp chose, so "Menu.json" is found in the test
    // data. The component types are registered before Load, because the file refers to them by
    // name.
    AssetDatabase::Main().SetRoot(std::string(VELLMOR_SOURCE_DIR) + "/tests/Platform/Ui/data");
    RegisterSceneComponents();
    Ui::RegisterComponents();
    Reflect::Register(Reflect::TypeOf<MenuProbe>());
    auto menu = AssetDatabase::Main().Load<Template>("Menu.json");
    SceneObject& copy = Instantiate(*menu);
    // Positions exist only after a frame has run the layout, so the lookups come after it.
    Frame();

    MenuProbe* probe = copy.GetComponent<MenuProbe>();
    ASSERT_NE(probe, nullptr);
    const auto play = UiQuery::FindElementCenter("Buttons/Play");
    ASSERT_TRUE(play.has_value());
    EXPECT_NEAR(play->y, 360 + 100 - 25, 0.01f) << "the column placed the first button at its top";
    Click(*play);
    EXPECT_EQ(probe->played, 1) << "the click called the operation named in the file";

    Button* playButton = copy.transform().Find("Buttons/Play")->gameObject().GetComponent<Button>();
    Button* quit = copy.transform().Find("Buttons/Quit")->gameObject().GetComponent<Button>();
    // The navigation target must be the Quit button inside this copy, so both sides are looked up
    // from `copy`.
    EXPECT_EQ(playButton->navigation.selectOnDown.Get(), quit);
    Slider* volume = copy.transform().Find("Buttons/Volume")->gameObject().GetComponent<Slider>();
    EXPECT_EQ(volume->value, 4);
    EXPECT_EQ(volume->direction, Slider::Direction::RightToLeft);
    // A right-to-left slider fills from the right edge, so a left anchor of 0.6 is a fill of 0.4.
    EXPECT_NEAR(volume->fillRect->anchorMin.x, 0.6f, 1e-5f);
    EXPECT_EQ(copy.GetComponent<Canvas>()->sortingOrder, 2);
}

} // namespace

} // namespace UiTest
