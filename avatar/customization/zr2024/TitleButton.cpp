/*
 * Keeps a badge in step with a list of titles: Init stores the list and computes the badge at
 * once, and later changes show when RefreshNew is called again.
 */
#include "avatar/customization/zr2024/TitleButton.h"

#include "avatar/personalization/zr2024/PersonalizableTitle.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<TitleButton> c_TitleButtonType("ZR2024.Quorvel.TitleButton");

}  // namespace

void TitleButton::Describe(Engine::TypeBuilder<TitleButton>& type) {
    type.Field("newIcon", &TitleButton::newIcon);
    type.Field("_titles", &TitleButton::_titles);
    type.Method("RefreshNew", &TitleButton::RefreshNew);
}

void TitleButton::Init(Engine::Ref<DataAssets::Collections::PersonalizableTitleList> titles) {
    _titles = std::move(titles);
    RefreshNew();
}

void TitleButton::RefreshNew() {
    bool hasNew = false;
    if (_titles) {
        for (const auto& reference : _titles->Items()) {
            const std::shared_ptr<PersonalizableTitle> title = reference ? reference->Value() : nullptr;
            // One new, unlocked title is enough, so the search stops there; empty references are
            // passed over.
            if (title && title->IsNew() && !title->Locked()) {
                hasNew = true;
                break;
            }
        }
    }
    // Runs without a list too, which hides the badge.
    if (newIcon) {
        newIcon->SetActive(hasNew);
    }
}

}  // namespace Quorvel::ZR2024
