/*
 * Draws one mastery each time the line is enabled. RenderData asks the manager for the masteries
 * of the configured genre or mode, settles on one of them, and then sets the bar and the icon from
 * its progress and saved level. The first entry is taken except for the festival mode, where
 * FestMastery chooses by stage.
 */
#include "game/progressscreens/zr2024/MasteryLine.h"

#include <string>
#include <vector>

#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<MasteryLine> c_MasteryLineType("ZR2024.Quorvel.MasteryLine");

using MasteryPtr = MasteriesManager::MasteryPtr;

/// The festival line takes the first mastery named for its stage, else the second.
MasteryPtr FestMastery(const std::vector<MasteryPtr>& masteries, MasteryLine::Stage stage) {
    // Must come first, because front() on an empty vector is undefined.
    if (masteries.empty()) {
        return nullptr;
    }
    // Any stage other than LOCAL, NONE included, looks for "Main".
    const char* word = stage == MasteryLine::Stage::LOCAL ? "Local" : "Main";
    if (masteries.front() && masteries.front()->Info.find(word) != std::string::npos) {
        return masteries.front();
    }
    // The second entry is taken without a look at its name. With a list of main then local, a
    // LOCAL line fails on the first and gets the second; with a single entry that does not match,
    // the result is null and the line is not redrawn.
    return masteries.size() > 1 ? masteries[1] : nullptr;
}

}  // namespace

void MasteryLine::Describe(Engine::TypeBuilder<MasteryLine>& type) {
    type.Field("isSlider", &MasteryLine::isSlider);
    type.Field("masteryProgressBar", &MasteryLine::masteryProgressBar);
    type.Field("masteryProgressFillBar", &MasteryLine::masteryProgressFillBar);
    type.Field("masteryIcon", &MasteryLine::masteryIcon);
    type.Field("modeOrGenre", &MasteryLine::modeOrGenre);
    type.Field("mode", &MasteryLine::mode);
    type.Field("genre", &MasteryLine::genre);
    type.Field("stage", &MasteryLine::stage);
    type.Method("RenderData", &MasteryLine::RenderData);
}

void MasteryLine::RenderData() {
    const Engine::Ref<MasteriesManager> manager = MasteriesManager::Instance();
    if (!manager) {
        return;
    }
    std::vector<MasteryPtr> masteries;
    MasteryPtr mastery;
    if (modeOrGenre == ModeOrGenre::GENRE) {
        manager->GetMasteries(masteries, genre);
        mastery = masteries.empty() ? nullptr : masteries.front();
    } else {
        manager->GetMasteries(masteries, mode, false);
        if (mode == GameModes::Fest) {
            mastery = FestMastery(masteries, stage);
        } else {
            mastery = masteries.empty() ? nullptr : masteries.front();
        }
    }
    if (!mastery) {
        return;
    }
    // isSlider decides which of the two widgets is driven; the other is never touched, even when
    // it is assigned.
    if (isSlider && masteryProgressBar) {
        masteryProgressBar->SetValue(mastery->GetProgressProgressBar());
    } else if (!isSlider && masteryProgressFillBar) {
        masteryProgressFillBar->SetFillAmount(mastery->GetProgressProgressBar());
    }
    if (!masteryIcon) {
        return;
    }
    const int level = mastery->SavedData()->currentLevel;
    // The level is used directly as an index into the icons. With four icons, levels 0 to 3 have
    // their own and any other level shows the first; without icons the sprite stays.
    if (level >= 0 && level < static_cast<int>(mastery->icons.size())) {
        masteryIcon->SetSprite(mastery->icons[static_cast<std::size_t>(level)]);
    } else if (!mastery->icons.empty()) {
        masteryIcon->SetSprite(mastery->icons.front());
    }
}

}  // namespace Quorvel::ZR2024
