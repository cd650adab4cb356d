/*
 * Runs the immediate-mode pass once a frame and draws what it recorded. RunPass clears the
 * elements and colours and lets the OnGUI callers run; their controls answer from the current
 * input and append elements through Add. The state is itself a drawable, which later paints those
 * elements in the order they were added. Between frames it remembers the rectangle that holds the
 * mouse press and the one being edited, since controls have no objects of their own. A caller must
 * therefore pass the same rectangle from frame to frame while a control is in use.
 */
#include "engine/ui/debug/Gui.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/device/Device.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Utf16.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/canvas/GlyphTexture.h"
#include "engine/ui/graphics/GlyphMesh.h"

namespace Engine::Gui {
namespace {

/// What the pass recorded, and what the user holds or edits.
class GuiState final : public Drawable {
public:
    GuiState() { SetDrawn(true); }

    void Collect(const RenderView& view, DrawQueue& queue) override {
        // The highest sorting layer puts the interface over the rest of the overlay, and a pass
        // without elements queues nothing.
        if (view.IsOverlay() && !Elements.empty()) {
            queue.Add(*this, {.SortingLayer = std::numeric_limits<int>::max()});
        }
    }

    void Draw(const RenderView& view, int) override {
        m_List.Clear();
        for (const Element& element : Elements) {
            Paint(element, static_cast<float>(view.PixelSize.y));
        }
        GlyphTexture::Get().Upload();
        m_List.Draw(view.ViewProjection);
    }

    GuiSkin Skin;
    Color Background = Color::White();
    Color Content = Color::White();
    Color Overall = Color::White();
    std::vector<Element> Elements;
    // The rectangle of the control on which the present press began.
    std::optional<Rect> Held;
    // The rectangle of the text field that takes the keystrokes.
    std::optional<Rect> Edited;
    std::string Typed;      // what the edited field shows, which its owner may not accept yet ("1.")
    std::string LastGiven;  // by its owner
    // Whether the field's last call changed Typed, so that the next text from its owner counts as
    // the answer to it.
    bool JustTyped = false;

private:
    void Paint(const Element& element, float screenHeight) {
        constexpr float c_Radius = 6.0f;
        // Elements measure y from the top, drawing from the bottom. On a screen 1080 high, an
        // element from 16 to 72 gets its lower edge at 1008.
        const Rect area({element.Area.x, screenHeight - element.Area.YMax()}, element.Area.Size());
        m_List.SetTransform(Matrix4x4(1.0f));
        if (element.Background.Fill.a > 0.0f) {
            m_List.AddRoundedRect({area, Vector4(c_Radius)}, element.Background.Fill, element.Background.Image);
        }

        const float padding = element.Style.Padding;
        const Rect inner(area.Min() + padding, area.Size() - 2.0f * padding);
        const ShapedText text(element.Text, {.Styles = element.Style.FontStyle});
        // One mesh serves the elements in turn, so what it holds from the one before has to go.
        m_Mesh.Invalidate();
        m_Mesh.Paint({m_List}, text, TextLayout(text, element.Style.Format(), inner.Size()), inner, element.TextColor);
    }

    DrawList m_List;
    GlyphMesh m_Mesh;
};

GuiState& State() {
    return ProcessState<GuiState>();
}

void RunPass() {
    GuiState& state = State();
    state.Elements.clear();
    state.Background = state.Content = state.Overall = Color::White();
    // Cleared before the controls run, so that the one under the pointer can claim the new press.
    // A press elsewhere thereby ends editing.
    if (Input::GetMouseButtonDown(0)) {
        state.Held.reset();
        state.Edited.reset();
    }
    FrameLoop::RunGui();
    // Released after the controls have run, because in the frame of the release IsClicked still
    // has to see who held the press.
    if (!Input::GetMouseButton(0)) {
        state.Held.reset();
    }
}

const FrameHook c_GuiPass(FramePhase::Render, &RunPass);

Vector2 Pointer() {
    // Turns the mouse position, which counts from the bottom, into the top-based coordinates of
    // the controls.
    return {Input::MousePosition().x, static_cast<float>(Device::Profile().ScreenSize.y) - Input::MousePosition().y};
}

/// Whether the present press began on this control.
bool Hold(const Rect& area) {
    // The first control called under the pointer takes the press. Where two overlap, that is the
    // one drawn beneath.
    if (Input::GetMouseButtonDown(0) && !State().Held && area.Contains(Pointer())) {
        State().Held = area;
    }
    return State().Held == area;
}

bool IsClicked(const Rect& area) {
    return Hold(area) && Input::GetMouseButtonUp(0) && area.Contains(Pointer());
}

void Add(const Rect& area, std::string_view text, const GuiStyle& style, const GuiStyleState& look) {
    // Empty areas record nothing. Toggle relies on this when its mark fills the whole width and
    // leaves none for the label.
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    GuiState& state = State();
    GuiBackground background = look.Background;
    // An image takes the place of the fill colour, so it starts from white. The tints are
    // multiplied in now, and later colour changes do not reach this element.
    background.Fill = (background.Image ? Color::White() : background.Fill) * state.Background * state.Overall;
    state.Elements.push_back(
        {area, std::string(text), background, look.TextColor * state.Content * state.Overall, style});
}

void TakeKeystrokes(GuiState& state) {
    for (const Keystroke& stroke : Input::Keystrokes()) {
        state.Typed += stroke.Text;
        if (stroke.Key == KeyCode::Backspace && !state.Typed.empty()) {
            // Goes through code points, so that Backspace takes a whole character and not one byte
            // of its UTF-8 form.
            std::u32string characters = Utf16::ToCodePoints(state.Typed);
            characters.pop_back();
            state.Typed = Utf16::FromCodePoints(characters);
        } else if (stroke.Key == KeyCode::Return || stroke.Key == KeyCode::Escape) {
            // Both keys end editing and keep what was typed; Escape does not restore the old text.
            state.Edited.reset();
        }
    }
}

}  // namespace

GuiSkin& Skin() {
    return State().Skin;
}

Color BackgroundColor() {
    return State().Background;
}

void SetBackgroundColor(Color color) {
    State().Background = color;
}

Color ContentColor() {
    return State().Content;
}

void SetContentColor(Color color) {
    State().Content = color;
}

Color GetColor() {
    return State().Overall;
}

void SetColor(Color color) {
    State().Overall = color;
}

void Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    Add(area, text, style, style.Normal);
}

void Box(const Rect& area, std::string_view text, const GuiStyle& style) {
    Add(area, text, style, style.Normal);
}

bool Button(const Rect& area, std::string_view text, const GuiStyle& style) {
    Add(area, text, style, Hold(area) ? style.Active : style.Normal);
    return IsClicked(area);
}

bool Toggle(const Rect& area, bool value, std::string_view text, const GuiStyle& style) {
    // Flips the value if it was clicked. This comes before the drawing, so the new state shows in
    // the same frame.
    value = value != IsClicked(area);
    // The mark's column is one and a half font sizes plus the padding: size 20 and padding 4 give
    // 38, or the full width if that is less.
    const float side = std::min(style.Format().Size * 1.5f + 2.0f * style.Padding, area.width);
    GuiStyle mark = style;
    mark.Clipping = TextClipping::Overflow;
    const GuiStyleState& look = value ? style.OnNormal : style.Normal;
    Add({area.x, area.y, side, area.height},
        value ? "<sprite name=check_box>" : "<sprite name=check_box_outline_blank>", mark, look);
    Add({area.x + side, area.y, area.width - side, area.height}, text, style, look);
    return value;
}

std::string TextField(const Rect& area, std::string_view text, const GuiStyle& style) {
    GuiState& state = State();
    if (Hold(area) && state.Edited != area) {
        state.Edited = area;
        // Editing starts from the owner's text, and LastGiven matches it, so the check below sees
        // no change.
        state.Typed = state.LastGiven = text;
    }
    if (state.Edited != area) {
        Add(area, text, style, style.Normal);
        return std::string(text);
    }

    // A change that does not answer the typing comes from the owner, and wins.
    if (text != state.LastGiven && !state.JustTyped) {
        state.Typed = text;
    }
    state.LastGiven = text;
    const std::string before = state.Typed;
    TakeKeystrokes(state);
    state.JustTyped = state.Typed != before;
    Add(area, state.Typed + "|", style, style.OnNormal);
    // Typed text goes out in the frame it changes; otherwise the owner gets its own text back. Say
    // the owner keeps a number and gives "1". Typing a point returns "1.", the owner reads 1 and
    // gives "1" again, which equals LastGiven, so the field still shows "1.". Typing 5 then
    // returns "1.5". If the owner gives "7" after a frame without typing, the field takes it over.
    return state.JustTyped ? state.Typed : std::string(text);
}

float HorizontalSlider(const Rect& area, float value, float left, float right) {
    // Half the width is the most the knob may take, which keeps the start of its path before the
    // end in a narrow area.
    const float knob = std::min({Skin().Label.Format().Size * 1.5f, area.height, area.width / 2.0f});
    const float start = area.x + knob / 2.0f;
    const float end = area.XMax() - knob / 2.0f;
    if (Hold(area)) {
        // The knob's centre follows the pointer. In an area from 0 to 200 with a knob of 20 it
        // runs from 10 to 190, so a pointer at 100 gives 5 in a range from 0 to 10.
        value = Mathf::Lerp(left, right, Mathf::InverseLerp(start, end, Pointer().x));
    }
    const Vector2 middle(Mathf::Lerp(start, end, Mathf::InverseLerp(left, right, value)), area.Center().y);
    Add({area.x, middle.y - knob / 6.0f, area.width, knob / 3.0f}, "", {}, Skin().Button.Active);
    Add({middle - knob / 2.0f, Vector2(knob)}, "", {}, Skin().Button.OnActive);
    return value;
}

std::span<const Element> Elements() {
    return State().Elements;
}

}  // namespace Engine::Gui
