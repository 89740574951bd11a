/*
 * Implements an editable text box: keys and typed characters change a UTF-8 text through the code
 * point indices caret and anchor, and RefreshDisplay copies the result to the text component and
 * placeholder. Edits decode the text, change it and end in Commit, which keeps both indices in
 * range and raises onValueChanged only for a real change. Selecting or clicking the field starts
 * editing; submitting, Escape, deselecting and disabling end it through DeactivateInputField. The
 * text between anchor and caret is the selection, and equal indices mean there is none.
 */
#include "Platform/Ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/MathFields.h"
#include "Platform/Ui/RectLayout.h"

namespace Platform {

namespace {

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c)
{
    // Everything from 0xC0 up passes as a letter, which admits accented Latin, Greek or Cyrillic
    // without Unicode tables.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c >= 0xC0;
}

} // namespace

bool InputField::IsValidCharacter(char32_t c, const std::u32string& current, size_t position) const
{
    // Insert calls this with the selection already removed, so `current` and `position` describe
    // the text the character would enter.
    if (c < 0x20 && c != U'\n')
        return false;
    if (c == U'\n' && lineType == LineType::SingleLine)
        return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        // One minus at most, and only at the very start: at the front of "-5" a second one is
        // refused.
        if (c == U'-' && contentType == ContentType::IntegerNumber)
            return position == 0 && current.find(U'-') == std::u32string::npos;
        return IsDigit(c);
    case ContentType::DecimalNumber:
        if (c == U'-')
            return position == 0 && current.find(U'-') == std::u32string::npos;
        if (c == U'.')
            return current.find(U'.') == std::u32string::npos;
        return IsDigit(c);
    case ContentType::Alphanumeric:
        // The 0x80 bound narrows IsLetter to plain ASCII.
        return IsDigit(c) || (c < 0x80 && IsLetter(c));
    case ContentType::Name:
        return IsLetter(c) || c == U' ' || c == U'\'' || c == U'-';
    case ContentType::EmailAddress:
        return c > U' ' && c < 0x7F;
    }
    return false;
}

void InputField::ActivateInputField()
{
    // Returning when already focused protects textBeforeEdit: a click on a field being edited must
    // not replace the text that Escape restores.
    if (!isActiveAndEnabled() || !IsInteractable() || focused)
        return;
    focused = true;
    textBeforeEdit = text;
    blinkClock = 0;
    SetCaretPosition(caret);
    RefreshDisplay();
}

void InputField::DeactivateInputField()
{
    if (!focused)
        return;
    // Cleared before the event, so a handler that deactivates the field again returns at once
    // instead of raising onEndEdit twice.
    focused = false;
    anchor = caret;
    RefreshDisplay();
    onEndEdit.Invoke();
}

void InputField::SetCaretPosition(size_t position)
{
    caret = anchor = std::min(position, DecodeUtf8(text).size());
    blinkClock = 0;
}

void InputField::SetSelectionAnchorPosition(size_t position)
{
    // Moves one end only; the caret stays, and what lies between becomes the selection.
    anchor = std::min(position, DecodeUtf8(text).size());
}

void InputField::SetSelectionFocusPosition(size_t position)
{
    caret = std::min(position, DecodeUtf8(text).size());
    blinkClock = 0;
}

void InputField::SetText(const std::string& value)
{
    std::u32string decoded = DecodeUtf8(value);
    // The limit counts code points, not bytes, and 0 or less means none. Unlike Insert, this path
    // does not check characters against contentType.
    if (characterLimit > 0 && decoded.size() > static_cast<size_t>(characterLimit))
        decoded.resize(characterLimit);
    Commit(decoded);
}

void InputField::Commit(const std::u32string& value)
{
    const std::string encoded = EncodeUtf8(value);
    // Both indices are clamped before any event goes out, so handlers find them inside the new
    // text.
    caret = std::min(caret, value.size());
    anchor = std::min(anchor, value.size());
    // The display is refreshed even for an equal text, since the caret may have moved. Raising no
    // event here also ends the recursion when a handler sets the same text again.
    if (encoded == text) {
        RefreshDisplay();
        return;
    }
    text = encoded;
    RefreshDisplay();
    onValueChanged.Invoke();
}

void InputField::DeleteSelection(std::u32string& value)
{
    // The caret may lie on either side of the anchor: caret 5 and anchor 2 erase three characters
    // from 2, and both end at 2.
    const size_t lo = std::min(caret, anchor), hi = std::max(caret, anchor);
    value.erase(lo, hi - lo);
    caret = anchor = lo;
}

void InputField::Insert(const std::u32string& typed)
{
    std::u32string value = DecodeUtf8(text);
    // Done before the limit is tested, so replaced characters make room: in a full field of 5 with
    // 2 selected, 2 new ones fit.
    DeleteSelection(value);
    for (char32_t c : typed) {
        if (characterLimit > 0 && value.size() >= static_cast<size_t>(characterLimit))
            break;
        // A refused character is skipped and the rest goes on, so pasting "1a2" into an empty
        // integer field gives "12".
        if (!IsValidCharacter(c, value, caret))
            continue;
        value.insert(value.begin() + static_cast<ptrdiff_t>(caret), c);
        ++caret;
        anchor = caret;
    }
    Commit(value);
}

void InputField::ProcessFrameInput(const UiFrameInput& input)
{
    // The frame number makes a second call in the same frame harmless; otherwise each key would
    // act twice.
    if (!focused || processedFrame == UiFrameInput::frameNumber)
        return;
    processedFrame = UiFrameInput::frameNumber;
    if (readOnly)
        return;
    for (UiKey key : input.keysDown) {
        // Decoded afresh for each key, because the key before it or an event handler may have
        // changed the text.
        std::u32string value = DecodeUtf8(text);
        caret = std::min(caret, value.size());
        anchor = std::min(anchor, value.size());
        blinkClock = 0;
        switch (key) {
        case UiKey::Backspace:
            // A selection is removed on its own; without one the character before the caret goes,
            // and at position 0 nothing does.
            if (caret != anchor)
                DeleteSelection(value);
            else if (caret > 0)
                value.erase(--caret, 1), anchor = caret;
            Commit(value);
            break;
        case UiKey::Delete:
            if (caret != anchor)
                DeleteSelection(value);
            else if (caret < value.size())
                value.erase(caret, 1);
            Commit(value);
            break;
        case UiKey::Left:
            // With a selection the arrows only collapse it to the edge on their side: from 2 to 5,
            // Left gives 2 and Right gives 5.
            caret = anchor = caret != anchor ? std::min(caret, anchor) : (caret > 0 ? caret - 1 : 0);
            break;
        case UiKey::Right:
            caret = anchor = caret != anchor ? std::max(caret, anchor) : std::min(caret + 1, value.size());
            break;
        case UiKey::Home:
            caret = anchor = 0;
            break;
        case UiKey::End:
            caret = anchor = value.size();
            break;
        case UiKey::Return:
        case UiKey::KeypadEnter:
            if (lineType == LineType::MultiLineNewline) {
                Insert(U"\n");
            } else {
                // Handlers of onSubmit run while the field is still focused, before onEndEdit. The
                // return then drops the frame's remaining keys and typed text.
                onSubmit.Invoke();
                DeactivateInputField();
                return;
            }
            break;
        case UiKey::Escape:
            // Escape gives the text back as it was when typing began.
            SetText(textBeforeEdit);
            // The old text is already back, so onEndEdit handlers read the restored value.
            DeactivateInputField();
            return;
        case UiKey::Up:
        case UiKey::Down:
        case UiKey::Tab:
            break;
        }
    }
    if (!input.typed.empty())
        Insert(DecodeUtf8(input.typed));
    RefreshDisplay();
}

void InputField::RefreshDisplay()
{
    if (Graphic* p = placeholder.Get())
        p->SetEnabled(text.empty());
    Text* shown = textComponent.Get();
    if (!shown)
        return;
    if (contentType == ContentType::Password || contentType == ContentType::Pin) {
        std::string masked;
        // One mask character per code point keeps the caret indices valid for the masked text.
        for (size_t i = 0, n = DecodeUtf8(text).size(); i < n; ++i)
            masked += asteriskChar;
        shown->text = masked;
    } else {
        shown->text = text;
    }
    // A rate of 2 gives a period of 0.5 with the caret lit for the first 0.25; a rate of 0 or less
    // keeps it lit.
    const float period = caretBlinkRate > 0 ? 1.0f / caretBlinkRate : 0.0f;
    const bool blinkOn = period <= 0 || std::fmod(blinkClock, period) < period * 0.5f;
    // A selection stays visible through the dark half of the blink, while the caret alone is
    // hidden by the zero colour below.
    shown->caretDisplay.visible = focused && (blinkOn || caret != anchor);
    shown->caretDisplay.caret = caret;
    shown->caretDisplay.anchor = anchor;
    shown->caretDisplay.caretColor = blinkOn ? caretColor : Color(0);
    shown->caretDisplay.selectionColor = selectionColor;
    shown->caretDisplay.caretWidth = caretWidth * shown->PixelsPerUnit();
}

void InputField::OnPointerClick(PointerEventData& e)
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    ActivateInputField();
    // Runs for a field already in focus too, so a further click moves the caret and drops the
    // selection.
    if (Text* shown = textComponent.Get(); shown && shown->rectTransform())
        SetCaretPosition(shown->IndexAtLocalPoint(RectLayout::WorldToLocal(*shown->rectTransform(), e.position)));
    RefreshDisplay();
}

void InputField::OnUpdateSelected(BaseEventData&)
{
    ProcessFrameInput(UiFrameInput::current);
}

void InputField::OnMove(AxisEventData& e)
{
    // While editing, Left and Right belong to the caret; marking the event used and returning
    // keeps Selectable from handling the move as well.
    if (focused && (e.moveDir == MoveDirection::Left || e.moveDir == MoveDirection::Right)) {
        e.used = true;
        return;
    }
    Selectable::OnMove(e);
}

void InputField::OnSelect(BaseEventData& e)
{
    Selectable::OnSelect(e);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& e)
{
    // Editing ends before the base class handles the loss of selection.
    DeactivateInputField();
    Selectable::OnDeselect(e);
}

void InputField::OnDisable()
{
    // A disabled field must not stay focused, so this ends editing and still raises onEndEdit.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update()
{
    Selectable::Update();
    // Edits and caret moves set this clock back to 0, so the caret is lit right after them.
    if (focused)
        blinkClock += UiFrameInput::current.unscaledDeltaTime;
    RefreshDisplay();
}

void InputField::Describe(Reflect::Fields<InputField>& f)
{
    // Focus, caret and anchor are passing editing state and are not among the described fields.
    f.Base<Selectable>()("textComponent", &InputField::textComponent)("placeholder", &InputField::placeholder)(
         "text", &InputField::text)("characterLimit", &InputField::characterLimit)(
         "contentType", &InputField::contentType)("lineType", &InputField::lineType)(
         "asteriskChar", &InputField::asteriskChar)("caretBlinkRate", &InputField::caretBlinkRate)(
         "caretWidth", &InputField::caretWidth)("caretColor", &InputField::caretColor)(
         "selectionColor", &InputField::selectionColor)("readOnly", &InputField::readOnly)(
         "onValueChanged", &InputField::onValueChanged)("onEndEdit", &InputField::onEndEdit)("onSubmit",
                                                                                             &InputField::onSubmit)
        .Op("ActivateInputField", &InputField::ActivateInputField)
        .Op("DeactivateInputField", &InputField::DeactivateInputField);
}

} // namespace Platform
