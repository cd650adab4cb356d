#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Draws first names from the comma-separated name lists packaged with the app; the nickname proposals start from
/// it. The lists are shared by the process: the packaged ones are loaded once on the first draw, and a component
/// placed in a scene adds its own, one a frame. It also grows names character by character from a list, for the
/// demo scene. Main thread only.
class NameGenerator : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<NameGenerator>& type);

    static constexpr std::string_view c_NoName = "ThereIsAnIssue";
    static constexpr std::string_view c_Filler = "Sang";

    /// A name from a list chosen at random, each list as likely as the others; c_NoName when there is none.
    static std::string GenerateName();

    /// Loads the packaged lists on the first call only, even when that load failed.
    static void Intialize();
    static void LoadAndImportNameTemplates();
    /// A missing list is logged and skipped, so the lists after it sit one place lower.
    static void LoadAndImportNameTemplate(std::string_view templateName, int minCharCount);
    /// Entries shorter than `minCharCount` UTF-16 units, blank ones included, become c_Filler.
    static std::vector<std::string> ParseNameTemplate(std::string_view text, int minCharCount);
    static void ImportNameTemplate(std::string_view text, int minCharCount);

    static const std::vector<std::vector<std::string>>& AllNameTemplates();
    /// Whether the component last created in a scene has imported all of its lists.
    static bool IsAllNameImported();

    /// Grows a name from the start of a random entry of list `templateIndex`, within that list's lengths.
    static std::string GenerateName(int templateIndex, int looseliness);
    static std::string GenerateName(int templateIndex, int maxLength, int minLength, int looseliness);
    /// Appends characters that follow the last `order` characters in the current list, until an end is drawn.
    static std::string GeneratedName(std::string sourceString, int order, int depth);

protected:
    void Awake() override;

private:
    Engine::Routine ImportNameTemplates();

    std::vector<Engine::Ref<Engine::TextAsset>> m_NameTemplatesData;
    bool m_IsAllNameImported = false;
};

}  // namespace Quorvel
