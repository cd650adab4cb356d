/*
 * Formats a level once for the current language and writes it both with a label and alone.
 */
#include "game/progressscreens/LevelUpLinker.h"

#include "game/terms/ExtensionMethods.h"

namespace Quorvel {
namespace {

const Engine::Registered<LevelUpLinker> c_LevelUpLinkerType("Quorvel.LevelUpLinker");

}  // namespace

void LevelUpLinker::Describe(Engine::TypeBuilder<LevelUpLinker>& type) {
    type.Field("Level", &LevelUpLinker::Level);
    type.Field("LabelTerm", &LevelUpLinker::LabelTerm);
    type.Field("Label", &LevelUpLinker::Label);
    type.Field("LevelText", &LevelUpLinker::LevelText);
    type.Method("UpdateLinks", &LevelUpLinker::UpdateLinks);
}

void LevelUpLinker::UpdateLinks() {
    WriteLevel(Level.Value(), LabelTerm.Value(), Label, LevelText);
}

// Static and handed its targets, so that `LevelLinker` can write the same texts without owning an
// object of this class.
void LevelUpLinker::WriteLevel(int level, const Term& label, Link::LinkableString& labelText,
                               Link::LinkableString& levelText) {
    // "N0" means group separators and no decimals: 1234 reads "1,234" in English.
    const std::string number = ExtensionMethods::Localized(level, "N0");
    labelText.SetValue(label.Localized() + " " + number);
    levelText.SetValue(number);
}

}  // namespace Quorvel
