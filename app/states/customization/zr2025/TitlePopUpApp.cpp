/*
 * Builds the two levels of the titles list and keeps the worn title marked. InitTitles groups the
 * titles, fills the row of masteries from a pool and, one frame later, has OnEnterTitleScreen
 * click the entry of the worn title's mastery. That click, like one by the user, runs
 * InitSubTitles, which refills the lower list from a second pool. The two lists share
 * _titlesByMasteryID, so the grouping has to be done before an entry is clicked.
 */
#include "app/states/customization/zr2025/TitlePopUpApp.h"

#include <string>
#include <vector>

#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustoTitlesDatabase.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/zr2025/AvatarCustomization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<TitlePopUpApp> c_TitlePopUpAppType("Quorvel.TitlePopUpApp");

constexpr const char* c_Background = "Background";

// Looks the child up by name below the owner; a null owner or a missing child leaves everything as
// it is.
void ShowChild(Engine::Component* owner, const char* name, bool shown) {
    if (owner == nullptr) {
        return;
    }
    if (const Engine::Ref<Engine::Transform> child = owner->GetTransform()->Find(name)) {
        child->GetGameObject()->SetActive(shown);
    }
}

/// Destroys what the pools did not give out, such as entries that the layout left in place.
void DestroyChildren(Engine::Transform* parent) {
    if (parent == nullptr) {
        return;
    }
    // The list is copied first, so the loop does not depend on the parent's own list while
    // children are being destroyed.
    const std::vector<Engine::Transform*> children = parent->Children();
    for (Engine::Transform* child : children) {
        Engine::Destroy(child->GetGameObject());
    }
}

}  // namespace

void TitlePopUpApp::Describe(Engine::TypeBuilder<TitlePopUpApp>& type) {
    type.Field("m_TitleCategoryContainer", &TitlePopUpApp::m_TitleCategoryContainer);
    type.Field("m_TitlesContainer", &TitlePopUpApp::m_TitlesContainer);
}

// The normalizers are added only to containers that the layout supplies. The rest of the class
// tests them for null, so a list without its container still runs, without evened-out text.
void TitlePopUpApp::Awake() {
    TitlePopUp::Awake();
    m_Database = CustomizationAssetsDatabase::GetInstance();
    if (m_TitlesContainer) {
        tmpNormalizerTitles = m_TitlesContainer->GetGameObject()->AddComponent<QBGame::TmpTextNormalizer>();
    }
    if (m_TitleCategoryContainer) {
        tmpNormalizerTitleCategory =
            m_TitleCategoryContainer->GetGameObject()->AddComponent<QBGame::TmpTextNormalizer>();
    }
}

void TitlePopUpApp::ClearMasteryTitles() {
    // Entries go back to their pool before the container is emptied, as the pool will give them
    // out again. Emptying the container is meant for what the pool does not own.
    for (const Engine::Ref<TitleSubCategory>& entry : _headers) {
        if (entry && _titleSubCategoryPool) {
            _titleSubCategoryPool->Release(entry);
        }
    }
    _headers.clear();
    m_CurrentSubCategory = nullptr;
    DestroyChildren(m_TitleCategoryContainer.Get());
    if (tmpNormalizerTitleCategory) {
        tmpNormalizerTitleCategory->ClearTexts();
    }
    _titlesByMasteryID.clear();
    _masteryOrder.clear();
}

void TitlePopUpApp::InitTitles() {
    ClearMasteryTitles();
    GroupTitles();
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    for (const std::int32_t masteryID : _masteryOrder) {
        // An id without titles yields an empty group here, which is why emptiness is tested before
        // the first title is read. That first title decides for the whole group whether it counts
        // as a career one.
        const std::vector<IndexedTitle>& group = _titlesByMasteryID[masteryID];
        // Career titles have no mastery entry in this list.
        if (group.empty() || group.front().first->IsFromCareer || !_titleSubCategoryPool) {
            continue;
        }
        const Engine::Ref<TitleSubCategory> entry = _titleSubCategoryPool->Get();
        _headers.push_back(entry);
        const std::shared_ptr<Mastery> mastery =
            rewards && rewards->Masteries ? rewards->Masteries->GetByID(masteryID) : nullptr;
        // A group id that names no mastery gets an entry with an empty name and no icon or level.
        entry->InitMastery(mastery, m_TitleCategoryContainer.Get());
        SetBackground(entry.Get(), false);
        if (const Engine::Ref<Engine::Button> button =
                entry->GetGameObject()->GetComponentInChildren<Engine::Button>()) {
            // A pooled entry may still carry the handler of the mastery it stood for earlier.
            // Without this, one click would also open that older group.
            button->OnClick.UnsubscribeAll(this);
            TitleSubCategory* raw = entry.Get();
            button->OnClick.Subscribe(this, [this, masteryID, raw]() { InitSubTitles(masteryID, raw); });
        }
        if (tmpNormalizerTitleCategory) {
            for (const Engine::Ref<Engine::Text>& text :
                 entry->GetGameObject()->GetComponentsInChildren<Engine::Text>()) {
                tmpNormalizerTitleCategory->AddText(text.Get());
            }
        }
    }
    // Normalizing waits until the texts of the whole row are registered, so that it runs once over
    // the complete set.
    if (tmpNormalizerTitleCategory) {
        tmpNormalizerTitleCategory->NormalizeText();
    }
    StartRoutine(EnterNextFrame());
}

// Suspends once and then makes the opening selection, so InitTitles returns before any entry has
// been clicked by code.
Engine::Routine TitlePopUpApp::EnterNextFrame() {
    co_await Engine::NextFrame();
    OnEnterTitleScreen();
}

void TitlePopUpApp::SetBackground(TitleSubCategory* entry, bool shown) {
    ShowChild(entry, c_Background, shown);
}

void TitlePopUpApp::ClearAssetTitles() {
    for (const Engine::Ref<CustomizationSetter>& button : _titleButtons) {
        if (button && _customizationSetterPool) {
            _customizationSetterPool->Release(button);
        }
    }
    _titleButtons.clear();
    DestroyChildren(m_TitlesContainer.Get());
    if (tmpNormalizerTitles) {
        tmpNormalizerTitles->ClearTexts();
    }
}

// Moves the background mark from the former entry to the chosen one, then rebuilds the lower list.
// The mark moves before the checks, so without a group, a title database or a pool the entry still
// reads as chosen above an empty list.
void TitlePopUpApp::InitSubTitles(std::int32_t masteryId, TitleSubCategory* entry) {
    if (m_CurrentSubCategory) {
        SetBackground(m_CurrentSubCategory.Get(), false);
    }
    SetBackground(entry, true);
    m_CurrentSubCategory = entry;
    ClearAssetTitles();
    const auto group = _titlesByMasteryID.find(masteryId);
    auto* titles = m_Database ? m_Database->GetSubDatabase<CustoTitle>(CustomizationAsset::Type::Title, -1) : nullptr;
    if (group == _titlesByMasteryID.end() || titles == nullptr || !_customizationSetterPool) {
        return;
    }
    // The index stored with a title is passed on unchanged, and skipped titles do not shift it: if
    // a group holds indices 4 and 7 and the first title is invalid, the remaining button is still
    // initialised with 7.
    for (const auto& [title, index] : group->second) {
        if (!CustomizationAsset::IsValid(title->CustoID)) {
            continue;
        }
        const Engine::Ref<CustomizationSetter> button = _customizationSetterPool->Get();
        button->GetGameObject()->SetName("AssetButton" + std::to_string(title->CustoID));
        // The button comes from a pool, so callbacks left from an earlier use are replaced before
        // Init runs.
        button->OnSelected = nullptr;
        button->OnDeselected = nullptr;
        button->OnEquipped = _onTitleEquipped;
        button->Init(index, custoTooltip, CustomizationAsset::Type::Title, title->CustoID, *titles,
                     m_TitlesContainer.Get());
        // Whether the title is worn can be asked only after Init has tied the button to its title.
        // The worn one is remembered and selected at once.
        if (button->IsEquipped()) {
            _equippedSetter = button;
            button->TriggerSelection();
        }
        _titleButtons.push_back(button);
        if (tmpNormalizerTitles && button->text) {
            tmpNormalizerTitles->AddText(button->text.Get());
        }
    }
    if (tmpNormalizerTitles) {
        tmpNormalizerTitles->NormalizeText();
    }
}

void TitlePopUpApp::OnEnterTitleScreen() {
    if (!m_TitleCategoryContainer || _headers.empty()) {
        return;
    }
    // The entries were placed this frame; their row lays them out before one of them is read.
    if (auto* row = dynamic_cast<Engine::RectTransform*>(m_TitleCategoryContainer.Get())) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    }
    const std::string current = GetCurrentMastery();
    // The first entry whose name equals the worn mastery's name wins. An entry without a name
    // compares as an empty string, so it can match when GetCurrentMastery returns an empty one. If
    // nothing matches, no entry is opened and the row is not moved.
    for (const Engine::Ref<TitleSubCategory>& entry : _headers) {
        if (!entry || entry->GroupName().value_or(std::string()) != current) {
            continue;
        }
        if (const Engine::Ref<Engine::Button> button =
                entry->GetGameObject()->GetComponentInChildren<Engine::Button>()) {
            // Raising the click runs the handler that InitTitles subscribed, so opening the screen
            // and a user's click take the same path through InitSubTitles.
            button->OnClick.Raise();
        }
        Engine::Vector3 position = m_TitleCategoryContainer->LocalPosition();
        // Shifts the row by the opposite of the entry's own offset: an entry at x = 640 puts the
        // row at x = -640, which brings that entry to the origin of the row's parent at a scale of
        // 1. The other axes keep their values.
        position.x = -entry->GetTransform()->LocalPosition().x;
        m_TitleCategoryContainer->SetLocalPosition(position);
        return;
    }
}

// Goes from the worn title to its mastery id and from there to the localised name, the same kind
// of text that the entries are compared by. Without a controller or a worn title the id stays 0
// and is looked up like any other.
std::string TitlePopUpApp::GetCurrentMastery() const {
    std::int32_t masteryID = 0;
    const AvatarCustomization* screen = AvatarCustomization::Instance();
    const auto controller = screen ? screen->GetPlayerAvatarController() : nullptr;
    if (controller) {
        if (const auto title = controller->GetCurrentCustomization<CustoTitle>(CustomizationAsset::Type::Title, -1)) {
            masteryID = title->MasteryID;
        }
    }
    const Engine::Ref<RewardManager> rewards = RewardManager::Instance();
    if (!rewards || !rewards->Masteries) {
        return std::string();
    }
    const std::shared_ptr<Mastery> mastery = rewards->Masteries->GetByID(masteryID);
    return mastery ? mastery->Localized() : std::string();
}

void TitlePopUpApp::OnTitleEquipped(CustomizationSetter& setter) {
    TitlePopUp::OnTitleEquipped(setter);
    setter.TriggerSelection();
    // One title is worn: the button worn before shows as not worn any more.
    for (const Engine::Ref<CustomizationSetter>& button : _titleButtons) {
        if (button) {
            // Buttons are compared by address, so among the listed ones just the button that was
            // equipped keeps the mark.
            button->SetIsEquipped(button.Get() == &setter);
        }
    }
    _equippedSetter = &setter;
}

}  // namespace Quorvel
