#pragma once
// The larger interface elements: a one-line or multi-line text field, a scroll view with inertia and elastic edges,
// and a drop-down list that opens over everything else.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "Platform/Ui/Selectable.h"

namespace Platform {

// Text entry. While focused it reads the frame's keys and typed text once per frame (also when screen code hands
// it the frame again), edits `text` and shows it through `textComponent` with a blinking caret.
class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler
{
    VELLMOR_COMPONENT(InputField)
public:
    VELLMOR_NESTED_ENUM(ContentType, int32_t, Standard, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
                        Password, Pin)
    VELLMOR_NESTED_ENUM(LineType, int32_t, SingleLine, MultiLineNewline)

    Ref<Text> textComponent;
    Ref<Graphic> placeholder; // shown while the text is empty
    std::string text;
    int32_t characterLimit = 0; // code points; 0 = no limit
    ContentType contentType = ContentType::Standard;
    LineType lineType = LineType::SingleLine;
    std::string asteriskChar = "\xE2\x80\xA2"; // shown for each code point of a password
    float caretBlinkRate = 0.85f;              // blinks per second; 0 = steady
    float caretWidth = 2;
    Color caretColor{0.12f, 0.12f, 0.15f, 1};
    Color selectionColor{0.65f, 0.8f, 1.0f, 0.75f};
    bool readOnly = false;
    InterfaceEvent onValueChanged; // after each edit; read text
    InterfaceEvent onEndEdit;      // focus lost or the line submitted
    InterfaceEvent onSubmit;       // Return on a single line

    bool isFocused() const { return focused; }
    // Focuses the field for typing (caret and selection are kept).
    void ActivateInputField();
    // Ends typing; raises onEndEdit when it was focused.
    void DeactivateInputField();
    // Caret and selection in code points (clamped to the text).
    size_t caretPosition() const { return caret; }
    void SetCaretPosition(size_t position);
    size_t selectionAnchorPosition() const { return anchor; }
    size_t selectionFocusPosition() const { return caret; }
    void SetSelectionAnchorPosition(size_t position);
    void SetSelectionFocusPosition(size_t position);
    // Sets the text (cut to the limit); raises onValueChanged when it changed.
    void SetText(const std::string& value);
    // Applies one frame of keys and typed text; a second call for the same frame is ignored.
    void ProcessFrameInput(const UiFrameInput& input);
    // Whether a code point may be inserted at `position` of `current` for this content type.
    bool IsValidCharacter(char32_t c, const std::u32string& current, size_t position) const;

    void OnPointerClick(PointerEventData& e) override;
    void OnUpdateSelected(BaseEventData& e) override;
    // While typing, left and right move the caret and do not navigate; up and down leave the field as usual.
    void OnMove(AxisEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnDisable() override;
    void Update() override;

    static void Describe(Reflect::Fields<InputField>& f);

private:
    void Insert(const std::u32string& typed);
    void DeleteSelection(std::u32string& value);
    void Commit(const std::u32string& value);
    void RefreshDisplay();

    bool focused = false;
    size_t caret = 0, anchor = 0;
    float blinkClock = 0;
    std::string textBeforeEdit;
    uint64_t processedFrame = ~0ull;
};

// A view onto a larger content rectangle, moved by dragging (with inertia and elastic edges) and by the wheel.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler
{
    VELLMOR_COMPONENT(ScrollRect)
public:
    VELLMOR_NESTED_ENUM(MovementType, int32_t, Unrestricted, Elastic, Clamped)
    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // this object's rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; // velocity kept after one second
    float scrollSensitivity = 30;    // pixels per wheel step
    InterfaceEvent onValueChanged;   // the content moved

    glm::vec2 velocity{0, 0};
    bool isDragging() const { return dragging; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    float horizontalNormalizedPosition();
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { velocity = {0, 0}; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;

    static void Describe(Reflect::Fields<ScrollRect>& f);

    // The content's bounds in the viewport's space (grown to the view when smaller, about the content's pivot).
    UiRect ContentBounds();
    UiRect ViewBounds();
    // How far the content must move so its bounds cover the view after moving it by `delta` (0 when they do).
    glm::vec2 CalculateOffset(glm::vec2 delta);

private:
    RectTransform* View() const;
    void SetContentPosition(glm::vec2 position);
    float NormalizedPosition(int axis);
    void SetNormalizedPosition(int axis, float value);

    bool dragging = false;
    glm::vec2 pointerStart{0, 0};
    glm::vec2 contentStart{0, 0};
    glm::vec2 previousPosition{0, 0};
    bool hasPrevious = false;
};

// A button that opens a list of options over everything; choosing one sets `value`.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler
{
    VELLMOR_COMPONENT(Dropdown)
public:
    struct OptionData
    {
        std::string text;
        std::shared_ptr<Sprite> image;
        static void Describe(Reflect::Fields<OptionData>& f);
    };
    std::vector<OptionData> options;
    int32_t value = 0;
    Ref<Text> captionText;
    Ref<Image> captionImage;
    // The list's look.
    float itemHeight = 44;
    int32_t maxVisibleItems = 6;
    int32_t itemFontSize = 20;
    Color listColor{0.10f, 0.11f, 0.15f, 0.98f};
    Color itemColor{0.16f, 0.17f, 0.22f, 1};
    Color itemHighlightColor{0.98f, 0.62f, 0.16f, 1};
    Color itemTextColor{0.95f, 0.95f, 0.97f, 1};
    InterfaceEvent onValueChanged; // read value

    // Sets the value (clamped to the options); raises onValueChanged when it changed.
    void SetValue(int32_t v);
    void SetValueWithoutNotify(int32_t v);
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    // Opens the list (a blocker over the screen and the items, on the top of the root canvas), selecting the item
    // of the current value; closes it again.
    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list); }
    SceneObject* List() const { return list.Get(); }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<Dropdown>& f);

private:
    friend class DropdownItem;
    void Pick(int index);
    SceneObject& MakeBlocker(RectTransform& root);
    RectTransform& MakeList(RectTransform& root, RectTransform& own);
    Selectable* MakeItems(RectTransform& content);
    void MakeMark(SceneObject& item);
    void MakeItemLabel(SceneObject& item, const std::string& text);
    Ref<SceneObject> list, blocker;
};

// One row of an open drop-down list.
class DropdownItem : public Component, public ICancelHandler
{
    VELLMOR_COMPONENT(DropdownItem)
public:
    Ref<Dropdown> dropdown;
    int32_t index = 0;
    void Choose();
    void OnCancel(BaseEventData& e) override;
    static void Describe(Reflect::Fields<DropdownItem>& f);
};

} // namespace Platform
