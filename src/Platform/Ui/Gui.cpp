/*
 * Runs an immediate-mode interface: BeginPass takes the frame's input, each control call then
 * hit-tests, answers and draws in one go, and EndPass merges the drawing into one list. Rectangles
 * arrive relative to the current group; Place turns them into screen pixels with y down, and Up
 * flips them to y up just before they become mesh. The pressed control, the focused field and the
 * blink clock outlive the pass state, which BeginPass replaces. Controls are known by their place
 * in the order of calls, so that order has to stay the same between frames for a press or focus to
 * stay with its control.
 */
#include "Platform/Ui/Gui.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Platform/Input/Input.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/Graphic.h"

namespace Platform {

int Gui::depth = 0;
glm::vec4 Gui::color{1, 1, 1, 1};
glm::vec4 Gui::backgroundColor{1, 1, 1, 1};
glm::vec4 Gui::contentColor{1, 1, 1, 1};
bool Gui::enabled = true;
GuiSkin Gui::skin = GuiSkin::Default();
bool Gui::inPass = false;
DrawList2D Gui::output;

namespace {

struct Group
{
    // Already in screen pixels, because BeginGroup stores a placed origin; nested offsets need no
    // summing.
    glm::vec2 offset{0, 0};
    GuiRect clip{0, 0, -1, -1}; // width < 0: none
};

struct PassState
{
    UiFrameInput input;
    // Keyed by the depth in force when something is drawn; the map's ordering is what lets EndPass
    // walk from the highest depth down.
    std::map<int, DrawList2D> byDepth;
    std::vector<Group> groups;
    // Starts at 1 because 0 in hotControl and keyboardControl stands for no control.
    int nextId = 1;
};

PassState pass;
std::vector<std::string> drawnTexts;
// Controls that outlive a frame: the control a pointer went down on, and the text field being typed into.
int hotControl = 0;
// Has a meaning only while hotControl is not 0.
int hotPointer = 0;
int keyboardControl = 0;
float clock = 0;

float Height()
{
    return pass.input.screenSize.y;
}

Group& CurrentGroup()
{
    // Puts the root group back when the stack is empty, so back() is valid even before the first
    // BeginPass. The returned reference lasts only until the next push.
    if (pass.groups.empty())
        pass.groups.push_back({});
    return pass.groups.back();
}

GuiRect Place(const GuiRect& r)
{
    const Group& g = CurrentGroup();
    return {r.x + g.offset.x, r.y + g.offset.y, r.width, r.height};
}

bool InClip(glm::vec2 p)
{
    const GuiRect& c = CurrentGroup().clip;
    // A clip of width 0 is a real one that holds no point; only a negative width lets everything
    // through.
    return c.width < 0 || c.Contains(p);
}

// The clip in the canvas convention (y up), for the draw list.
UiRect ClipUp()
{
    const GuiRect& c = CurrentGroup().clip;
    if (c.width < 0)
        return {0, 0, -1, -1};
    return {c.x, Height() - c.y - c.height, c.width, c.height};
}

UiRect Up(const GuiRect& r)
{
    // The y of a y-up rectangle is its bottom edge, so the height comes off too: on a screen 600
    // high, y 20 with height 30 gives 600 - 20 - 30 = 550.
    return {r.x, Height() - r.y - r.height, r.width, r.height};
}

glm::vec2 ToGui(glm::vec2 p)
{
    return {p.x, Height() - p.y};
}

DrawList2D& Target()
{
    // The list for a depth is created on its first use, so changing Gui::depth between two calls
    // sends them to different lists.
    DrawList2D& list = pass.byDepth[Gui::depth];
    list.size = pass.input.screenSize;
    return list;
}

void Emit(const VertexHelper& mesh)
{
    Ui::AppendMesh(Target(), mesh, glm::mat4(1.0f), ClipUp(), 1, Color(1));
}

glm::vec4 Dim(glm::vec4 c)
{
    c *= Gui::color;
    // A disabled control keeps its colour and loses half its opacity, so alpha 0.8 becomes 0.4.
    if (!Gui::enabled)
        c.a *= 0.5f;
    return c;
}

void FillRect(const GuiRect& r, glm::vec4 c, float radius)
{
    // Callers rely on this test: a slider at its left end asks for a fill of zero width, and the
    // inset in DrawBackground can turn a tiny rectangle negative.
    if (c.a <= 0 || r.width <= 0 || r.height <= 0)
        return;
    VertexHelper mesh;
    UiMeshes::AddRoundedRect(mesh, Up(r), radius, Dim(c));
    Emit(mesh);
}

void DrawBackground(const GuiRect& r, const GuiStyle& style, glm::vec4 fill)
{
    fill *= Gui::backgroundColor;
    if (style.border.a > 0) {
        // The border is a full rectangle lying under the fill, which is inset by one pixel on each
        // side. The fill's radius shrinks by the same pixel so that the corners stay parallel.
        FillRect(r, style.border * Gui::backgroundColor, style.cornerRadius);
        FillRect({r.x + 1, r.y + 1, r.width - 2, r.height - 2}, fill, std::max(0.0f, style.cornerRadius - 1));
    } else {
        FillRect(r, fill, style.cornerRadius);
    }
}

// Lays out and draws a text in the rectangle less the style's padding; returns where a caret after it would stand.
glm::vec2 DrawText(const GuiRect& r, const std::string& text, const GuiStyle& style, glm::vec4 c)
{
    Font* font = style.font ? style.font.get() : Fonts::Text().get();
    // The origin is rounded to whole pixels, and the size stops at zero when the padding is larger
    // than the rectangle.
    const GuiRect inner{std::round(r.x + style.padding), std::round(r.y + style.padding),
                        std::max(0.0f, r.width - 2 * style.padding), std::max(0.0f, r.height - 2 * style.padding)};
    if (!font)
        return {inner.x, inner.y};
    TextSettings s;
    s.font = font;
    s.pixelSize = static_cast<float>(style.fontSize);
    s.alignment = style.alignment;
    s.horizontalOverflow = style.wordWrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.extent = {inner.width, inner.height};
    const std::u32string decoded = DecodeUtf8(text);
    const TextLayoutResult laid = LayoutText(decoded, s);
    if (!text.empty())
        drawnTexts.push_back(text);
    VertexHelper mesh;
    const glm::vec4 tint = Dim(c * Gui::contentColor);
    // Glyphs are sorted by font page so that the texture is set once per page. The pointers refer
    // into laid.glyphs, which stays unchanged until the drawing is done.
    std::map<int, std::vector<const LaidOutGlyph*>> byPage;
    for (const LaidOutGlyph& g : laid.glyphs)
        byPage[g.page].push_back(&g);
    for (const auto& [page, glyphs] : byPage) {
        mesh.SetTexture({nullptr, font->Pages().at(page)});
        for (const LaidOutGlyph* g : glyphs) {
            const GuiRect q{inner.x + g->min.x, inner.y + g->min.y, g->max.x - g->min.x, g->max.y - g->min.y};
            const UiRect up = Up(q);
            mesh.AddQuad(up.min(), up.max(), {g->uv.x, g->uv.y}, {g->uv.z, g->uv.w}, tint);
        }
    }
    Emit(mesh);
    // The last caret is the one after the final character; without carets the result is the padded
    // corner.
    const glm::vec2 end = laid.carets.empty() ? glm::vec2(0) : laid.carets.back();
    return {inner.x + end.x, inner.y + end.y};
}

void DrawPicture(const GuiRect& r, const std::shared_ptr<Texture>& texture, const std::shared_ptr<CpuImage>& image)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    VertexHelper mesh;
    mesh.SetTexture({image ? nullptr : texture, image});
    const UiRect up = Up(r);
    mesh.AddQuad(up.min(), up.max(), {0, 0}, {1, 1}, Dim(Gui::contentColor));
    Emit(mesh);
}

struct PointerOutcome
{
    bool hover = false;
    bool active = false;
    bool clicked = false;
};

// The press-and-release logic shared by buttons: a pointer that goes down inside takes the control; letting go
// inside clicks it.
PointerOutcome TrackPointer(int id, const GuiRect& r)
{
    PointerOutcome out;
    for (const UiPointer& p : pass.input.pointers) {
        const glm::vec2 at = ToGui(p.position);
        // The group's clip counts as well as the rectangle, so the part of a control that is cut
        // off does not react.
        const bool inside = r.Contains(at) && InClip(at);
        if (!p.IsTouch() && inside)
            out.hover = true;
        if (!Gui::enabled)
            continue;
        // Presses are handled before releases so that a tap within one frame still clicks. Where
        // rectangles overlap, a press that stays held ends up with the control called last.
        if (p.pressed && inside) {
            hotControl = id;
            hotPointer = p.id;
        }
        // Only the pointer that took the control can let it go. One that is no longer held counts
        // as released even without the flag, and letting go outside frees the control without a
        // click.
        if (hotControl == id && hotPointer == p.id && (p.released || !p.held)) {
            out.clicked = inside;
            hotControl = 0;
        }
    }
    // Read after the loop, so in the frame of the click the button already looks released.
    out.active = hotControl == id;
    return out;
}

glm::vec4 StateColour(const GuiStyle& style, const PointerOutcome& o)
{
    // Active goes before hover, and a state colour with alpha 0 falls through to the next, so a
    // style may set only its normal colour.
    if (o.active && style.active.a > 0)
        return style.active;
    if (o.hover && style.hover.a > 0)
        return style.hover;
    return style.normal;
}

} // namespace

GuiSkin GuiSkin::Default()
{
    GuiSkin s;
    s.box.normal = {0.07f, 0.08f, 0.11f, 0.88f};
    s.box.border = {1, 1, 1, 0.10f};
    s.box.cornerRadius = 12;
    s.box.fontSize = 18;
    s.box.alignment = TextAnchor::UpperCenter;
    s.box.padding = 10;
    // The label's normal colour keeps alpha 0, so Label draws no background with this style.
    s.label.textColor = {0.94f, 0.95f, 0.97f, 1};
    s.label.fontSize = 16;
    s.label.wordWrap = true;
    s.label.padding = 2;
    s.button.normal = {0.18f, 0.19f, 0.26f, 0.96f};
    s.button.hover = {0.25f, 0.27f, 0.36f, 1};
    s.button.active = {0.98f, 0.62f, 0.16f, 1};
    s.button.border = {1, 1, 1, 0.12f};
    s.button.cornerRadius = 9;
    s.button.fontSize = 18;
    s.button.alignment = TextAnchor::MiddleCenter;
    s.textField.normal = {0.95f, 0.95f, 0.97f, 1};
    s.textField.hover = {1, 1, 1, 1};
    s.textField.active = {1, 1, 1, 1};
    s.textField.border = {0, 0, 0, 0.35f};
    s.textField.textColor = {0.10f, 0.10f, 0.13f, 1};
    s.textField.cornerRadius = 6;
    s.textField.fontSize = 17;
    s.textField.alignment = TextAnchor::MiddleLeft;
    s.textField.padding = 8;
    // For the slider, normal colours the whole track and active the part left of the thumb,
    // whatever the pointer does.
    s.horizontalSlider.normal = {0.24f, 0.25f, 0.32f, 1};
    s.horizontalSlider.active = {0.98f, 0.62f, 0.16f, 1};
    s.horizontalSlider.cornerRadius = 3;
    s.horizontalSliderThumb.normal = {0.97f, 0.97f, 0.99f, 1};
    s.horizontalSliderThumb.hover = {1, 0.93f, 0.80f, 1};
    s.horizontalSliderThumb.active = {1, 0.84f, 0.55f, 1};
    s.horizontalSliderThumb.cornerRadius = 9;
    return s;
}

void Gui::Box(const GuiRect& r, const std::string& text)
{
    const GuiRect p = Place(r);
    DrawBackground(p, skin.box, skin.box.normal);
    if (!text.empty())
        DrawText(p, text, skin.box, skin.box.textColor);
}

void Gui::Label(const GuiRect& r, const std::string& text)
{
    Label(r, text, skin.label);
}

void Gui::Label(const GuiRect& r, const std::string& text, const GuiStyle& style)
{
    const GuiRect p = Place(r);
    if (style.normal.a > 0)
        DrawBackground(p, style, style.normal);
    DrawText(p, text, style, style.textColor);
}

bool Gui::Button(const GuiRect& r, const std::string& text)
{
    const GuiRect p = Place(r);
    // The id is taken even while controls are disabled, so switching `enabled` does not shift the
    // ids of the controls that follow.
    const PointerOutcome o = TrackPointer(pass.nextId++, p);
    DrawBackground(p, skin.button, StateColour(skin.button, o));
    DrawText(p, text, skin.button, o.active ? glm::vec4(0.08f, 0.08f, 0.1f, 1) : skin.button.textColor);
    return o.clicked;
}

bool Gui::Button(const GuiRect& r, const std::shared_ptr<Texture>& picture)
{
    const GuiRect p = Place(r);
    const PointerOutcome o = TrackPointer(pass.nextId++, p);
    DrawPicture(p, picture, nullptr);
    return o.clicked;
}

bool Gui::Button(const GuiRect& r, const std::shared_ptr<CpuImage>& picture)
{
    const GuiRect p = Place(r);
    const PointerOutcome o = TrackPointer(pass.nextId++, p);
    DrawPicture(p, nullptr, picture);
    return o.clicked;
}

std::string Gui::TextField(const GuiRect& r, const std::string& text, int maxLength)
{
    const int id = pass.nextId++;
    const GuiRect p = Place(r);
    bool hover = false;
    for (const UiPointer& pointer : pass.input.pointers) {
        const glm::vec2 at = ToGui(pointer.position);
        const bool inside = p.Contains(at) && InClip(at);
        hover = hover || (inside && !pointer.IsTouch());
        // A press outside clears the focus only if this field holds it. Otherwise a field called
        // later would wipe the focus that an earlier one has just taken from the same press.
        if (pointer.pressed && enabled) {
            if (inside)
                keyboardControl = id;
            else if (keyboardControl == id)
                keyboardControl = 0;
        }
    }
    std::u32string value = DecodeUtf8(text);
    // Fixed before the keys are read: a field pressed in this frame takes typing at once, and one
    // that Return ends still receives this frame's typed text.
    const bool focused = keyboardControl == id && enabled;
    if (focused) {
        // Editing works on code points, so Backspace never leaves half of a UTF-8 sequence behind.
        for (UiKey key : pass.input.keysDown) {
            if (key == UiKey::Backspace && !value.empty())
                value.pop_back();
            // Escape ends typing and keeps the edited text; nothing is restored here.
            if (key == UiKey::Return || key == UiKey::KeypadEnter || key == UiKey::Escape)
                keyboardControl = 0;
        }
        // Control characters are dropped. The limit only refuses additions: with maxLength 5, a
        // text of 7 characters comes back whole and accepts typing once it is down to 4.
        for (char32_t c : DecodeUtf8(pass.input.typed))
            if (c >= 0x20 && (maxLength < 0 || value.size() < static_cast<size_t>(maxLength)))
                value.push_back(c);
    }
    const std::string result = EncodeUtf8(value);
    // Reuses the button's states to pick a colour, with active meaning focused.
    PointerOutcome look;
    look.hover = hover;
    look.active = focused;
    DrawBackground(p, skin.textField, StateColour(skin.textField, look));
    const glm::vec2 end = DrawText(p, result, skin.textField, skin.textField.textColor);
    // The caret is lit for the first 0.55 of each whole unit of the clock.
    if (focused && std::fmod(clock, 1.0f) < 0.55f) {
        const float h = static_cast<float>(skin.textField.fontSize) * 1.2f;
        FillRect({end.x + 1, p.y + (p.height - h) / 2, 2, h}, skin.textField.textColor, 0);
    }
    return result;
}

float Gui::HorizontalSlider(const GuiRect& r, float value, float leftValue, float rightValue)
{
    const int id = pass.nextId++;
    const GuiRect p = Place(r);
    const float thumb = std::min(p.height, 18.0f);
    PointerOutcome o;
    for (const UiPointer& pointer : pass.input.pointers) {
        const glm::vec2 at = ToGui(pointer.position);
        const bool inside = p.Contains(at) && InClip(at);
        o.hover = o.hover || (inside && !pointer.IsTouch());
        if (!enabled)
            continue;
        if (pointer.pressed && inside) {
            hotControl = id;
            hotPointer = pointer.id;
        }
        // The pointer may leave the slider and still drag it. The value is set before the release
        // is looked at, so the last position counts.
        if (hotControl == id && hotPointer == pointer.id) {
            // The thumb's centre travels over the width less one thumb, and the floor of 1 avoids
            // dividing by zero. With width 218 and thumb 18 the span is 200, so a pointer 59
            // pixels in gives (59 - 9) / 200 = 0.25.
            const float span = std::max(1.0f, p.width - thumb);
            const float t = std::clamp((at.x - p.x - thumb / 2) / span, 0.0f, 1.0f);
            value = leftValue + (rightValue - leftValue) * t;
            if (pointer.released || !pointer.held)
                hotControl = 0;
        }
    }
    o.active = hotControl == id;
    // The ends may be given in either order, but std::clamp needs the lower one first. The clamp
    // also applies to an untouched slider, so a value out of range comes back corrected.
    const float lo = std::min(leftValue, rightValue), hi = std::max(leftValue, rightValue);
    value = std::clamp(value, lo, hi);
    // Equal ends would divide by zero; the thumb then rests at the left.
    const float t = rightValue != leftValue ? (value - leftValue) / (rightValue - leftValue) : 0.0f;
    const float trackHeight = 6;
    const GuiRect track{p.x + thumb / 2, p.y + (p.height - trackHeight) / 2, p.width - thumb, trackHeight};
    FillRect(track, skin.horizontalSlider.normal * backgroundColor, skin.horizontalSlider.cornerRadius);
    FillRect({track.x, track.y, track.width * t, track.height}, skin.horizontalSlider.active * backgroundColor,
             skin.horizontalSlider.cornerRadius);
    const GuiRect knob{track.x + track.width * t - thumb / 2, p.y + (p.height - thumb) / 2, thumb, thumb};
    FillRect({knob.x, knob.y + 1.5f, knob.width, knob.height}, {0, 0, 0, 0.35f}, thumb / 2);
    FillRect(knob, StateColour(skin.horizontalSliderThumb, o), thumb / 2);
    return value;
}

void Gui::DrawTexture(const GuiRect& r, const std::shared_ptr<Texture>& texture)
{
    DrawPicture(Place(r), texture, nullptr);
}

void Gui::DrawTexture(const GuiRect& r, const std::shared_ptr<CpuImage>& image)
{
    DrawPicture(Place(r), nullptr, image);
}

void Gui::BeginGroup(const GuiRect& r)
{
    const GuiRect p = Place(r);
    Group g;
    g.offset = {p.x, p.y};
    // This refers into the group stack, so it has to be read before the push below, which may move
    // the elements.
    const GuiRect& outer = CurrentGroup().clip;
    if (outer.width < 0) {
        g.clip = p;
    } else {
        const float x0 = std::max(outer.x, p.x), y0 = std::max(outer.y, p.y);
        const float x1 = std::min(outer.x + outer.width, p.x + p.width);
        const float y1 = std::min(outer.y + outer.height, p.y + p.height);
        // Groups that do not overlap give a size of 0, which hides everything. A negative width
        // would be taken for no clip at all.
        g.clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    pass.groups.push_back(g);
}

void Gui::EndGroup()
{
    // The root group stays, so an extra EndGroup changes nothing.
    if (pass.groups.size() > 1)
        pass.groups.pop_back();
}

const std::vector<std::string>& Gui::DrawnTexts()
{
    return drawnTexts;
}

std::shared_ptr<CpuImage> Gui::MakeTexture(glm::vec4 c)
{
    auto image = std::make_shared<CpuImage>();
    image->width = image->height = 1;
    image->channels = 4;
    // Clamps, then rounds to the nearest step: 0.5 becomes 127.5 and so 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    image->pixels = {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    return image;
}

std::vector<UiPointer> Gui::Touches()
{
    std::vector<UiPointer> out;
    // Works on copies, because the controls expect the pass's own pointers to stay y up.
    for (UiPointer p : pass.input.pointers) {
        p.position = ToGui(p.position);
        out.push_back(p);
    }
    return out;
}

void Gui::BeginPass(const UiFrameInput& input)
{
    // Sets nextId back to 1, which gives the same sequence of calls the same ids in each pass.
    pass = PassState{};
    pass.input = input;
    if (Input::captured()) {
        // An overlay that takes all input lies over the pass: its controls are drawn, and deaf.
        pass.input.pointers.clear();
        pass.input.keysDown.clear();
        pass.input.typed.clear();
        pass.input.move = {0, 0};
        pass.input.submit = pass.input.cancel = false;
    }
    pass.groups.push_back({});
    drawnTexts.clear();
    clock += input.unscaledDeltaTime;
    depth = 0;
    inPass = true;
    // A control whose pointer is gone is let go.
    if (hotControl != 0 && std::none_of(input.pointers.begin(), input.pointers.end(),
                                        [](const UiPointer& p) { return p.id == hotPointer; }))
        hotControl = 0;
}

void Gui::EndPass()
{
    output.Clear();
    output.size = pass.input.screenSize;
    // Higher depth first, so lower depth lands on top.
    for (auto it = pass.byDepth.rbegin(); it != pass.byDepth.rend(); ++it)
        Ui::Append(output, it->second);
    // Only the lists go; the input stays, so Touches still answers after the pass.
    pass.byDepth.clear();
    inPass = false;
}

void Gui::Reset()
{
    depth = 0;
    color = backgroundColor = contentColor = {1, 1, 1, 1};
    enabled = true;
    skin = GuiSkin::Default();
    inPass = false;
    output.Clear();
    drawnTexts.clear();
    // Ids start again with the pass, so the hot and keyboard controls below are cleared along with
    // it.
    pass = PassState{};
    hotControl = hotPointer = keyboardControl = 0;
    clock = 0;
}

} // namespace Platform
