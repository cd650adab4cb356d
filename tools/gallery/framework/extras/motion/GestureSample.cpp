/*
 * Polls two gesture components each frame: a change of the continuous gesture goes into a short
 * history, and a slide moves the dot. Start adds both components to the shared Uninput and
 * switches its UI test off; OnDestroy removes them and restores the setting. Update hands both the
 * pad's current zone before it reads either. What was last seen is kept in m_Shown, so a gesture
 * that lasts several frames is listed once.
 */
#include <fmt/format.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/core/device/Device.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/graphics/Text.h"
#include "framework/gestures/ContinuousGesture.h"
#include "framework/gestures/SlideGesture.h"
#include "framework/input/Uninput.h"
#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// Lists the gestures that a finger makes in the pad, newest first, and lets a dot follow its slide. Both gesture
/// components sit under Uninput, which the scene's application object updates.
class GestureSample : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<GestureSample>& type) {
        type.Field("pad", &GestureSample::m_Pad);
        type.Field("dot", &GestureSample::m_Dot);
        type.Field("history", &GestureSample::m_History);
    }

protected:
    void Start() override {
        QBBehaviour::Start();
        const auto uninput = ZADidaz::Uninput::Instance();
        // The pad is UI itself, and Uninput would drop the touches that begin on it.
        m_DetectedUI = ZADidaz::Uninput::DetectMouseOverUI();
        // The setting is static, so it holds for other users of Uninput too. The value read just
        // before is kept for OnDestroy to put back.
        ZADidaz::Uninput::SetDetectMouseOverUI(false);
        m_Gesture = uninput->AddQBComponent<ZADidaz::ContinuousGesture>();
        m_Slide = uninput->AddQBComponent<ZADidaz::SlideGesture>();
        m_Gesture->SetSecondTouchBehaviour(ZADidaz::ESecondTouchBehaviour::Invalidate);
        // Nothing has been seen yet, so this shows the hint.
        ShowHistory();
    }

    void OnDestroy() override {
        // Uninput may already be gone when the scene is torn down; then there is nothing to remove
        // or restore.
        if (const auto uninput = ZADidaz::Uninput::Instance()) {
            uninput->RemoveQBComponent(m_Gesture);
            uninput->RemoveQBComponent(m_Slide);
            ZADidaz::Uninput::SetDetectMouseOverUI(m_DetectedUI);
        }
        QBBehaviour::OnDestroy();
    }

    void Update() override {
        QBBehaviour::Update();
        // Empty until Start has run. Start sets m_Slide right after m_Gesture, so this one test
        // covers both.
        if (!m_Gesture) {
            return;
        }
        // The layout may move the pad, so the zone follows it.
        const Engine::Rect zone = PadZone();
        m_Gesture->SetConstraintZone(zone);
        m_Slide->SetConstraintZone(zone);
        if (const ZADidaz::EContinuousGesture gesture = m_Gesture->Gesture(); gesture != m_Shown) {
            // None is remembered too, though not listed. The same gesture made twice with None
            // between gives two entries; held for ten frames it gives one.
            m_Shown = gesture;
            if (gesture != ZADidaz::EContinuousGesture::None) {
                m_Seen.push_front(Engine::EnumName(gesture));
                // The newest is at the front, so a fourth entry pushes out the oldest at the back.
                if (m_Seen.size() > c_HistoryLength) {
                    m_Seen.pop_back();
                }
                ShowHistory();
            }
        }
        if (m_Dot && m_Slide->Gesture() == ZADidaz::ESlideGesture::Move) {
            // The slide's direction is scaled from pixels to a layout 1080 units wide: on a screen
            // 540 pixels wide the factor is 2, and 10 pixels move the dot by 20 units.
            m_Dot->SetAnchoredPosition(m_Dot->AnchoredPosition() + m_Slide->Direction() * PixelsToUnits());
        }
    }

private:
    static constexpr size_t c_HistoryLength = 3;

    /// The pad's rectangle in shares of the screen, from its lower left corner.
    Engine::Rect PadZone() const {
        // Without a pad the whole screen is the zone.
        if (!m_Pad) {
            return {0.0f, 0.0f, 1.0f, 1.0f};
        }
        const Engine::Rect pixels = Engine::RectTransformUtility::ScreenRect(*m_Pad);
        const Engine::Vector2 screen(Engine::Device::Profile().ScreenSize);
        // On a screen 1080 pixels wide, a pad that starts at 108 and is 864 wide gives x 0.1 and
        // width 0.8.
        return {Engine::Vector2(pixels.x, pixels.y) / screen, Engine::Vector2(pixels.width, pixels.height) / screen};
    }

    float PixelsToUnits() const {
        const float width = static_cast<float>(Engine::Device::Profile().ScreenSize.x);
        // A width of 0 would divide by zero, so the factor falls back to 1.
        return width > 0.0f ? 1080.0f / width : 1.0f;
    }

    void ShowHistory() {
        if (!m_History) {
            return;
        }
        std::string text = m_Seen.empty() ? "Swipe or tap in the pad" : "";
        for (const std::string& name : m_Seen) {
            // The text is empty only before the first name, so each later name gets a line break
            // in front and none trails at the end.
            text += text.empty() ? name : "\n" + name;
        }
        m_History->SetText(text);
    }

    Engine::Ref<Engine::RectTransform> m_Pad;
    Engine::Ref<Engine::RectTransform> m_Dot;
    Engine::Ref<Engine::Text> m_History;

    std::shared_ptr<ZADidaz::ContinuousGesture> m_Gesture;
    std::shared_ptr<ZADidaz::SlideGesture> m_Slide;
    ZADidaz::EContinuousGesture m_Shown = ZADidaz::EContinuousGesture::None;
    std::deque<std::string> m_Seen;
    bool m_DetectedUI = true;
};

const Engine::Registered<GestureSample> c_GestureSampleType;

}  // namespace Gallery
