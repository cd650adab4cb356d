#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LinearLayoutGroups.h"

namespace Quorvel {

/// One button hint: an icon's inline markup and a localised label in one text. Its object is named after the label's
/// term, which is how a bar finds it again. The hint objects come from the UI pools. Main thread only.
class Helper : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Helper>& type);

    /// Shows the icon markup and the term's text; a gap of three spaces follows every ">".
    void SetTerm(const std::string& term, const std::string& controllerIcon, int Priority, bool activeImage);
    /// The 2024 form: a prefix before the text, one space after every ">".
    void SetTerm2024(const std::string& term, bool activeImage, int Priority, const std::string& prefix);
    /// Back to the state of a free hint.
    void Reset();
    /// Translates the label again in the current language; the developer "Cheat" hint keeps its text.
    void UpdateTerm();

    bool ActiveImage() const { return m_ActiveImage; }
    void SetActiveImage(bool active);
    int GetPriority() const { return priority; }
    const std::string& ControllerIcon() const { return _controllerIcon; }

    Engine::Ref<Engine::Text> input;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::HorizontalLayoutGroup> layoutGroup;

private:
    void ShowImage(bool activeImage);

    int priority = -1;
    std::string _controllerIcon;
    bool m_ActiveImage = false;
};

}  // namespace Quorvel
