/*
 * Runs the shared title and the two bars of button hints, left and right. The public add and
 * remove calls differ in how they name a hint (id, term or list index) and in the side, and all
 * end in `Add` or `Remove`, which keep a bar's list and its object pool in step. The object's name
 * identifies a hint, so a bar holds a term once. `InitQv` registers the manager for its edition
 * and, outside 2024, lets layers drive the canvas through a hook; an alpha of 0 there also empties
 * both bars and the title.
 */
#include "game/screens/ui/UIManager.h"

#include <algorithm>

#include "engine/content/terms/Terms.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/ui/UIPoolers.h"

namespace Quorvel {
namespace {

const Engine::Registered<UIManager> c_UIManagerType("Quorvel.UIManager");

// The names tie each bar to its pool. A hint must go back to the pool it came from, so a bar and
// its name are always passed together.
constexpr const char* c_LeftPool = "Left Helper";
constexpr const char* c_RightPool = "Right Helper";

using Managers = Engine::PerEdition<Engine::Ref<UIManager>>;

}  // namespace

void UIManager::OrderedTerm::Describe(Engine::TypeBuilder<OrderedTerm>& type) {
    type.Field("Key", &OrderedTerm::Key);
    type.Field("Value", &OrderedTerm::Value);
}

void UIManager::Describe(Engine::TypeBuilder<UIManager>& type) {
    type.Field("canvasGroup", &UIManager::canvasGroup);
    type.Field("Title", &UIManager::Title);
    type.Field("Helpers", &UIManager::Helpers);
    type.Field("ControllerIcons", &UIManager::ControllerIcons);
    type.Field("LeftTerms", &UIManager::LeftTerms);
    type.Field("RightTerms", &UIManager::RightTerms);
    type.Method("InitQv", &UIManager::InitQv);
    type.Method("RemoveAll", &UIManager::RemoveAll);
    type.Method("UpdateTerms", &UIManager::UpdateTerms);
}

Engine::Ref<UIManager> UIManager::Instance(Engine::Edition edition) {
    // A reference into the shared table, so a manager found by the search below is remembered.
    // Once the entry reads null again, the next 2024 call searches anew.
    Engine::Ref<UIManager>& cached = Engine::ProcessState<Managers>()[edition];
    if (!cached && edition == Engine::Edition::ZR2024) {
        // The 2024 manager is also found among the loaded scenes.
        for (const Engine::Ref<UIManager>& each : Engine::FindObjectsOfType<UIManager>()) {
            if (each->GetEdition() == edition) {
                cached = each;
                break;
            }
        }
    }
    return cached;
}

void UIManager::Awake() {
    // Registered at once, so that no screen can start before the shared UI exists.
    InitQv();
}

void UIManager::InitQv() {
    Engine::ProcessState<Managers>()[GetEdition()] = this;
    if (GetEdition() == Engine::Edition::ZR2024) {
        return;
    }
    // A missing title and an empty one differ: missing passes false and the shown title stays,
    // while an empty one passes true and clears it at alpha 1.
    LayerHooks::SetCanvasAlpha(GetEdition(), this, [this](float alpha, const std::optional<std::string>& title) {
        SetCanvasUIAlpha(static_cast<int>(alpha), title.value_or(""), title.has_value());
    });
}

void UIManager::AddLeftHelper(HelperId helper, ControllerIcon controllerIcon, int order, bool activeImage) {
    // Both keys are checked before the `at` lookups, so an id that fails either check adds
    // nothing.
    if (CheckIfTermExists(helper) && CheckIfControllerExists(controllerIcon)) {
        AddLeftHelper(Helpers.at(helper), ControllerIcons.at(controllerIcon), order, activeImage);
    }
}

void UIManager::AddRightHelper(HelperId helper, ControllerIcon controllerIcon, int order, bool activeImage) {
    if (CheckIfTermExists(helper) && CheckIfControllerExists(controllerIcon)) {
        AddRightHelper(Helpers.at(helper), ControllerIcons.at(controllerIcon), order, activeImage);
    }
}

void UIManager::AddLeftHelper(const std::string& term, const std::string& controllerAsset, int order,
                              bool activeImage) {
    // No prefix selects the `SetTerm` form in `Add`; the index overloads further down pass one and
    // get `SetTerm2024`.
    Add(m_LeftHelpers, c_LeftPool, term, controllerAsset, order, activeImage, std::nullopt);
}

void UIManager::AddRightHelper(const std::string& term, const std::string& controllerAsset, int order,
                               bool activeImage) {
    Add(m_RightHelpers, c_RightPool, term, controllerAsset, order, activeImage, std::nullopt);
}

void UIManager::RemoveLeftHelper(HelperId helper) {
    if (CheckIfTermExists(helper)) {
        RemoveLeftHelper(Helpers.at(helper));
    }
}

void UIManager::RemoveRightHelper(HelperId helper) {
    if (CheckIfTermExists(helper)) {
        RemoveRightHelper(Helpers.at(helper));
    }
}

void UIManager::RemoveLeftHelper(const std::string& term) {
    Remove(m_LeftHelpers, c_LeftPool, term);
}

void UIManager::RemoveRightHelper(const std::string& term) {
    Remove(m_RightHelpers, c_RightPool, term);
}

// Takes a hint from the pool, fills it and places it in the bar. An `order` of -1 appends it and
// leaves the other hints alone; another value sorts the whole bar. Example: a bar with priorities
// 1 and 3 given order 2 becomes 1, 3, 2 and then 1, 2, 3.
void UIManager::Add(std::vector<Engine::Ref<Helper>>& bar, const std::string& pool, const std::string& term,
                    const std::string& icon, int order, bool activeImage, const std::optional<std::string>& prefix) {
    // Must come first: the search and the sort below call into each hint without a null check.
    std::erase_if(bar, [](const Engine::Ref<Helper>& each) { return !each; });
    // A term already in the bar is left as it is, with its first icon and order; remove it first
    // to change them.
    if (std::ranges::any_of(bar, [&term](const Engine::Ref<Helper>& each) { return each->Name() == term; })) {
        return;
    }
    const Engine::Ref<Engine::GameObject> object = UIPoolers::Get(pool, GetEdition());
    const Engine::Ref<Helper> helper = object ? object->GetComponent<Helper>() : nullptr;
    if (!helper) {
        // An exhausted pool, or a template without a hint: the bar stays as it is.
        return;
    }
    if (order != -1) {
        // The hints already shown are released for the moment, so that the loop at the end can
        // apply the whole bar again in its sorted order.
        for (const Engine::Ref<Helper>& each : bar) {
            UIPoolers::TmpRelease(pool, each->GetGameObject(), GetEdition());
        }
    }
    if (prefix) {
        helper->SetTerm2024(term, activeImage, order, *prefix);
    } else {
        helper->SetTerm(term, icon, order, activeImage);
    }
    bar.push_back(helper);
    if (order == -1) {
        UIPoolers::Apply(pool, object.Get(), activeImage, GetEdition());
        return;
    }
    // Unordered hints carry priority -1 and so move ahead of those with 0 or more: 5 and -1 with a
    // new 2 become -1, 2, 5. Stable sorting keeps equal priorities in the order they were added.
    std::ranges::stable_sort(bar, {}, [](const Engine::Ref<Helper>& each) { return each->GetPriority(); });
    for (const Engine::Ref<Helper>& each : bar) {
        // Each hint's own image state is passed, since `activeImage` belongs to the new one alone.
        UIPoolers::Apply(pool, each->GetGameObject(), each->ActiveImage(), GetEdition());
    }
}

void UIManager::Remove(std::vector<Engine::Ref<Helper>>& bar, const std::string& pool, const std::string& term) {
    const auto found =
        std::ranges::find_if(bar, [&term](const Engine::Ref<Helper>& each) { return each && each->Name() == term; });
    if (found == bar.end()) {
        return;
    }
    // `found` is used again by the erase at the end, so nothing in between may change the bar.
    const Engine::Ref<Helper> helper = *found;
    UIPoolers::Release(pool, helper->GetGameObject(), GetEdition());
    helper->Reset();
    bar.erase(found);
}

void UIManager::RemoveAll() {
    // The hints are reset while the bars still list them; after the pools are disposed of, the
    // lists are cleared so that they keep no hint from them.
    for (const std::vector<Engine::Ref<Helper>>* bar : {&m_LeftHelpers, &m_RightHelpers}) {
        for (const Engine::Ref<Helper>& each : *bar) {
            if (each) {
                each->Reset();
            }
        }
    }
    UIPoolers::Dispose(c_LeftPool, GetEdition());
    UIPoolers::Dispose(c_RightPool, GetEdition());
    m_LeftHelpers.clear();
    m_RightHelpers.clear();
}

// Translates the hints of both bars again in place, keeping their order. The title is not touched
// and has to be set again by its owner.
void UIManager::UpdateTerms() {
    for (const std::vector<Engine::Ref<Helper>>* bar : {&m_LeftHelpers, &m_RightHelpers}) {
        for (const Engine::Ref<Helper>& each : *bar) {
            if (each) {
                each->UpdateTerm();
            }
        }
    }
}

void UIManager::SetTitle(const std::string& term) {
    // An empty term blanks the title without asking for a translation.
    SetTitleText(term.empty() ? std::optional<std::string>() : Engine::Terms::Translate(term));
}

void UIManager::SetTitleText(const std::optional<std::string>& text) {
    if (Title) {
        Title->SetText(text.value_or(""));
    }
}

// Nonzero values show the canvas, and the title changes only at exactly 1 with `ReplaceTitle`.
// Zero hides it and drops the hints and the title whatever the other arguments are, so a screen
// that shows the canvas again must add its hints anew.
void UIManager::SetCanvasUIAlpha(int alpha, const std::string& term, bool ReplaceTitle) {
    if (alpha != 0) {
        if (alpha == 1 && ReplaceTitle) {
            SetTitle(term);
        }
        if (canvasGroup) {
            canvasGroup->SetAlpha(static_cast<float>(alpha));
        }
        return;
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.0f);
    }
    RemoveAll();
    SetTitleText(std::string());
}

// The lists differ in length, so the side matters: with 3 left terms, 0 to 2 are valid there and
// -1 or 3 is not.
bool UIManager::CheckIfTermExists(int index, bool right) const {
    const std::vector<OrderedTerm>& terms = right ? RightTerms : LeftTerms;
    return index >= 0 && static_cast<size_t>(index) < terms.size();
}

// The one path for the index overloads. An index out of range adds nothing. `prefix` is always
// present here, so `Add` uses the 2024 form and the icon argument goes unused.
void UIManager::AddByIndex(bool right, int index, bool ordered, bool activeImage, const std::string& prefix) {
    if (!CheckIfTermExists(index, right)) {
        return;
    }
    const OrderedTerm& entry = (right ? RightTerms : LeftTerms)[static_cast<size_t>(index)];
    // The list's `Value` is the priority, used only by the ordered calls. An entry whose `Value`
    // is -1 is appended like an unordered one.
    Add(right ? m_RightHelpers : m_LeftHelpers, right ? c_RightPool : c_LeftPool, entry.Key, "",
        ordered ? entry.Value : -1, activeImage, prefix);
}

void UIManager::AddLeftHelper(int index, bool activeImage, const std::string& prefix) {
    AddByIndex(false, index, false, activeImage, prefix);
}

void UIManager::AddLeftOrderedHelper(int index, bool activeImage, const std::string& prefix) {
    AddByIndex(false, index, true, activeImage, prefix);
}

void UIManager::AddRightHelper(int index, bool activeImage, const std::string& prefix) {
    AddByIndex(true, index, false, activeImage, prefix);
}

void UIManager::AddRightOrderedHelper(int index, bool activeImage, const std::string& prefix) {
    AddByIndex(true, index, true, activeImage, prefix);
}

// The index is turned into the entry's term, which is what the bar is searched by. It therefore
// finds a hint that was added under the same term by another overload too.
void UIManager::RemoveLeftHelper(int index) {
    if (CheckIfTermExists(index, false)) {
        Remove(m_LeftHelpers, c_LeftPool, LeftTerms[static_cast<size_t>(index)].Key);
    }
}

void UIManager::RemoveRightHelper(int index) {
    if (CheckIfTermExists(index, true)) {
        Remove(m_RightHelpers, c_RightPool, RightTerms[static_cast<size_t>(index)].Key);
    }
}

}  // namespace Quorvel
