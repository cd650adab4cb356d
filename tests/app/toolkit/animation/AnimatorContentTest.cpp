#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/toolkit/animation/UI_CommonAnimator.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ContentReader.h"
#include "engine/content/Expander.h"
#include "engine/scene/GameObject.h"
#include "tests/support/base/BaseFixture.h"

namespace QBGame {
namespace {

/// The folders of the screens' layouts and of the parts they are made of.
constexpr std::array<std::string_view, 4> c_LayoutFolders{"Kit", "Common/UI", "ZR2025/UI", "ZR2024/UI"};
constexpr std::array<std::string_view, 2> c_AnimatorTypes{"UI_CommonAnimator", "UI_BumpAnim"};

/// Scenes and data assets lie beside the layouts.
bool IsLayout(const std::string& path) {
    const Engine::Node& file = Engine::ContentFiles::ReadYaml(path);
    return file.IsMap() && file.Find("objects") == nullptr && file.Find("type") == nullptr;
}

/// Finds the animators of a layout as its file and the files it extends make it, and reports those with a channel
/// that has nothing to follow. Each is read into a component of its own, as the layout's load would read it.
class AnimatorSearch {
public:
    explicit AnimatorSearch(std::string path) : m_Path(std::move(path)) {}

    void Walk(const Engine::Node& node, const std::string& place, Engine::Edition edition,
              std::vector<std::string>& silent) {
        for (const std::string_view type : c_AnimatorTypes) {
            if (const Engine::Node* fields = node.Find(type)) {
                Check(type, *fields, place, edition, silent);
            }
        }
        for (const Engine::Node& child : node["children"].Items()) {
            Walk(child, place + "/" + child["name"].AsText(), edition, silent);
        }
    }

private:
    void Check(std::string_view type, const Engine::Node& fields, const std::string& place, Engine::Edition edition,
               std::vector<std::string>& silent) {
        Engine::ContentReader reader(m_Path, edition);
        const Engine::Node alone = Engine::Node::Map(
            {{"name", Engine::Node("Animator")}, {"RectTransform", Engine::Node::Map()}, {std::string(type), fields}});
        const Engine::Ref<Engine::GameObject> object = reader.BuildObjects({alone}).front();
        const auto animator = object->GetComponent<UI_CommonAnimator>();
        for (const std::string_view channel : animator->SilentChannels()) {
            silent.push_back(fmt::format("{} ({}): {} \"{}\" has no data for its {}", m_Path,
                                         Engine::EditionName(edition), place, animator->AnimName(), channel));
        }
    }

    std::string m_Path;
};

class AnimatorContentTest : public Testing::BaseFixture {};

// An animator that switches a channel on without a curve or a gradient for it skips that channel at every frame:
// what it was meant to show never moves, like a display that stays at the alpha it was loaded with.
TEST_F(AnimatorContentTest, EveryLayoutsAnimatorsHaveDataForEachChannelTheySwitchOn) {
    std::vector<std::string> silent;
    int layouts = 0;
    for (const std::string_view folder : c_LayoutFolders) {
        for (const std::string& file : Engine::ContentFiles::List(folder)) {
            const std::string path = file.substr(0, file.rfind('.'));
            if (!file.ends_with(".yaml") || !IsLayout(path)) {
                continue;
            }
            ++layouts;
            for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
                if (const auto own = Engine::Expander::OwnEdition(path); own && *own != edition) {
                    continue;
                }
                const Engine::Node layout = Engine::Expander(edition).ExpandLayout(path);
                AnimatorSearch(path).Walk(layout, layout["name"].IsNull() ? path : layout["name"].AsText(), edition,
                                          silent);
            }
        }
    }
    EXPECT_GT(layouts, 100);
    EXPECT_THAT(silent, testing::IsEmpty());
}

}  // namespace
}  // namespace QBGame
