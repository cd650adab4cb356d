/*
 * Rebinds each button from what the controller manager stores and turns the callbacks that follow
 * into text events. RegisterInputs chooses a key or an axis for a button by the type of the stored
 * value. Key and axis callbacks meet in Report, which names the state, while a touch is logged
 * directly. Each event that is logged also goes out through TrigAction with its state as the
 * argument.
 */
#include "tools/gallery/framework/extras/controllers/SampleController.h"

#include "engine/core/reflection/Enum.h"
#include "framework/controllers/ControllerManager.h"

namespace Gallery {
namespace {

std::string ActionName(const ZADidaz::ReferenceKey& action) {
    if (const std::optional<ZADidaz::EButton> button = action.TryAs<ZADidaz::EButton>()) {
        return Engine::EnumTableOf<ZADidaz::EButton>().NameOf(static_cast<int64_t>(*button));
    }
    return action.ToString();
}

}  // namespace

SampleController::SampleController(ZADidaz::ETouchStyle touchStyle) : HumanController(touchStyle) {}

void SampleController::RegisterInputs() {
    const std::shared_ptr<ZADidaz::ControllerManager> manager = Manager();
    if (!manager) {
        return;
    }
    // A negative player id reads the bindings of player 0.
    const int player = PlayerId() < 0 ? 0 : PlayerId();
    for (int btn = 0; btn < static_cast<int>(ZADidaz::EButton::Count); ++btn) {
        const auto button = static_cast<ZADidaz::EButton>(btn);
        // Both kinds go first, so a button that changes from key to axis, or back, does not keep
        // its former binding.
        UnRegisterKey(button);
        UnRegisterAxis(button);
        const ZADidaz::Value data = manager->GetInputData(player, Ctrl(), button);
        if (const auto axis = data.TryAs<ZADidaz::ArrayListPtr>(); axis && *axis) {
            RegisterAxis(button, **axis, 0.5f);
        } else {
            // A value that is neither a filled list nor an int is registered as key 0.
            RegisterKey(button, data.TryAs<int>().value_or(0));
        }
    }
}

void SampleController::BindAxis(const ZADidaz::ReferenceKey& action, const std::string& axisName, int sign,
                                float threshold) {
    RegisterAxis(action, {ZADidaz::Value(axisName), ZADidaz::Value(sign)}, threshold);
}

void SampleController::OnKey(const ZADidaz::ReferenceKey& action, bool pressed, bool changed) {
    Report(action, pressed, changed);
}

void SampleController::OnAxis(const ZADidaz::ReferenceKey& action, bool pressed, bool changed) {
    Report(action, pressed, changed);
}

void SampleController::OnTouch(const ZADidaz::ReferenceKey& action) {
    m_Events.push_back(ActionName(action) + " touched");
    TrigAction(action, {ZADidaz::Value(std::string("touched"))});
}

void SampleController::Report(const ZADidaz::ReferenceKey& action, bool pressed, bool changed) {
    if (!pressed && !changed) {
        return;
    }
    // Pressed and changed gives "down", changed alone gives "up", pressed alone gives "held";
    // neither has already returned above.
    const char* state = !changed ? "held" : (pressed ? "down" : "up");
    m_Events.push_back(ActionName(action) + " " + state);
    TrigAction(action, {ZADidaz::Value(std::string(state))});
}

}  // namespace Gallery
