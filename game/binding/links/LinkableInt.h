#pragma once

#include "engine/core/object/Edition.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Text;
}

namespace Quorvel {
class AudioRemote;
class OperatorCompare;
class OperatorBetween;
}  // namespace Quorvel

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class IntLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes an integer into integer variables and linkers, texts, sound parameters and the comparison and range
/// operators. Main thread only.
class LinkableInt : public Linkable<int> {
public:
    static void Describe(Engine::TypeBuilder<LinkableInt>& type);

    LinkableInt() : Linkable(&Table), m_Edition(Engine::CreationEdition()) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    /// Whether texts show the number grouped in the display culture ("N0") rather than as plain digits. Not saved.
    bool Localized() const { return m_Localized; }
    void SetLocalized(bool localized) { m_Localized = localized; }

    void UpdateComponent(const int& value, DataAssets::Variables::DataAssetVariable<int>& variable);
    void UpdateComponent(const int& value, DataAssets::Variables::IntLinker& linker);
    void UpdateComponent(const int& value, Engine::Text& text);
    void UpdateComponent(const int& value, AudioRemote& remote);
    /// The operators evaluate at once.
    void UpdateComponent(const int& value, OperatorCompare& compare);
    void UpdateComponent(const int& value, OperatorBetween& between);

private:
    bool m_Localized = true;
    Engine::Edition m_Edition;
};

}  // namespace Quorvel::Link
