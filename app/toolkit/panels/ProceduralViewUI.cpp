/*
 * Builds lists of text rows, buttons, toggles and sliders at run time by copying templates found
 * by name below its object. Each kind of row has a template, a list of shown items and a pool of
 * unused ones. The Create methods get an item from Take, which prefers the pool, then name and
 * fill it; RecycleUIElements empties the view back into the pools. FindComponents has to run
 * before any of them, since without the content parent or a template they return null.
 */
#include "app/toolkit/panels/ProceduralViewUI.h"

#include "app/toolkit/display/LocalizationWrapper.h"
#include "app/toolkit/events/RegisterUI.h"
#include "engine/core/text/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"
#include "framework/scene/Finder.h"

namespace QBGame::UI {
namespace {

const Engine::Registered<ProceduralViewUI> c_ProceduralViewUIType;

// Only the shown text passes through here; object names are made from the raw text, so handlers
// that match names work in every language.
std::string Localized(const std::string& text, bool localize) {
    return localize ? LocalizationWrapper::GetLocalizedText(text) : text;
}

std::string Format(const char* format, const std::string& a, const std::string& b) {
    return Engine::Culture::Invariant().FormatComposite(format, a, b);
}

}  // namespace

void ProceduralViewUI::Describe(Engine::TypeBuilder<ProceduralViewUI>& /*type*/) {}

void ProceduralViewUI::FindComponents() {
    const auto find = [this](Kind& kind, const char* name) {
        kind.itemTemplate = ZADidaz::Finder::FindSceneObject(GetGameObject(), name);
        ZADidaz::EngineExtensions::IsValid(kind.itemTemplate, name, true, this);
    };
    find(m_Titles, "Title");
    find(m_SubTitles, "SubTitle");
    find(m_Properties, "Property");
    find(m_Categories, "Category");
    find(m_Spaces, "Space");
    find(m_Buttons, "Button");
    find(m_Toggles, "Toggle");
    find(m_Sliders, "Slider");
    m_Content = ZADidaz::Finder::FindTransform(GetGameObject(), "Content");
    ZADidaz::EngineExtensions::IsValid(m_Content, "Content", true, this);
    m_Templates = ZADidaz::Finder::FindTransform(GetGameObject(), "Templates");
    if (ZADidaz::EngineExtensions::IsValid(m_Templates, "Templates", true, this)) {
        // Being inactive, this parent hides the templates and also the recycled items that are
        // later put below it.
        m_Templates->GetGameObject()->SetActive(false);
    }
    m_ProceduralView = ZADidaz::Finder::FindSceneObject(GetGameObject(), "ProceduralView");
    if (ZADidaz::EngineExtensions::IsValid(m_ProceduralView, "ProceduralView", true, this)) {
        // The view stays hidden until a derived panel calls ActivateView.
        m_ProceduralView->SetActive(false);
    }
}

void ProceduralViewUI::ActivateView(bool active) {
    SetActive(m_ProceduralView.Get(), active);
}

// Gives the next item of a kind, from the pool or as a new copy, or null when there is no content
// parent or nothing to copy. A reused item still has the name, text and state of its last use, so
// the caller must set them again.
Engine::GameObject* ProceduralViewUI::Take(Kind& kind) {
    if (!m_Content) {
        return nullptr;
    }
    Engine::Ref<Engine::GameObject> item;
    // Pooled references may have become empty in the meantime; these are dropped until a live one
    // turns up or the pool runs out.
    while (!kind.unused.empty() && !item) {
        item = kind.unused.back();
        kind.unused.pop_back();
    }
    if (item) {
        item->GetTransform()->SetParent(m_Content, false);
        // Rows appear in the order of the calls, so a reused item has to move behind those already
        // there.
        item->GetTransform()->SetAsLastSibling();
    } else if (kind.itemTemplate) {
        item = Engine::Instantiate(kind.itemTemplate.Get(), m_Content.Get());
        item->SetActive(true);
        // Done for new copies only: a reused item was registered when it was first made.
        m_RegisterUI->RegisterUICallback(item, true);
    } else {
        return nullptr;
    }
    kind.shown.push_back(item);
    return item;
}

Engine::Text* ProceduralViewUI::LabelOf(Engine::GameObject* item) {
    return item ? item->GetComponentInChildren<Engine::Text>(false).Get() : nullptr;
}

// The label may be null although the row was made and is shown, so a null result does not mean
// that no row was added.
Engine::Ref<Engine::Text> ProceduralViewUI::MakeText(Kind& kind, const std::string& name, const std::string& text) {
    Engine::GameObject* item = Take(kind);
    if (item == nullptr) {
        return nullptr;
    }
    item->SetName(name);
    Engine::Text* label = LabelOf(item);
    if (label != nullptr) {
        label->SetText(text);
    }
    return label;
}

// The first call creates the title row and later ones rewrite it, so the panel keeps one title
// until the next recycling.
void ProceduralViewUI::SetTitle(const std::string& title, bool localize) {
    if (!m_Title) {
        m_Title = CreateTitle(title, localize);
        return;
    }
    SetTitleText(m_Title, title, localize);
}

Engine::Ref<Engine::Text> ProceduralViewUI::CreateTitle(const std::string& name, bool localize) {
    return MakeText(m_Titles, name, Localized(name, localize));
}

Engine::Ref<Engine::Text> ProceduralViewUI::CreateSubTitle(const std::string& name, bool localize) {
    return MakeText(m_SubTitles, name, Localized(name, localize));
}

Engine::Ref<Engine::Text> ProceduralViewUI::CreateCategory(const std::string& name, bool localize,
                                                           const std::string& suffix) {
    return MakeText(m_Categories, name + suffix, Format(c_CategoryFormat, Localized(name, localize), suffix));
}

Engine::Ref<Engine::Text> ProceduralViewUI::CreateProperty(const std::string& name, const std::string& value,
                                                           bool localizeName, bool localizeValue,
                                                           const std::string& suffix) {
    const std::string text = Engine::Culture::Invariant().FormatComposite(
        c_PropertyFormat, Localized(name, localizeName), suffix, Localized(value, localizeValue));
    return MakeText(m_Properties, name + suffix, text);
}

Engine::Ref<Engine::Transform> ProceduralViewUI::CreateSpace() {
    Engine::GameObject* item = Take(m_Spaces);
    return item ? item->GetTransform() : nullptr;
}

// The object's name is the raw name with the suffix directly behind it, such as "Forest_3" for
// "Forest" and "_3", and this is what button handlers can match.
Engine::Ref<Engine::Button> ProceduralViewUI::CreateButton(const std::string& name, bool localize,
                                                           const std::string& suffix) {
    Engine::GameObject* item = Take(m_Buttons);
    if (item == nullptr) {
        return nullptr;
    }
    item->SetName(name + suffix);
    if (Engine::Text* label = LabelOf(item)) {
        label->SetText(Format(c_SubTextFormat, Localized(name, localize), suffix));
    }
    return item->GetComponent<Engine::Button>();
}

Engine::Ref<Engine::Toggle> ProceduralViewUI::CreateToggle(const std::string& name, bool localize, bool isOn,
                                                           const std::string& suffix) {
    Engine::GameObject* item = Take(m_Toggles);
    if (item == nullptr) {
        return nullptr;
    }
    item->SetName(name + suffix);
    if (Engine::Text* label = LabelOf(item)) {
        label->SetText(Format(c_SubTextFormat, Localized(name, localize), suffix));
    }
    const Engine::Ref<Engine::Toggle> toggle = item->GetComponent<Engine::Toggle>();
    // The name is already set at this point, so a handler that runs on the change sees the new
    // name and not the one from the item's last use. An equal state is left untouched.
    if (toggle && toggle->IsOn() != isOn) {
        toggle->SetIsOn(isOn);
    }
    return toggle;
}

Engine::Ref<Engine::Slider> ProceduralViewUI::CreateSlider(const std::string& name, float value) {
    Engine::GameObject* item = Take(m_Sliders);
    if (item == nullptr) {
        return nullptr;
    }
    item->SetName(name);
    const Engine::Ref<Engine::Slider> slider = item->GetComponent<Engine::Slider>();
    if (slider) {
        slider->SetValue(value);
    }
    return slider;
}

Engine::Ref<Engine::Button> ProceduralViewUI::CreateLink(const std::string& reference) {
    Engine::GameObject* item = Take(m_Buttons);
    if (item == nullptr) {
        return nullptr;
    }
    const std::string label = GetDisplayNameFromReference(reference);
    item->SetName(label);
    if (Engine::Text* text = LabelOf(item)) {
        text->SetText(label);
    }
    const Engine::Ref<Engine::Button> button = item->GetComponent<Engine::Button>();
    if (button) {
        // The label shows only a display name, so the full reference is kept beside the button for
        // ReferenceOf.
        m_ButtonToReference[button] = reference;
    }
    return button;
}

// A list of three elements gives a property row with the value "3" and three link buttons below
// it, the last of which is returned. An empty list gives the row with "0" and returns null.
Engine::Ref<Engine::Button> ProceduralViewUI::CreateList(const std::string& name, const std::vector<std::string>& list,
                                                         bool localize, const std::string& suffix) {
    CreateProperty(name, std::to_string(list.size()), localize, false, suffix);
    Engine::Ref<Engine::Button> last;
    for (const std::string& element : list) {
        last = CreateLink(element);
    }
    return last;
}

void ProceduralViewUI::RecycleUIElements() {
    for (Kind* kind :
         {&m_Titles, &m_SubTitles, &m_Categories, &m_Properties, &m_Spaces, &m_Buttons, &m_Toggles, &m_Sliders}) {
        // Walked backwards because Take draws from the end of the pool. Shown items A, B, C are
        // stored as C, B, A, so with an empty pool before, the next build gets A first and each
        // item returns to its old place.
        for (auto item = kind->shown.rbegin(); item != kind->shown.rend(); ++item) {
            if (*item && m_Templates) {
                (*item)->GetTransform()->SetParent(m_Templates, false);
                kind->unused.push_back(*item);
            }
        }
        kind->shown.clear();
    }
    // A recycled button may next serve as a plain one from CreateButton, and an entry left here
    // would still give it the old reference.
    m_ButtonToReference.clear();
    // Without this SetTitle would write to a label that now lies hidden in the pool, and no title
    // would appear.
    m_Title = nullptr;
}

// The map is keyed by Ref while the caller holds a plain pointer, so the entries are compared one
// by one. An empty text means that the button is no link.
std::string ProceduralViewUI::ReferenceOf(const Engine::Button* button) const {
    for (const auto& [key, reference] : m_ButtonToReference) {
        if (key.Get() == button) {
            return reference;
        }
    }
    return {};
}

void ProceduralViewUI::SetTitleText(Engine::Text* text, const std::string& name, bool localize) {
    SetText(text, name, localize);
}

// Rewrites the label in the format CreateCategory uses. The object's name stays as it was created,
// so matching by name is not affected.
void ProceduralViewUI::SetCategoryText(Engine::Text* text, const std::string& name, bool localize,
                                       const std::string& suffix) {
    if (text != nullptr) {
        text->SetText(Format(c_CategoryFormat, Localized(name, localize), suffix));
    }
}

// Name, suffix and value go in the same order as in CreateProperty; a change to the format's
// places must suit both.
void ProceduralViewUI::SetPropertyText(Engine::Text* text, const std::string& name, const std::string& value,
                                       bool localizeName, bool localizeValue, const std::string& suffix) {
    if (text != nullptr) {
        text->SetText(Engine::Culture::Invariant().FormatComposite(c_PropertyFormat, Localized(name, localizeName),
                                                                   suffix, Localized(value, localizeValue)));
    }
}

}  // namespace QBGame::UI
