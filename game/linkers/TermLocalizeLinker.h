#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel {

/// Shows the translation of a term, a constant or a shared variable, in a text when enabled and when content calls
/// `UpdateLinks`. Main thread only.
class TermLocalizeLinker : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<TermLocalizeLinker>& type);

    void UpdateLinks();

protected:
    void OnEnable() override { UpdateLinks(); }

private:
    DataAssets::Variables::TermReference m_Term;
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Quorvel
