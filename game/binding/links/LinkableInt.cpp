/*
 * Turns one integer into the form that each kind of target takes, with one overload for each kind
 * and one table that lists them. Variables, linkers and the two operators get the number
 * unchanged, a text gets characters and a sound gets a float.
 */
#include "game/binding/links/LinkableInt.h"

#include <string>

#include "engine/core/text/Culture.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/linkers/Linkers.h"
#include "game/operators/OperatorBetween.h"
#include "game/operators/OperatorCompare.h"
#include "game/sound/components/AudioRemote.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableInt> c_LinkableIntType("Quorvel.Link.LinkableInt");

}  // namespace

// Adds no field for m_Localized, so a new holder starts with grouping on until SetLocalized
// changes it.
void LinkableInt::Describe(Engine::TypeBuilder<LinkableInt>&) {}

LinkableInt::Targets& LinkableInt::Table() {
    using Self = LinkableInt;
    // The type given to Add picks the matching overload, so a new kind of target needs both an
    // entry here and an overload.
    static Targets table = LinkTargets<int>::Of<Self>()
                               .Add<DataAssets::Variables::DataAssetVariable<int>>(&Self::UpdateComponent)
                               .Add<DataAssets::Variables::IntLinker>(&Self::UpdateComponent)
                               .Add<Engine::Text>(&Self::UpdateComponent)
                               .Add<AudioRemote>(&Self::UpdateComponent)
                               .Add<OperatorCompare>(&Self::UpdateComponent)
                               .Add<OperatorBetween>(&Self::UpdateComponent);
    return table;
}

void LinkableInt::UpdateComponent(const int& value, DataAssets::Variables::DataAssetVariable<int>& variable) {
    variable.SetValue(value);
}

void LinkableInt::UpdateComponent(const int& value, DataAssets::Variables::IntLinker& linker) {
    linker.SetValue(value);
}

void LinkableInt::UpdateComponent(const int& value, Engine::Text& text) {
    // For 1234567, a culture that groups by commas gives "1,234,567", while the plain path below
    // gives "1234567".
    if (m_Localized) {
        text.SetText(ExtensionMethods::CultureInfo(m_Edition).Format(value, "N0"));
        return;
    }
    text.SetText(std::to_string(value));
}

void LinkableInt::UpdateComponent(const int& value, AudioRemote& remote) {
    // Above 16777216 a float cannot hold each whole number: 16777217 arrives as 16777216.
    remote.SetSoundParameterValue(static_cast<float>(value));
}

void LinkableInt::UpdateComponent(const int& value, OperatorCompare& compare) {
    compare.SetValue(value);
}

void LinkableInt::UpdateComponent(const int& value, OperatorBetween& between) {
    between.SetValue(value);
}

}  // namespace Quorvel::Link
