/*
 * Looks up component classes in the type registry by name and reports the names that give no type.
 * The names are plain strings, so the compiler does not notice when a class is renamed or loses
 * its registration, but this lookup does.
 */
#include <gtest/gtest.h>

#include "engine/core/reflection/TypeInfo.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

class ContentNamesTest : public Testing::BaseFixture {};

// Only content reaches these classes, so each must be found by its name in both editions.
TEST_F(ContentNamesTest, EveryContentWiredComponentIsFoundInBothEditions) {
    // Names stand here without an edition prefix, since the inner loop adds it. A class that is
    // renamed must be renamed here too, and a new one is covered once it has an entry.
    for (const char* name : {"OperatorCompare",
                             "OperatorBetween",
                             "OrAndOperator",
                             "OperatorAverage",
                             "MinMaxOperator",
                             "SmoothFloat",
                             "SmoothInt",
                             "SmoothFloatCircleProjection",
                             "BoolToSmoothedFloat",
                             "RectTransformFloat",
                             "CurvedRectTransformFloat",
                             "ButtonHoveredSmb",
                             "EngineEventSmb",
                             "ButtonPressedSmb",
                             "GameEventSmb",
                             "MessagesSmb",
                             "MessageSmbManager",
                             "AllowTransition",
                             "AnimatorBooleanSetterFromGameMode",
                             "TrackAnimationRotate",
                             "GameEventRaiseN",
                             "GameEventRaiseOnDestroy",
                             "GameEventRaiseOnDisable",
                             "GameEventRaiseUpdate",
                             "BotStrengthVariable",
                             "ColorAnimationMaterialController",
                             "FloatMaterialController",
                             "GradientScaleMaterialController",
                             "MatColorASetter",
                             "LMatHelper",
                             "ButtonDisplay",
                             "CameraLink",
                             "CameraRect",
                             "ComponentPlatformEnabler",
                             "ComponentRemover",
                             "ControlCanvas",
                             "ForceReorder",
                             "LocalizedObject",
                             "ScaleKeeper",
                             "StoreLongDesc",
                             "DebugMenu",
                             "DebugInfo",
                             "MedalSpriteLinker",
                             "MedalsSongsLinker",
                             "SpriteAssetPlatformLinker",
                             "TermLocalizeLinker",
                             "ReflectionGetter"}) {
        // The empty prefix asks for the bare name. OperatorCompare is therefore looked up as
        // ZR2024.OperatorCompare, as ZR2025.OperatorCompare and as OperatorCompare, and each of
        // the three must give a type.
        for (const char* edition : {"ZR2024.", "ZR2025.", ""}) {
            const std::string full = std::string(edition) + name;
            // EXPECT lets the loops go on after a miss, so one run reports each missing name, and
            // the message tells which prefix failed.
            EXPECT_NE(Engine::Types::Find(full), nullptr) << full;
        }
    }
    // These four are looked up by their bare names alone, so the test does not require an edition
    // prefix to work for them.
    for (const char* name : {"DynamicNavigationSelectable", "SkinnableSimple", "PianoRollSkinnable", "Condition"}) {
        EXPECT_NE(Engine::Types::Find(name), nullptr) << name;
    }
}

}  // namespace
}  // namespace Quorvel
