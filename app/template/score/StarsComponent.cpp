/*
 * Lights one toggle for each star the score manager reports, one after another with pauses. Awake
 * sorts and darkens the toggles, Start launches the Reveal routine, and PassAnim cuts it short by
 * lighting the rest at once.
 */
#include "app/template/score/StarsComponent.h"

#include <algorithm>

#include "app/template/score/ScoreManager.h"
#include "engine/core/text/Culture.h"

namespace QBGame::UI::Components {
namespace {

const Engine::Registered<StarsComponent> c_StarsComponentType;

}  // namespace

void StarsComponent::Describe(Engine::TypeBuilder<StarsComponent>& type) {
    type.Field("m_InitialDelay", &StarsComponent::m_InitialDelay);
    type.Field("m_TimeUnlockNextStar", &StarsComponent::m_TimeUnlockNextStar);
}

void StarsComponent::Awake() {
    ZADidaz::QBBehaviour::Awake();
    m_Stars = GetComponentsInChildren<Engine::Toggle>(true);
    // By name, not by place: a star named "Star10" comes before "Star2".
    const Engine::Culture& culture = Engine::Culture::Current();
    std::ranges::stable_sort(
        m_Stars, [&culture](const auto& a, const auto& b) { return culture.Compare(a->Name(), b->Name()) < 0; });
    ResetStars();
}

void StarsComponent::Start() {
    ZADidaz::QBBehaviour::Start();
    StartRoutine(Reveal());
}

Engine::Routine StarsComponent::Reveal() {
    co_await Engine::Seconds(m_InitialDelay);
    // The star count is read again on each round, so a result that changes during the reveal still
    // counts. Stars beyond the number of toggles light nothing but still take their pause.
    for (int star = 0; star < UnlockedStars(); ++star) {
        if (star < static_cast<int>(m_Stars.size())) {
            m_Stars[static_cast<size_t>(star)]->SetIsOn(true);
        }
        co_await Engine::Seconds(m_TimeUnlockNextStar);
    }
}

void StarsComponent::PassAnim() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // Stops the reveal before lighting, so that it does not go on in the background.
    StopAllRoutines();
    Light(UnlockedStars());
}

void StarsComponent::ResetStars() {
    for (const auto& star : m_Stars) {
        star->SetIsOn(false);
    }
}

int StarsComponent::UnlockedStars() const {
    const Engine::Ref<Gameplay::ScoreManager> manager = Gameplay::ScoreManager::Instance(GetEdition());
    return manager ? manager->UnlockedStars() : 0;
}

// Only switches toggles on: with 3 stars and 2 toggles both light up, and a count of 0 changes
// nothing.
void StarsComponent::Light(int count) {
    const int lit = std::min(count, static_cast<int>(m_Stars.size()));
    for (int star = 0; star < lit; ++star) {
        m_Stars[static_cast<size_t>(star)]->SetIsOn(true);
    }
}

}  // namespace QBGame::UI::Components
