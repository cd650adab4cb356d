/*
 * Builds the gallery's start list from the catalogue's scene names when the menu wakes: a heading
 * for each run of scenes that share a topic, then a row for each scene. The rows are copies of two
 * pattern objects that the content supplies through the described fields. A click opens nothing
 * here; it only raises one of the two events, and the subscriber decides where to go.
 */
#include "tools/gallery/engine/menu/Menu.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/content/ContentFiles.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Icon.h"
#include "engine/ui/graphics/Text.h"
#include "tools/gallery/engine/catalog/Catalog.h"

namespace Gallery {
namespace {

const Engine::Registered<Menu> c_MenuType;

/// "ScrollViews" reads "Scroll Views".
std::string SpacedName(std::string_view name) {
    std::string spaced;
    unsigned char previous = 0;
    // Taken as unsigned char, because the cctype functions are undefined for the negative values
    // that a plain char may hold.
    for (const unsigned char character : name) {
        // A space goes only between a lower-case letter and a capital or digit: "Level2" reads
        // "Level 2", while "UIText" stays whole.
        if (std::islower(previous) && (std::isupper(character) || std::isdigit(character))) {
            spaced += ' ';
        }
        spaced += static_cast<char>(character);
        previous = character;
    }
    return spaced;
}

// A topic that the icon file does not list gets the icon of "other", so that entry has to stay in
// the file.
std::string IconOfTopic(const std::string& topic) {
    const Engine::Node& icons = Engine::ContentFiles::ReadYaml("gallery/Icons");
    return (icons.Find(topic) ? icons[topic] : icons["other"]).AsText();
}

}  // namespace

// Awake uses all five fields without a null check, so the menu's content has to fill each of them.
void Menu::Describe(Engine::TypeBuilder<Menu>& type) {
    type.Field("list", &Menu::m_List);
    type.Field("heading", &Menu::m_Heading);
    type.Field("entry", &Menu::m_Entry);
    type.Field("summary", &Menu::m_Summary);
    type.Field("edition", &Menu::m_Edition);
}

Engine::Ref<Engine::ScrollRect> Menu::ScrollView() const {
    return m_List->GetComponentInParent<Engine::ScrollRect>();
}

void Menu::Awake() {
    const std::vector<std::string> scenes = Catalog::SceneNames();
    std::string topic;
    for (const std::string& scene : scenes) {
        // The topic is the text before the first slash, or the whole name if there is none. It is
        // compared only with the scene before, so the names must come grouped: "A/x", "A/y", "B/z"
        // gives two headings, but "A/x", "B/z", "A/y" would give three.
        if (const std::string next = scene.substr(0, scene.find('/')); next != topic) {
            topic = next;
            AddRow(*m_Heading, topic)->GetComponent<Engine::Text>()->SetText(topic);
        }
        AddEntry(scene, topic);
    }
    m_Summary->SetText(fmt::format("{} scenes, all made of content", scenes.size()));
    m_Edition->GetComponentInChildren<Engine::Text>(true)->SetText(GetEdition() == Engine::Edition::ZR2024 ? "2024"
                                                                                                           : "2025");
    m_Edition->OnClick.Subscribe(this, [this] { OnOtherEditionPicked.Raise(); });
}

// Copies a pattern into the list and switches the copy on, so the pattern itself can stay inactive
// in the content.
Engine::Ref<Engine::GameObject> Menu::AddRow(Engine::GameObject& pattern, const std::string& name) {
    const Engine::Ref<Engine::GameObject> row = Engine::Instantiate(&pattern, m_List);
    row->SetName(name);
    row->SetActive(true);
    return row;
}

void Menu::AddEntry(const std::string& scene, const std::string& topic) {
    // "Controls/ScrollViews" gets the label "Scroll Views" and keeps the full name as its detail.
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which takes the whole name.
    const std::string name = scene.substr(scene.rfind('/') + 1);
    const Engine::Ref<Engine::GameObject> entry = AddRow(*m_Entry, name);
    const Engine::Transform& parts = *entry->GetTransform();
    parts.Find("Texts/Label")->GetComponent<Engine::Text>()->SetText(SpacedName(name));
    parts.Find("Texts/Detail")->GetComponent<Engine::Text>()->SetText(scene);
    parts.Find("Badge")->GetComponentInChildren<Engine::Icon>(true)->SetIconName(IconOfTopic(topic));
    // The scene is captured by value, since the reference points into a list that is gone when
    // Awake returns.
    entry->GetComponent<Engine::Button>()->OnClick.Subscribe(this, [this, scene] { OnScenePicked.Raise(scene); });
}

}  // namespace Gallery
