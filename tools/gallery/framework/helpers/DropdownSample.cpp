/*
 * Resolves its controls by name once in `Start`, then works from clicks alone: a choice copies its
 * label's text to the picker and closes the dropdown, while the button "Mistake" runs a lookup
 * whose outcome is written to `m_Search`.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"
#include "framework/ui/QBDropdown.h"

namespace Gallery {

/// A screen that finds its controls by name: a dropdown of choices, and a button that asks for a name that is not
/// there.
class DropdownSample : public ZADidaz::QBBehaviour {
protected:
    void Start() override {
        QBBehaviour::Start();
        FindComponent(m_Dropdown, "Dropdown");
        FindComponent(m_Chosen, "Picker/Label");
        FindComponent(m_Search, "Search");
        for (const auto& choice : FindComponent<Engine::Button>("Choices", nullptr, false, true)) {
            // The lambda keeps its own copy of `choice`, so each button hands itself to `Choose`
            // after the loop has ended.
            choice->OnClick.Subscribe(this, [this, choice] { Choose(*choice); });
        }
        if (Engine::Ref<Engine::Button> mistake; FindComponent(mistake, "Mistake")) {
            mistake->OnClick.Subscribe(this, &DropdownSample::FindWrongName);
        }
    }

private:
    void Choose(const Engine::Button& choice) {
        // The lookup is given the clicked choice's object, so that a "Label" belonging to another
        // control is not taken instead.
        if (Engine::Ref<Engine::Text> label; FindComponent(label, "Label", {}, choice.GetGameObject())) {
            m_Chosen->SetText(label->GetText());
        }
        m_Dropdown->Close(false);
    }

    void FindWrongName() {
        Engine::Ref<Engine::Button> missing;
        const bool found = FindComponent(missing, "Encore");
        // `Start` may have left this reference empty, so the result is shown only if there is a
        // text to show it on.
        if (m_Search) {
            m_Search->SetText(found ? "Found Encore" : "Nothing here is named Encore: the log says so");
        }
    }

    Engine::Ref<ZADidaz::QBDropdown> m_Dropdown;
    Engine::Ref<Engine::Text> m_Chosen;
    Engine::Ref<Engine::Text> m_Search;
};

const Engine::Registered<DropdownSample> c_DropdownSampleType;

}  // namespace Gallery
