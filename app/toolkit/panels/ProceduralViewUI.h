#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/toolkit/panels/BaseUI.h"
#include "engine/core/reflection/Enum.h"

namespace QBGame::UI {

/// A panel whose content is a vertical list built at run time from templates: titles, subtitles, property and
/// category lines, spaces, buttons, toggles and sliders. Clearing keeps every item on a stack of its kind for the
/// next build, so a rebuild copies and registers templates only for items beyond the largest build so far.
class ProceduralViewUI : public BaseUI {
public:
    static constexpr const char* c_PropertyFormat = "{0}{1}: <color=red>{2}</color>";
    static constexpr const char* c_CategoryFormat = "{0}{1}";
    static constexpr const char* c_SubTextFormat = "{0}{1}";

    static void Describe(Engine::TypeBuilder<ProceduralViewUI>& type);

    void ActivateView(bool active);
    void SetTitle(const std::string& title, bool localize);
    Engine::Ref<Engine::Text> CreateTitle(const std::string& name, bool localize);
    Engine::Ref<Engine::Text> CreateSubTitle(const std::string& name, bool localize);
    Engine::Ref<Engine::Text> CreateCategory(const std::string& name, bool localize, const std::string& suffix = {});
    Engine::Ref<Engine::Text> CreateProperty(const std::string& name, const std::string& value, bool localizeName,
                                             bool localizeValue, const std::string& suffix = {});
    Engine::Ref<Engine::Transform> CreateSpace();
    Engine::Ref<Engine::Button> CreateButton(const std::string& name, bool localize, const std::string& suffix = {});
    Engine::Ref<Engine::Toggle> CreateToggle(const std::string& name, bool localize, bool isOn,
                                             const std::string& suffix = {});
    Engine::Ref<Engine::Slider> CreateSlider(const std::string& name, float value);
    /// A button labelled with the reference's display name, remembered with it.
    Engine::Ref<Engine::Button> CreateLink(const std::string& reference);
    /// One link button for each value from 0 to count - 1, labelled with the value's name.
    template <class Enumeration>
    void CreateEnumButtonsList(int count) {
        for (int value = 0; value < count; ++value) {
            CreateLink(Engine::EnumName(static_cast<Enumeration>(value)));
        }
    }
    Engine::Ref<Engine::Button> CreateList(const std::string& name, const std::vector<std::string>& list, bool localize,
                                           const std::string& suffix = {});
    void RecycleUIElements();

    void SetTitleText(Engine::Text* text, const std::string& name, bool localize);
    void SetCategoryText(Engine::Text* text, const std::string& name, bool localize, const std::string& suffix);
    void SetPropertyText(Engine::Text* text, const std::string& name, const std::string& value, bool localizeName,
                         bool localizeValue, const std::string& suffix);

    /// The reference behind a link button, or empty.
    std::string ReferenceOf(const Engine::Button* button) const;

protected:
    void FindComponents() override;
    virtual std::string GetDisplayNameFromReference(const std::string& reference) const { return reference; }

private:
    /// One kind of item: its template, the items shown and the recycled ones.
    struct Kind {
        Engine::Ref<Engine::GameObject> itemTemplate;
        std::vector<Engine::Ref<Engine::GameObject>> shown;
        std::vector<Engine::Ref<Engine::GameObject>> unused;
    };

    Engine::GameObject* Take(Kind& kind);
    static Engine::Text* LabelOf(Engine::GameObject* item);
    Engine::Ref<Engine::Text> MakeText(Kind& kind, const std::string& name, const std::string& text);

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::GameObject> m_ProceduralView;
    Engine::Ref<Engine::Transform> m_Content;
    Engine::Ref<Engine::Transform> m_Templates;
    Kind m_Titles;
    Kind m_SubTitles;
    Kind m_Properties;
    Kind m_Categories;
    Kind m_Spaces;
    Kind m_Buttons;
    Kind m_Toggles;
    Kind m_Sliders;
    std::map<Engine::Ref<Engine::Button>, std::string> m_ButtonToReference;
};

}  // namespace QBGame::UI
