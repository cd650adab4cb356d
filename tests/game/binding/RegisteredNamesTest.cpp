#include <gtest/gtest.h>

#include "engine/core/reflection/TypeInfo.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

class RegisteredNamesTest : public Testing::BaseFixture {};

// Content names these classes; each must be found in both editions, also when no test code uses the type.
TEST_F(RegisteredNamesTest, EveryFamilyMemberIsFoundInBothEditions) {
    std::vector<std::string> names;
    for (const char* value : {"Boolean", "Int", "Float", "String", "Color", "EngineObject", "Sprite", "Texture",
                              "Transform", "Medal", "InputId", "GameModes"}) {
        const std::string type(value);
        names.push_back(type + "Variable");
        names.push_back(type + "OnChangeVariable");
        names.push_back(type + "Reference");
        if (type != "GameModes") {
            names.push_back(type + "List");
            names.push_back(type + "VariableList");
        }
    }
    for (const char* value :
         {"Boolean", "Int", "Float", "String", "Color", "EngineObject", "Sprite", "Texture", "Transform"}) {
        names.push_back(std::string("GameEvent") + value + "Listener");
    }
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
        EXPECT_NE(Engine::Types::Find("ZR2024." + name), nullptr) << name;
    }
}

}  // namespace
}  // namespace Quorvel
