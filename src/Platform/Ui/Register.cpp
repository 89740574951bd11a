/*
 * Registers the interface's component types with the reflection system and then sets up font
 * loading on the main asset database.
 */
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/Layout.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/TouchKit.h"
#include "Platform/Ui/Widgets.h"

namespace Platform::Ui {

void RegisterComponents()
{
    // The table holds addresses of the type descriptions and registers in the order written.
    // LayoutGroup and HorizontalOrVerticalLayoutGroup are absent because they are abstract; their
    // fields reach the concrete groups through Base in each Describe. A new component type needs
    // its own entry to be registered by this function.
    const Reflect::TypeInfo* types[] = {
        &Reflect::TypeOf<Canvas>(),
        &Reflect::TypeOf<TouchKit>(),
        &Reflect::TypeOf<TouchKitButton>(),
        &Reflect::TypeOf<TouchStick>(),
        &Reflect::TypeOf<CanvasScaler>(),
        &Reflect::TypeOf<CanvasGroup>(),
        &Reflect::TypeOf<RectMask2D>(),
        &Reflect::TypeOf<Mask>(),
        &Reflect::TypeOf<Image>(),
        &Reflect::TypeOf<RawImage>(),
        &Reflect::TypeOf<Text>(),
        &Reflect::TypeOf<Shadow>(),
        &Reflect::TypeOf<Outline>(),
        &Reflect::TypeOf<Gradient>(),
        &Reflect::TypeOf<EventSystem>(),
        &Reflect::TypeOf<EventTrigger>(),
        &Reflect::TypeOf<Selectable>(),
        &Reflect::TypeOf<Button>(),
        &Reflect::TypeOf<Toggle>(),
        &Reflect::TypeOf<ToggleGroup>(),
        &Reflect::TypeOf<Slider>(),
        &Reflect::TypeOf<InputField>(),
        &Reflect::TypeOf<ScrollRect>(),
        &Reflect::TypeOf<Dropdown>(),
        &Reflect::TypeOf<DropdownItem>(),
        &Reflect::TypeOf<LayoutElement>(),
        &Reflect::TypeOf<HorizontalLayoutGroup>(),
        &Reflect::TypeOf<VerticalLayoutGroup>(),
        &Reflect::TypeOf<GridLayoutGroup>(),
        &Reflect::TypeOf<ContentSizeFitter>(),
    };
    for (const Reflect::TypeInfo* type : types)
        Reflect::Register(*type);
    // Fonts are not components, so they go to the asset database instead of the type table.
    Font::RegisterLoader(AssetDatabase::Main());
}

} // namespace Platform::Ui
