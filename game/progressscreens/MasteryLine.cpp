/*
 * Fills a mastery's bar and icon from the reward manager each time the component is enabled, and
 * listens for the planning event for as long as it stays enabled. The bar and icon come first and
 * need neither a session nor a connection; the marker part runs only when livePopup is set.
 * Subscribing and unsubscribing hang on that same test and on the same edition, so neither may
 * change while the component is enabled.
 */
#include "game/progressscreens/MasteryLine.h"

#include "app/services/ServicesManager.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/save/SharedRecords.h"
#include "game/seasons/CorrectedClock.h"
#include "game/seasons/PlanningRetriever.h"
#include "online/facade/PlayfabInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<MasteryLine> c_MasteryLineType("Quorvel.MasteryLine");

using Retriever = MultiplayerShared::PlanningRetriever;

}  // namespace

void MasteryLine::Describe(Engine::TypeBuilder<MasteryLine>& type) {
    type.Field("isSlider", &MasteryLine::isSlider);
    type.Field("displayLevelLabel", &MasteryLine::displayLevelLabel);
    type.Field("masteryProgressBar", &MasteryLine::masteryProgressBar);
    type.Field("masteryProgressFillBar", &MasteryLine::masteryProgressFillBar);
    type.Field("masteryIcon", &MasteryLine::masteryIcon);
    type.Field("modeOrTheme", &MasteryLine::modeOrTheme);
    type.Field("mode", &MasteryLine::mode);
    type.Field("theme", &MasteryLine::theme);
    type.Field("stage", &MasteryLine::stage);
    type.Field("livePopup", &MasteryLine::livePopup);
    type.Field("liveDot", &MasteryLine::liveDot);
    type.Field("liveLabel", &MasteryLine::liveLabel);
    type.Method("RenderData", &MasteryLine::RenderData);
}

void MasteryLine::RenderData() {
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    if (!rewards || !rewards->Masteries) {
        return;
    }
    // The stage counts only in the lookup by game mode; a theme is looked up by itself.
    const std::shared_ptr<Mastery> mastery = modeOrTheme == ModeOrTheme::THEME
                                                 ? rewards->Masteries->GetMasteryForTheme(theme)
                                                 : rewards->Masteries->GetMasteryForGameMode(mode, stage);
    if (!mastery) {
        return;
    }
    // isSlider alone picks the control: if the chosen one is unset, the other is not filled in its
    // place. Both take the same number, so the slider's range has to match that of a fill amount.
    if (isSlider && masteryProgressBar) {
        masteryProgressBar->SetValue(mastery->GetProgressProgressBar());
    } else if (!isSlider && masteryProgressFillBar) {
        masteryProgressFillBar->SetFillAmount(mastery->GetProgressProgressBar());
    }
    if (masteryIcon) {
        masteryIcon->SetSprite(mastery->GetIconForLevel(mastery->SavedData()->level));
    }
}

// Only switches the marker on; OnDisable leaves it as it is.
void MasteryLine::OnPlanningRetriever() {
    if (livePopup) {
        livePopup->SetActive(true);
    }
}

void MasteryLine::OnEnable() {
    RenderData();
    if (!livePopup) {
        return;
    }
    const Engine::Edition edition = GetEdition();
    // Subscribed ahead of the request, so that an announcement made during the call itself still
    // reaches the handler.
    Retriever::onPlanningRetrieved(edition).Subscribe(this, &MasteryLine::OnPlanningRetriever);
    PlayfabInstance* session = PlayfabInstance::Instance(edition);
    const bool online =
        QBGame::ServicesManager::Instance().ConnectionState() == QBGame::ServicesManager::ConnectionStates::Connected;
    if (session != nullptr && session->PlayfabLoggedInAndPatchApplied() && online) {
        Retriever::RetrievePlanning(MultiplayerShared::CorrectedUtcNow(edition), edition);
    }
    OnPlanningRetriever();
}

void MasteryLine::OnDisable() {
    if (livePopup) {
        Retriever::onPlanningRetrieved(GetEdition()).Unsubscribe(this, &MasteryLine::OnPlanningRetriever);
    }
}

}  // namespace Quorvel
