#pragma once

#include "engine/core/object/Edition.h"
#include "game/binding/links/Linkable.h"
#include "game/terms/Term.h"

namespace Engine {
class Text;
class Localize;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class TermLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a term into term variables and linkers, into texts (its translation) and into localise components (its
/// key). A text keeps what it shows when the translation is missing or empty, and the engine log says so, as a
/// warning in 2025 and an error in 2024. Main thread only.
class LinkableTerm : public Linkable<Term> {
public:
    static void Describe(Engine::TypeBuilder<LinkableTerm>& type);

    LinkableTerm() : Linkable(&Table), m_Edition(Engine::CreationEdition()) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Term& value, DataAssets::Variables::DataAssetVariable<Term>& variable);
    void UpdateComponent(const Term& value, DataAssets::Variables::TermLinker& linker);
    void UpdateComponent(const Term& value, Engine::Text& text);
    void UpdateComponent(const Term& value, Engine::Localize& localize);

private:
    Engine::Edition m_Edition;
};

}  // namespace Quorvel::Link
