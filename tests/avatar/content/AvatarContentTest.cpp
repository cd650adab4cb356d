/*
 * Starts an edition's game manager from its content and checks the avatars that come with it: the
 * placeholder picture, the animator controllers, three cast members and the looks of players. Each
 * test first starts the manager, then takes it from its singleton, loads a body and reads what
 * that body shows. The 2025 tests drive the animation through states set on the body, while the
 * 2024 tests set a shared in-game variable and the current song. Both editions also have a test in
 * which no body can be made and the placeholder must be delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "avatar/animation/ActorAvatarAnimations.h"
#include "avatar/animation/AvatarState.h"
#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/lipsync/NoteReader.h"
#include "avatar/manager/AvatarManager.h"
#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "avatar/props/AccessoryProp.h"
#include "avatar/renderer/zr2024/AvatarActor.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "avatar/view/ActorAvatarView.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/content/Assets.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/object/Object.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/binding/events/GameEvent.h"
#include "game/career/Actor.h"
#include "game/career/zr2024/CareerContent.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "game/songs/GameSong.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// Builds a song in memory with only its themes and genre set. The 2025 test varies the themes and
// leaves the genre at Pop; the 2024 test passes no themes and varies the genre.
Engine::Ref<GameSong> Song(std::vector<std::int32_t> themes, Genre genre = Genre::Pop) {
    Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
    song->ThemeValues() = std::move(themes);
    song->Genre_ = genre;
    return song;
}

/// The avatar content of each edition's game manager, as the app starts it.
class AvatarContent : public Testing::EngineFixture {
protected:
    // A failed ASSERT returns only from this helper, so the tests check the manager's instance
    // themselves before they use it.
    void StartGameManager(const char* path) {
        ASSERT_TRUE(Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>(path).Get()));
        Step();
    }

    template <class T>
    static Engine::Ref<T> Load(const std::string& path) {
        return Engine::Assets::Load<T>(path);
    }

    // A missing object gives a name that matches no expected one, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string NameOf(const Engine::Object* object) { return object != nullptr ? object->Name() : "none"; }
};

TEST_F(AvatarContent, The2025ManagerHasItsPlaceholderThemeMovesAndActors) {
    StartGameManager("ZR2025/QvGameManager");
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->AvatarPlaceholder);
    EXPECT_EQ(manager->AvatarPlaceholder->Width(), 256);

    // The set ignores which theme gave which name, but a name returned twice would leave fewer
    // than four entries and fail the comparison. Theme::Count is asked for as well, beside the
    // three real themes.
    const std::set<std::string> themes = {NameOf(manager->IngameControllers.Get(Theme::Love).Get()),
                                          NameOf(manager->IngameControllers.Get(Theme::Deep).Get()),
                                          NameOf(manager->IngameControllers.Get(Theme::Party).Get()),
                                          NameOf(manager->IngameControllers.Get(Theme::Count).Get())};
    EXPECT_EQ(themes, (std::set<std::string>{"InGameLove", "InGameDeep", "InGameParty", "InGame"}));

    // Each singer of the story gets its body, with its microphone in hand only on stage.
    int slot = 0;
    for (const char* name : {"Marisol", "Teodor", "Amaya"}) {
        SCOPED_TRACE(name);
        const Engine::Ref<Actor> actor = Load<Actor>(std::string("ZR2025/Avatar/Cast#") + name);
        ASSERT_TRUE(actor);
        // The slot rises with each actor, so the bodies go into slots 0, 1 and 2 and each
        // controller is fetched by the number it was loaded with.
        manager->LoadActor(nullptr, actor.Get(), slot);
        const std::shared_ptr<ActorAvatarController> controller = manager->GetActorAvatarController(slot);
        ASSERT_TRUE(controller && controller->View());
        const Engine::Ref<ActorAvatarAnimations> animations = controller->View()->ActorAvatarAnimations;
        ASSERT_TRUE(animations && animations->microphone);
        EXPECT_TRUE(animations->IsNameValid());
        // Setting Default first makes the hidden microphone a result of the state, whatever state
        // the load left behind.
        animations->SetState(ActorAvatarAnimations::State::Default);
        EXPECT_FALSE(animations->microphone->ActiveSelf());
        animations->SetState(ActorAvatarAnimations::State::Ingame);
        EXPECT_TRUE(animations->microphone->ActiveSelf());
        EXPECT_EQ(NameOf(animations->Animator()->Controller().Get()), "InGame");
        ++slot;
    }
}

TEST_F(AvatarContent, The2025BodySingsTheThemesMovesReactsToTheEditorAndMouthsTheLyrics) {
    AllowErrors("PlayfabInstance null");
    StartGameManager("ZR2025/QvGameManager");
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    ASSERT_NE(manager, nullptr);
    const std::shared_ptr<PlayerAvatarController> controller =
        manager->LoadPlayerAvatar(nullptr, std::make_shared<AvatarSavedData>(), 0, false);
    ASSERT_TRUE(controller && controller->View());
    const Engine::Ref<PlayerAvatarView> view = controller->View();
    // The view hands out its animations as a base type, while the states used below belong to the
    // player's class. A null result would mean that the body carries another kind of animations.
    auto* animations = dynamic_cast<PlayerAvatarAnimations*>(view->AvatarAnimations());
    ASSERT_NE(animations, nullptr);

    controller->SetIngameAnimatorController(*Song({static_cast<std::int32_t>(Theme::Party)}));
    animations->SetState(PlayerAvatarAnimations::State::Ingame);
    EXPECT_EQ(NameOf(animations->Animator()->Controller().Get()), "InGameParty");
    // The body is already in the Ingame state, so no state change follows this time and
    // UpdateAnimator is called to apply the new choice. A song without themes gets the plain
    // InGame controller, not the InGameParty left from the song before.
    controller->SetIngameAnimatorController(*Song({}));
    animations->UpdateAnimator();
    EXPECT_EQ(NameOf(animations->Animator()->Controller().Get()), "InGame");

    // The editor's idle, and the bounce of an item put on.
    const Engine::Ref<AvatarState> state = Load<AvatarState>("ZR2025/Avatar/AvatarState#State");
    ASSERT_TRUE(state);
    // The state is set on the body's animations but read from a separately loaded asset, so the
    // next expectations check that the two are connected.
    animations->SetState(PlayerAvatarAnimations::State::Customization);
    EXPECT_TRUE(state->IsCustomization());
    EXPECT_FALSE(state->IsIngame());
    Step(2);
    // The request is made on the asset and the body's animator has to answer it. Cheer must be
    // seen before Idle is waited for, because Idle alone could also be true when the bounce had
    // never begun.
    state->ValidGeneric();
    ASSERT_TRUE(WaitUntil([&] { return animations->Animator()->GetCurrentAnimatorStateInfo().IsName("Cheer"); }, 0.5));
    ASSERT_TRUE(WaitUntil([&] { return animations->Animator()->GetCurrentAnimatorStateInfo().IsName("Idle"); }, 2.0));

    // A sung note opens the mouth in its shape, read in the app's language.
    ASSERT_TRUE(view->NoteReader);
    const Engine::Ref<Engine::SkinnedMeshRenderer> head = view->HeadRenderer;
    ASSERT_TRUE(head && head->SharedMesh());
    // A negative index would mean that the head has no shape of this name, and the weight calls
    // below need a real one.
    const int a = head->SharedMesh()->GetBlendShapeIndex("A");
    ASSERT_GE(a, 0);
    EXPECT_EQ(head->GetBlendShapeWeight(a), 0.0f);
    // The weight changes over time, so the test uses loose bounds: above 5 after 20 steps while
    // the note is sung, then below 0.5 once the mouth has closed again.
    view->NoteReader->LaunchNoteReader("la", 1.0f, true);
    Step(20);
    EXPECT_GT(head->GetBlendShapeWeight(a), 5.0f);
    ASSERT_TRUE(WaitUntil([&] { return head->GetBlendShapeWeight(a) < 0.5f; }, 3.0));

    // The same grapheme must give OH before the language changes and U once French is current. The
    // change comes last, so the note above was still read in the starting language.
    EXPECT_EQ(view->NoteReader->GetPhonemeFromGrapheme("où"), "OH");
    ASSERT_TRUE(Engine::Terms::SetCurrentLanguage("fr"));
    EXPECT_EQ(view->NoteReader->GetPhonemeFromGrapheme("où"), "U");
}

TEST_F(AvatarContent, A2025LookWhoseBodyCannotBeMadeGetsThePlaceholder) {
    StartGameManager("ZR2025/QvGameManager");
    // Outside the ZR2024 namespace this name means the 2025 manager; the tests further down use a
    // different class of the same name.
    AvatarManager* manager = dynamic_cast<AvatarManager*>(AvatarManagerBase::Instance());
    ASSERT_NE(manager, nullptr);
    // Without its loader the manager cannot make a player's body, which is how this test brings
    // about the failure.
    manager->m_PlayerAvatarLoader = nullptr;
    std::vector<Engine::Ref<Engine::Texture2D>> pictures;
    // The picture arrives through the callback, so the test waits for the vector to fill instead
    // of reading a return value.
    manager->EnqueueScreenshot(std::make_shared<AvatarSavedData>(), false,
                               [&](Engine::Ref<Engine::Texture2D> picture) { pictures.push_back(picture); });
    ASSERT_TRUE(WaitUntil([&] { return !pictures.empty(); }, 1.0));
    EXPECT_EQ(pictures.front(), manager->AvatarPlaceholder);
    // The failing path has to end the screenshot as well, not just deliver a picture.
    EXPECT_FALSE(manager->IsTakingScreenshot());
}

}  // namespace

namespace ZR2024 {
namespace {

// Inside this namespace AvatarManager and AvatarSavedData name the 2024 types, because the inner
// namespace is searched first. The Song helper is still found in the enclosing one.
class AvatarContent2024 : public Testing::EngineFixture {
protected:
    // The checks here are EXPECTs because GoogleTest's ASSERT macros cannot be used in a function
    // that returns a value.
    AvatarManager& StartGameManager() {
        const Engine::Ref<Engine::GameObject> root =
            Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("ZR2024/ZR2024_QvGameManager").Get());
        EXPECT_TRUE(root);
        Step();
        auto* manager = dynamic_cast<AvatarManager*>(AvatarManagerBase::Instance());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    // The look's genre picks the body and has nothing to do with the genre of a song: 0 and 1 give
    // bodies in the tests below, while 8 has none and leads to the placeholder.
    static std::shared_ptr<AvatarSavedData> Look(std::int32_t genre) {
        auto look = std::make_shared<AvatarSavedData>(0);
        look->genre = genre;
        return look;
    }

    // This is the shared asset that the bodies follow, so a value set through the returned
    // reference reaches them at their next animator update.
    static Engine::Ref<Quorvel::DataAssets::Variables::BooleanOnChangeVariable> InGame() {
        return Engine::Assets::Load<Quorvel::DataAssets::Variables::BooleanOnChangeVariable>(
            "ZR2024/Avatar/GamePhase#InGame");
    }

    static std::string NameOf(const Engine::Object* object) { return object != nullptr ? object->Name() : "none"; }
};

TEST_F(AvatarContent2024, TheManagerHasItsPlaceholderGenreMovesAndActors) {
    AvatarManager& manager = StartGameManager();
    ASSERT_NE(manager.AvatarPlaceholder(), nullptr);
    ASSERT_TRUE(ProfileManager::Instance());
    EXPECT_EQ(ProfileManager::Instance()->AvatarNewProfile.Get(), manager.AvatarPlaceholder());

    std::set<int> genres;
    for (const GenreOverrideController& pair : manager.overrideControllers) {
        // Only distinct genres are counted, so an entry listed twice does not help to reach nine.
        genres.insert(static_cast<int>(pair.genre));
        EXPECT_EQ(NameOf(pair.controller.Get()), Engine::EnumName(pair.genre));
    }
    EXPECT_EQ(genres.size(), 9u);  // every genre but Count

    int slot = 0;
    for (const char* name : {"Marisol", "Teodor", "Amaya"}) {
        SCOPED_TRACE(name);
        const Engine::Ref<Actor> actor = Engine::Assets::Load<Actor>(std::string("ZR2024/Avatar/Cast#") + name);
        ASSERT_TRUE(actor);
        manager.LoadActor(nullptr, actor.Get(), slot);
        auto* body = dynamic_cast<AvatarActor*>(manager.GetAvatar(slot));
        ASSERT_NE(body, nullptr);
        // A cast member's body carries the actor's own id, not the slot it was loaded into.
        EXPECT_EQ(body->Id(), actor->Id());
        ASSERT_TRUE(body->Microphone);
        EXPECT_FALSE(body->Microphone->ActiveSelf());
        InGame()->SetValue(true);
        manager.UpdateAnimator(slot);
        EXPECT_TRUE(body->Microphone->ActiveSelf());
        // The value goes back to false before the next actor is loaded, since that actor's
        // microphone is expected to be hidden straight after loading.
        InGame()->SetValue(false);
        manager.UpdateAnimator(slot);
        EXPECT_FALSE(body->Microphone->ActiveSelf());
        ++slot;
    }
}

TEST_F(AvatarContent2024, EveryBodySingsTheMovesOfTheSongsGenre) {
    AvatarManager& manager = StartGameManager();
    const Engine::Ref<GameManager> game = GameManager::Instance();
    ASSERT_TRUE(game);
    // The song and the in-game value are set before LoadAvatar because the controller is checked
    // right after loading, with no call to UpdateAnimator in between.
    game->CurrentGameSong = Song({}, Genre::HipHop);
    InGame()->SetValue(true);
    for (std::int32_t genre : {0, 1}) {
        SCOPED_TRACE(genre);
        AvatarRender* render = manager.LoadAvatar(nullptr, Look(genre), genre, false);
        ASSERT_NE(render, nullptr);
        // Both looks are built with 0, so the expected ids 0 and 1 must come from the third
        // argument of LoadAvatar.
        EXPECT_EQ(render->Id(), genre);
        EXPECT_EQ(NameOf(render->animator->Controller().Get()), "HipHop");
        // The genre's moves come from another body's file and still move this one.
        Engine::Transform* head = AccessoryProp::FindChild(render->GetTransform(), "Head_M");
        ASSERT_NE(head, nullptr);
        // The rotation is taken, time passes, and any difference shows that the clip found this
        // body's bone. If its bone paths did not match, the head would stay still.
        const Engine::Quaternion before = head->LocalRotation();
        Wait(0.5);
        EXPECT_NE(head->LocalRotation(), before);
    }
    game->CurrentGameSong = nullptr;
}

TEST_F(AvatarContent2024, ALookWhoseBodyCannotBeMadeGetsThePlaceholder) {
    AvatarManager& manager = StartGameManager();
    // The error has to be announced before the call that logs it; the 8 in its text is the genre
    // given to Look.
    ExpectError("GenerateBody AvatarType.Base failed - Id does not exist : 8");
    std::vector<Engine::Texture2D*> pictures;
    manager.EnqueueScreenshot(Look(8), [&](Engine::Texture2D* picture) { pictures.push_back(picture); });
    ASSERT_TRUE(WaitUntil([&] { return !pictures.empty(); }, 1.0));
    EXPECT_EQ(pictures.front(), manager.AvatarPlaceholder());
    EXPECT_FALSE(manager.IsTakingScreenshot());
}

TEST_F(AvatarContent2024, ABodyThatGoesTakesItsPropsMaterialCopiesWithIt) {
    AvatarManager& manager = StartGameManager();
    // Material copies are counted by their names; bakes leave theirs for a second, and what nobody holds goes when
    // the game unloads the unused.
    const auto copies = [] {
        int count = 0;
        for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
            // The bool adds 0 or 1 to the count, and the null test comes first so that an empty
            // reference adds 0 without being dereferenced.
            count += object && object.As<Engine::Material>() && object->Name().find("(Instance)") != std::string::npos;
        }
        return count;
    };
    // The wait of 1.5 outlasts the second for which bakes keep their copies; only then does the
    // unload run. Every count in this test follows a settle, so the counts can be compared.
    const auto settle = [this] {
        Wait(1.5);
        Engine::Assets::UnloadUnused();
        Step();
    };
    const auto dressed = [](int hat, int glasses) {
        std::shared_ptr<AvatarSavedData> look = Look(0);
        look->personalizationsIndexes[static_cast<std::size_t>(AccessoryType::Hats)] = hat;
        look->personalizationsIndexes[static_cast<std::size_t>(AccessoryType::Glasses)] = glasses;
        return look;
    };
    settle();
    const int before = copies();
    ASSERT_TRUE(manager.LoadAvatar(nullptr, dressed(2, 2), 0, false));
    ASSERT_TRUE(manager.LoadAvatar(nullptr, dressed(3, 3), 1, false));
    // A second look on a body replaces its props.
    ASSERT_TRUE(manager.LoadAvatar(nullptr, dressed(4, 1), 0, false));
    settle();
    // Without this check the final comparison would also pass if the dressed bodies had never made
    // a copy.
    ASSERT_GT(copies(), before);
    // Bodies 0 and 1 are both loaded here, so the count returns to the baseline only if this one
    // call lets go of the props of both.
    manager.UnloadAvatars(0);
    settle();
    EXPECT_EQ(copies(), before);
}

TEST_F(AvatarContent2024, ANewProfilesLookShowsTheProfileManagersPicture) {
    AvatarManager& manager = StartGameManager();
    AvatarRender* render = manager.LoadAvatar(nullptr, Look(0), 0, false);
    ASSERT_NE(render, nullptr);
    render->SetDefaultPreview(2);
    EXPECT_EQ(render->GetAvatarPreview(2).Get(), ProfileManager::Instance()->AvatarNewProfile.Get());
    // Only the preview asked for, at index 2, gets the default picture; index 1 stays empty.
    EXPECT_FALSE(render->GetAvatarPreview(1));
}

}  // namespace
}  // namespace ZR2024
}  // namespace Quorvel
