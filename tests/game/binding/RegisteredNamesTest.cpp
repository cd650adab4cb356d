/*
 * Guards the names by which content refers to classes, by asking the type registry for each of
 * them in the editions that should know it. The tests assemble the names as text, mostly from a
 * value type and a family suffix, and pass them to Engine::Types::Find. That lookup takes a plain
 * name with an edition, or a name that carries its edition as a prefix, such as ZR2024.GameEvent.
 * Where the editions have classes of their own, the returned pointers are compared as well. The
 * expectations do not stop a test, so one run reports all the names that are missing from it.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection/TypeInfo.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

// Built on the base fixture and not on the engine one, as the tests look up type descriptions and
// create no objects of those types.
class RegisteredNamesTest : public Testing::BaseFixture {};

// Content names these classes; each must be found in both editions, also when no test code uses the type.
TEST_F(RegisteredNamesTest, EveryFamilyMemberIsFoundInBothEditions) {
    // Collects 88 names: 58 from the value families, 9 listeners and 21 written out. Each is
    // looked up three times below.
    std::vector<std::string> names;
    // A value type gives up to five names; Int gives IntVariable, IntOnChangeVariable,
    // IntReference, IntList and IntVariableList.
    for (const char* value : {"Boolean", "Int", "Float", "String", "Color", "EngineObject", "Sprite", "Texture",
                              "Transform", "Medal", "InputId", "GameModes"}) {
        const std::string type(value);
        names.push_back(type + "Variable");
        names.push_back(type + "OnChangeVariable");
        names.push_back(type + "Reference");
        // GameModes adds three names and no list ones. The test says nothing about list classes
        // for it, so adding such classes would not break it.
        if (type != "GameModes") {
            names.push_back(type + "List");
            names.push_back(type + "VariableList");
        }
    }
    // The value stands in the middle of these names, as in GameEventIntListener. Medal, InputId
    // and GameModes from the loop above have no entry here.
    for (const char* value :
         {"Boolean", "Int", "Float", "String", "Color", "EngineObject", "Sprite", "Texture", "Transform"}) {
        names.push_back(std::string("GameEvent") + value + "Listener");
    }
    // Names written out in full because they do not come from the value lists above. A class that
    // content may name and that fits no family has to be added by hand.
    for (const char* name : {"GameEvent",
                             "GameEventListener",
                             "JobRaiseGameEvent",
                             "MultiplierVariable",
                             "EmblemReward",
                             "CustomMixtapeReward",
                             "EmblemRewardsDatabase",
                             "LevelSteps",
                             "IntSteps",
                             "BoolByGameModesDictionary",
                             "ColorReferenceByIntDictionary",
                             "IntByMedalDictionary",
                             "StringByControllerIconDictionary",
                             "SpriteByMedalDictionary",
                             "SpriteByMedalDictionaryByGameModesDictionary",
                             "ObjectSkin",
                             "PlayerSkin",
                             "NoteSkin",
                             "NameGenerator",
                             "DemoName",
                             "ObjectPooler"}) {
        names.emplace_back(name);
    }
    for (const std::string& name : names) {
        for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
            EXPECT_NE(Engine::Types::Find(name, edition), nullptr) << name;
        }
        // The prefix alone picks the edition, so content can ask for a 2024 class by name without
        // an edition being passed beside it.
        EXPECT_NE(Engine::Types::Find("ZR2024." + name), nullptr) << name;
    }
}

// The families of the game's own value types, declared beside those types.
TEST_F(RegisteredNamesTest, EveryGameValueFamilyIsFoundInBothEditions) {
    std::vector<std::string> names;
    // Six value types with six members each give 36 names, from DifficultyVariable to
    // KeyVariableList. Unlike the families of the first test, these include a Linker.
    for (const char* value : {"Difficulty", "Theme", "GameSong", "SortType", "Actor", "Key"}) {
        const std::string type(value);
        for (const char* member : {"Variable", "OnChangeVariable", "Reference", "Linker", "List", "VariableList"}) {
            names.push_back(type + member);
        }
    }
    // Mastery and TextureASN are checked for four members and not for List or VariableList, which
    // adds 8 names.
    for (const char* value : {"Mastery", "TextureASN"}) {
        const std::string type(value);
        for (const char* member : {"Variable", "OnChangeVariable", "Reference", "Linker"}) {
            names.push_back(type + member);
        }
    }
    // Singable is written out because just three of its family members are expected here, with no
    // Linker among them. AvatarSkinVariable and AvatarSkinReference are expected in both editions,
    // while AvatarSkinOnChangeVariable stands among the 2024 names of the next test.
    for (const char* name :
         {"SingableVariable", "SingableOnChangeVariable", "SingableReference", "LinkableSingable", "LinkableDifficulty",
          "LinkableGameSong", "LinkableTheme", "LinkableMastery", "LinkableKey", "LinkableTextureASN",
          "AvatarSkinVariable", "AvatarSkinReference", "SkinList", "SpriteByGenreDictionary", "TermByIntDictionary",
          "TermListByGameModesDictionary"}) {
        names.emplace_back(name);
    }
    for (const std::string& name : names) {
        for (const Engine::Edition edition : {Engine::Edition::ZR2024, Engine::Edition::ZR2025}) {
            EXPECT_NE(Engine::Types::Find(name, edition), nullptr) << name;
        }
    }
    // The theme and the mastery differ by edition, so each edition finds a class of its own.
    for (const char* name : {"ThemeVariable", "ThemeLinker", "LinkableTheme", "MasteryVariable", "LinkableMastery"}) {
        // The pointers would also differ if one edition lacked the class. The loop above has
        // already required each of these five names in both editions, so a difference here means
        // two separate classes.
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2024),
                  Engine::Types::Find(name, Engine::Edition::ZR2025))
            << name;
    }
    // Looked up for 2025 alone; the test makes no statement about 2024.
    EXPECT_NE(Engine::Types::Find("TermReferenceByHelperIdDictionary", Engine::Edition::ZR2025), nullptr);
}

// Every other class of the binding that content may name, in the editions that have it.
TEST_F(RegisteredNamesTest, EveryBindingClassIsFoundInTheEditionsThatHaveIt) {
    // Holds the names that both editions must know. It is not looked up itself but is added to the
    // two edition lists further down.
    std::vector<std::string> both;
    std::vector<std::string> only2025;
    std::vector<std::string> only2024;
    // Ten names such as TermLinkerPrevious, the variants that also push the value before the
    // latest.
    for (const char* value :
         {"Term", "Boolean", "Color", "Float", "Int", "String", "EngineObject", "Sprite", "Texture", "Transform"}) {
        both.push_back(std::string(value) + "LinkerPrevious");
    }
    // Here the fixed part comes first, so Actor gives LinkableActor. The 27 names include some
    // that the test above also checks, which does no harm as a lookup changes nothing.
    for (const char* value :
         {"Actor",   "TextureASN", "Category",  "SubCategory", "Difficulty", "GameSong",       "Genre",
          "Mastery", "Medal",      "Singable",  "SortType",    "Theme",      "InputId",        "Term",
          "Boolean", "Color",      "Float",     "Int",         "String",     "EngineObject",   "Key",
          "Sprite",  "Texture",    "Transform", "Material",    "Animator",   "TextureEmission"}) {
        both.push_back(std::string("Linkable") + value);
    }
    // Ten value types with three members each give 30 names that are required in 2024.
    for (const char* value :
         {"AccessoriesList", "Accessory", "Chroma", "PersonalizableAnimation", "PersonalizableTitle",
          "CareerAchievement", "CareerSkill", "AvatarAsset", "Background", "BackgroundType"}) {
        const std::string type(value);
        for (const char* member : {"Variable", "OnChangeVariable", "Reference"}) {
            only2024.push_back(type + member);
        }
    }
    for (const char* name : {"LinkableEvent",
                             "GameEventTermListener",
                             "BooleanNotLinker",
                             "ColorLerpLinker",
                             "SoundEventVariable",
                             "BadgeReward",
                             "BadgeRewardsDatabase",
                             "RenderTextureDynamicResolutionList",
                             "FloatByGameModesDictionary",
                             "FloatByMicrophoneTypeDictionary",
                             "IntByGameModesDictionary",
                             "IntByNoteScoreDictionary",
                             "SpriteByIntDictionary",
                             "StringByInputIdDictionary",
                             "ColorByGameModesDictionary",
                             "IntBySpriteDictionary",
                             "SpriteByGameModesDictionary",
                             "SpriteByInputIdDictionary",
                             "TermByGameModesDictionary",
                             "TermByMedalDictionary",
                             "TermByMedalDictionaryByGameModesDictionary",
                             "SpriteByInputIdDictionaryGetter",
                             "SpriteByMedalDictionaryGetter",
                             "TermByMedalDictionaryGetter"}) {
        both.emplace_back(name);
    }
    // Required in 2025. The lookups at the end check presence, so a name in this list could also
    // exist in 2024 without failing the test.
    for (const char* name : {"TermControllerLinker", "SettingsGameEventListener", "CustoBlendshapeVariable",
                             "CustoTitleVariable", "AccessoriesDatabaseVariable", "ChromasDatabaseVariable",
                             "CustoBlendshapesDatabaseVariable", "CustoTitlesDatabaseVariable"}) {
        only2025.emplace_back(name);
    }
    for (const char* name :
         {"AvatarSkinOnChangeVariable", "AvatarReward", "GameModesLinker", "BackgroundTypeByBackgroundDictionary",
          "SpriteByBackgroundDictionary", "ColorByGameModesDictionaryGetter", "SpriteByGameModesDictionaryGetter",
          "TermByGameModesDictionaryGetter", "BackgroundTypeByBackgroundDictionaryGetter",
          "SpriteByBackgroundDictionaryGetter"}) {
        only2024.emplace_back(name);
    }
    // Has to run before the two lookup loops; a name added to the shared list after this point
    // would not be checked in either edition.
    for (const std::string& name : both) {
        only2024.push_back(name);
        only2025.push_back(name);
    }
    for (const std::string& name : only2025) {
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2025), nullptr) << name;
    }
    for (const std::string& name : only2024) {
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2024), nullptr) << name;
    }
    // The 2025 accessories and chromas are catalogue items, the 2024 ones plain values.
    for (const char* name : {"AccessoryVariable", "ChromaVariable"}) {
        // The 2025 class is required here and the 2024 one by the loop above, where both names
        // come from the Accessory and Chroma families. The inequality then says that the editions
        // do not share one class.
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2025), nullptr) << name;
        EXPECT_NE(Engine::Types::Find(name, Engine::Edition::ZR2024),
                  Engine::Types::Find(name, Engine::Edition::ZR2025))
            << name;
    }
}

// The category pages of the two editions have categories of their own, so every member differs by edition.
TEST_F(RegisteredNamesTest, EachEditionHasItsOwnCategoryFamilies) {
    for (const char* value : {"Category", "SubCategory"}) {
        const std::string type(value);
        // Two value types with six members each give twelve names, from CategoryVariable to
        // SubCategoryVariableList.
        for (const char* member : {"Variable", "OnChangeVariable", "Reference", "Linker", "List", "VariableList"}) {
            const std::string name = type + member;
            const Engine::TypeInfo* found2024 = Engine::Types::Find(name, Engine::Edition::ZR2024);
            const Engine::TypeInfo* found2025 = Engine::Types::Find(name, Engine::Edition::ZR2025);
            // Both lookups must succeed before the comparison means anything, since a null on one
            // side would also count as different.
            EXPECT_NE(found2024, nullptr) << name;
            EXPECT_NE(found2025, nullptr) << name;
            EXPECT_NE(found2024, found2025) << name;
        }
        // The edition is part of the name here, as in ZR2024.LinkableCategory. This line just
        // tells the two classes apart; that both exist is required by the test before this one.
        EXPECT_NE(Engine::Types::Find("ZR2024.Linkable" + type), Engine::Types::Find("ZR2025.Linkable" + type));
    }
}

}  // namespace
}  // namespace Quorvel
