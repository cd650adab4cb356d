#pragma once

#include <string>
#include <vector>

#include "framework/controllers/HumanController.h"

namespace Gallery {

/// The sample title's controller: binds a player's seven buttons as the controller manager stores them, for the kind
/// of controller it reads, and writes down what it is told, as "A down", "Left up", "Up held" or "Right touched".
/// Main thread only.
class SampleController : public ZADidaz::HumanController {
public:
    explicit SampleController(ZADidaz::ETouchStyle touchStyle = ZADidaz::ETouchStyle::Custom);

    /// Binds every button; an axis binding of the manager is bound as an axis with a threshold of 0.5.
    void RegisterInputs() override;

    const std::vector<std::string>& Events() const { return m_Events; }
    void ClearEvents() { m_Events.clear(); }

    /// An axis of the sample's own, for actions that the manager does not know.
    void BindAxis(const ZADidaz::ReferenceKey& action, const std::string& axisName, int sign, float threshold);

protected:
    void OnKey(const ZADidaz::ReferenceKey& action, bool pressed, bool changed) override;
    void OnTouch(const ZADidaz::ReferenceKey& action) override;
    void OnAxis(const ZADidaz::ReferenceKey& action, bool pressed, bool changed) override;

private:
    void Report(const ZADidaz::ReferenceKey& action, bool pressed, bool changed);

    std::vector<std::string> m_Events;
};

}  // namespace Gallery
