#pragma once

#include <optional>
#include <string>

#include "game/binding/links/Linkable.h"

namespace Engine {
class Text;
}

namespace Quorvel {
class AudioRemote;
}

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class StringLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes a text into text variables and linkers, texts and the parameter name of remote sounds; absent text shows
/// as empty. Main thread only.
class LinkableString : public Linkable<std::optional<std::string>> {
public:
    using Text = std::optional<std::string>;

    static void Describe(Engine::TypeBuilder<LinkableString>& type);

    LinkableString() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Text& value, DataAssets::Variables::DataAssetVariable<Text>& variable);
    void UpdateComponent(const Text& value, DataAssets::Variables::StringLinker& linker);
    void UpdateComponent(const Text& value, Engine::Text& text);
    void UpdateComponent(const Text& value, AudioRemote& remote);
};

}  // namespace Quorvel::Link
