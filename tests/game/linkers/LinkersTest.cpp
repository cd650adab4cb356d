/*
 * Checks the components that carry data onto the images, texts and animators of a scene: medal
 * sprites from tables, medal counts, translated terms and skins. The fixture installs a game
 * manager in Classic mode before a test and removes it afterwards, because the medal linkers
 * depend on the mode in play. Content and language are set up before the scene that uses them is
 * built, since the linkers do their first work during the build.
 */
#include <gmock/gmock.h>

#include "engine/animation/controllers/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/reflection/Json.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/linkers/MedalSpriteLinker.h"
#include "game/linkers/MedalsSongsLinker.h"
#include "game/screens/stack/GameManager.h"
#include "game/skins/SkinnableSimple.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// A manager that gives the tests a current game mode without changing scenes.
class StillGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StillGameManager>&) {}
    // The body has no co_await or co_return, so this is an ordinary function and the exception
    // leaves at the call itself, not when the routine is run.
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

const Engine::Registered<StillGameManager> c_StillGameManagerType;

class LinkersTest : public Testing::EngineFixture {
protected:
    LinkersTest() {
        manager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
        GameManager::SetInstance(manager.Get());
        manager->SetCurrentGameMode(GameModes::Classic);
    }
    // This body runs before the members and the base fixture are torn down, so the static instance
    // is cleared while the manager is still held.
    ~LinkersTest() override { GameManager::SetInstance(nullptr); }

    // The path is written into the YAML and also passed to Assets::Load, so both sides name the
    // same sprite.
    static const std::string& Sprite() {
        static const std::string path = "ZR2025/UI/Collectables/Icons/Count";
        return path;
    }

    Engine::Ref<StillGameManager> manager;
};

TEST_F(LinkersTest, AMedalSpriteComesFromTheTableOfTheModeInPlay) {
    // The lookup has two levels: ByMode takes the mode Classic to the table in the same document,
    // and that table takes Gold to the sprite path. "#Classic" needs its quotes, because YAML
    // would read a bare # after a space as a comment.
    AddContent("Data/Medals.yaml", R"(assets:
  Classic: {type: SpriteByMedalDictionary, items: [{Id: Gold, Value: {ConstantValue: )" +
                                       Sprite() + R"(}}]}
  ByMode: {type: SpriteByMedalDictionaryByGameModesDictionary, items: [{Id: Classic, Value: "#Classic"}]}
)");
    // The outer linker names no mode and so uses the manager's Classic, while Older asks for Feat
    // by itself. Both have done their work by the time Build returns.
    const auto root = Build(R"(name: Medal
Image: {}
MedalSpriteLinker: {MedalsDatabase: Data/Medals#ByMode, Medal: {ConstantValue: Gold}, MedalSprite: {links: [.:Image]}}
children:
  - name: Older
    Image: {}
    ZR2024.MedalSpriteLinker:
      MedalsDatabase: Data/Medals#ByMode
      GameMode: {ConstantValue: Feat}
      Medal: {ConstantValue: Gold}
      MedalSprite: {links: [.:Image]}
)");
    const auto sprite = Engine::Assets::Load<Engine::Sprite>(Sprite());
    // Comparing addresses works because loading the same path again gives the same sprite object.
    EXPECT_EQ(root->GetComponent<Engine::Image>()->GetSprite().Get(), sprite.Get());
    // Feat is not listed, and Silver has no sprite: both leave the image as it was.
    EXPECT_FALSE(root->GetTransform()->Find("Older")->GetComponent<Engine::Image>()->GetSprite());
    // The JSON names just Medal, so the database and the linked image keep their values.
    Engine::Json::FromJsonOverwrite(R"({"Medal":{"ConstantValue":"Silver"}})",
                                    *root->GetComponent<MedalSpriteLinker>());
    // The image still shows the Gold sprite. Clearing it first means that a sprite found after the
    // update could have come from nowhere but the linker.
    root->GetComponent<Engine::Image>()->SetSprite(nullptr);
    root->GetComponent<MedalSpriteLinker>()->UpdateVariables();
    EXPECT_FALSE(root->GetComponent<Engine::Image>()->GetSprite());
}

TEST_F(LinkersTest, MedalsAreCountedOverTheCatalogueIntoATextAndTheAnimator) {
    AddContent("Data/Count.yaml", "type: AnimatorController\nparameters: [[Score, Int]]\nstates: [{name: Idle}]\n");
    // Build is wrapped for use twice, as the linker counts while the scene is made: once before a
    // source is set, which gives 0, and once after.
    const auto build = [this] {
        return Build(R"(name: Count
Animator: {controller: Data/Count}
Text: {text: ""}
MedalsSongsLinker: {Medal: {ConstantValue: Gold}, MedalByType: {links: [.:Text]}, Medals: .}
)");
    };
    const auto empty = build();
    EXPECT_EQ(empty->GetComponent<Engine::Animator>()->GetInteger("Score"), 0);
    EXPECT_EQ(empty->GetComponent<Engine::Text>()->GetText(), "0");

    std::vector<std::pair<Medal, GameModes>> asked;
    MedalsSongsLinker::SetSongMedals([&asked](Medal medal, GameModes mode) {
        asked.emplace_back(medal, mode);
        return std::vector<int>{600, 0, 700};
    });
    const auto full = build();
    // 600 + 0 + 700 makes 1300. The animator takes the bare integer, the text takes it with a
    // thousands separator.
    EXPECT_EQ(full->GetComponent<Engine::Animator>()->GetInteger("Score"), 1300);
    EXPECT_EQ(full->GetComponent<Engine::Text>()->GetText(), "1,300");
    // One entry means the source was asked a single time, with the linker's medal and the
    // manager's mode.
    EXPECT_THAT(asked, testing::ElementsAre(std::pair(Medal::Gold, GameModes::Classic)));
}

TEST_F(LinkersTest, TermsSpriteSetsAndSkinsReachTheirTexts) {
    AddContent("Data/Gem.yaml", R"(type: ObjectSkin
PlayerColor: {ConstantValue: "#FF00FF"}
Sprite: {ConstantValue: )" + Sprite() +
                                    R"(}
Material: {type: Material}
)");
    // Must come before Build, where the terms are looked up; the same holds for the two error
    // messages announced next.
    Engine::Terms::SetCurrentLanguage("GERMAN");
    ExpectError("Missing link SpriteAssetPS4 on Icons");
    AllowErrors("Problem with getting the term");
    const auto root = Build(R"(name: Texts
children:
  - {name: Genre, Text: {text: ""}, TermLocalizeLinker: {Term: {ConstantValue: {Value: Common/Genre/Ballad}}, text: .:Text}}
  - {name: Unknown, Text: {text: ""}, TermLocalizeLinker: {Term: {ConstantValue: {Value: No/Such/Term}}, text: .:Text}}
  - {name: Icons, Text: {text: ""}, SpriteAssetPlatformLinker: {Text: .:Text}}
  - name: Tile
    Image: {}
    SkinnableSimple: {_color: {links: [.:Image]}, _sprite: {links: [.:Image]}}
)");
    const auto text = [&](const char* name) {
        return root->GetTransform()->Find(name)->GetComponent<Engine::Text>()->GetText();
    };
    EXPECT_EQ(text("Genre"), "Ballade");
    // An unknown term is shown as its own path behind a #, so the gap is visible on screen.
    EXPECT_EQ(text("Unknown"), "#No/Such/Term");

    const auto tile = root->GetTransform()->Find("Tile");
    const auto image = tile->GetComponent<Engine::Image>();
    const auto skinnable = tile->GetComponent<SkinnableSimple>();
    skinnable->SetSkin(Engine::Assets::Load<ObjectSkin>("Data/Gem").Get());
    // FF, 00 and FF become 1, 0 and 1; with no alpha digits given, alpha is full.
    EXPECT_EQ(image->GetColor(), Engine::Color(1, 0, 1, 1));
    EXPECT_TRUE(image->GetSprite());
    // Taking the skin away does not restore the earlier look: the last colour stays. The cast
    // gives the null its pointer type.
    skinnable->SetSkin(static_cast<ObjectSkin*>(nullptr));
    EXPECT_EQ(image->GetColor(), Engine::Color(1, 0, 1, 1));
}

}  // namespace
}  // namespace Quorvel
