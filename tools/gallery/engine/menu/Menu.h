/*
 * Declares a behaviour that fills a list when it wakes and reports picks through events, so a pick
 * has no effect until someone subscribes.
 */
#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Gallery {

/// Lists the catalogue's scenes by topic, and tells what the user picks.
class Menu : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Menu>& type);

    Engine::Ref<Engine::ScrollRect> ScrollView() const;

    // Carries the scene's full name with its topic, not the spaced label.
    Engine::Event<const std::string&> OnScenePicked;
    // Carries no edition; the listener works out the other one from the edition it shows.
    Engine::Event<> OnOtherEditionPicked;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> AddRow(Engine::GameObject& pattern, const std::string& name);
    void AddEntry(const std::string& scene, const std::string& topic);

    Engine::Ref<Engine::Transform> m_List;
    Engine::Ref<Engine::GameObject> m_Heading;
    Engine::Ref<Engine::GameObject> m_Entry;
    Engine::Ref<Engine::Text> m_Summary;
    Engine::Ref<Engine::Button> m_Edition;
};

}  // namespace Gallery
