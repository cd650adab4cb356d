/*
 * Asks for a star rating and reports it when the player confirms. The selection is a zero-based
 * star index shared by the press handling, the colouring and the report, with -1 meaning no star.
 * Enter sets the starting value, a press on a star changes it, and only Validate uses it. As with
 * the lose pop-up, one instance per edition holds a slot through which PopUp reaches it.
 */
#include "app/popups/RateGamePopUp.h"

#include "online/analytics/QBAnalytics.h"

#include <charconv>

#include "app/game/StateRegistry.h"
#include "app/save/MainSave.h"
#include "app/sheets/MonetizationRSD.h"
#include "app/toolkit/display/LocalizationWrapper.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/scene/Finder.h"

namespace QBGame {
namespace {

const StateRegistration c_RateGamePopUpRegistration(ECommonState::RateGame,
                                                    [] { return ZADidaz::MakeQBObject<RateGamePopUp>(); });

RateGamePopUp*& RateSlot(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<RateGamePopUp*>>()[edition];
}

}  // namespace

RateGamePopUp::RateGamePopUp() : QBPopUp(AppKey(ECommonState::RateGame, Engine::CreationEdition())) {}

RateGamePopUp* RateGamePopUp::Instance(Engine::Edition edition) {
    return RateSlot(edition);
}

void RateGamePopUp::Initialize() {
    QBPopUp::Initialize();
    if (RateSlot(GetEdition()) == nullptr) {
        RateSlot(GetEdition()) = this;
    }
}

void RateGamePopUp::Shutdown() {
    QBPopUp::Shutdown();
    if (RateSlot(GetEdition()) == this) {
        RateSlot(GetEdition()) = nullptr;
    }
}

void RateGamePopUp::PopUp() {
    RateGamePopUp* popUp = Instance();
    if (popUp == nullptr) {
        return;
    }
    const Engine::Edition edition = popUp->GetEdition();
    // Does nothing when run, but is not empty, so Validate and Cancel are shown. Close gets an
    // empty action and stays hidden.
    const Action nothing = [] {};
    popUp->ReceiveData(AppKey(EPopUpButton::Validate, edition), {ZADidaz::Value(nothing)});
    popUp->ReceiveData(AppKey(EPopUpButton::Cancel, edition), {ZADidaz::Value(nothing)});
    popUp->ReceiveData(AppKey(EPopUpButton::Close, edition), {ZADidaz::Value(Action{})});
    popUp->ReceiveData(std::string("Info"), {ZADidaz::Value(LocalizationWrapper::GetLocalizedText("RateGame"))});
}

void RateGamePopUp::Enter() {
    const std::shared_ptr<MonetizationRSD> row = MonetizationRSD::Instance();
    // The sheet counts from one: a default of 3 gives index 2 and lights stars 0 to 2. Without a
    // row the result is -1 and none is lit.
    m_Star = (row ? row->RateGameDefaultValue : 0) - 1;
    m_PopUpName = "RateGamePopUp";
    QBPopUp::Enter();
}

void RateGamePopUp::OnPrefabLoaded(const std::string& name) {
    QBPopUp::OnPrefabLoaded(name);
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        // Cleared first, so a star missing from this prefab does not keep a reference from an
        // earlier one; RefreshStars skips empty entries.
        m_Stars[i] = {};
        ZADidaz::Finder::FindComponent(m_Stars[i], m_GuiPrefab.Get(), "Star" + std::to_string(i));
    }
    RefreshStars();
}

void RateGamePopUp::RefreshStars() {
    for (size_t i = 0; i < m_Stars.size(); ++i) {
        if (m_Stars[i]) {
            const bool lit = static_cast<int>(i) <= m_Star;
            m_Stars[i]->SetColor(lit ? Engine::Color(1.0f, 0.8f, 0.0f, 1.0f) : Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
        }
    }
}

bool RateGamePopUp::OnUIButton(Engine::Button& button) {
    if (QBPopUp::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (name.rfind("Star", 0) != 0) {
        return false;
    }
    int star = 0;
    const char* first = name.data() + 4;
    const char* last = name.data() + name.size();
    // The rest of the name must be a number in full: "Star3" selects index 3, while "Star" and
    // "Star3x" are left unhandled.
    const auto [end, error] = std::from_chars(first, last, star);
    if (error != std::errc() || end != last) {
        return false;
    }
    m_Star = star;
    RefreshStars();
    return true;
}

void RateGamePopUp::OnPopUpButton(EPopUpButton button) {
    // The base class closes the pop-up and runs the stored action, which PopUp made a no-op, so
    // the work of Validate is done here.
    QBPopUp::OnPopUpButton(button);
    if (button != EPopUpButton::Validate) {
        return;
    }
    // Reported counting from one, so index 3 is sent as "4".
    Services::QBAnalytics::Custom("RateGame", "Stars", std::to_string(m_Star + 1));
    const std::shared_ptr<MonetizationRSD> row = MonetizationRSD::Instance();
    // The threshold also counts from one: with a threshold of 4, index 3 opens the store page and
    // index 2 does not. Without a row the store is not opened.
    if (row && m_Star >= row->RateGameStoreThreshold - 1) {
        Engine::Desktop::OpenUrl("market://details?id=" + Engine::Device::Profile().Identifier);
        MainSave::SetRate(-1);
    }
}

}  // namespace QBGame
