/*
 * Fades one overlay whose state is shared by the whole process, so the static methods need no
 * instance. Start loads the layout, finds its image and adds a timer to this component; until that
 * is done, fades only call back. Begin checks whether a fade can run, stores its callback and
 * direction and starts the timer, which drives the image's alpha. OnFaderEnd then calls the
 * callback, raises the end event and last of all hides the overlay if it has faded out.
 */
#include "app/ui/BlackFader.h"

#include "app/states/AppStateKeys.h"
#include "app/template/camera/CameraController.h"
#include "app/ui/CanvasUtility.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/graphics/Image.h"
#include "framework/assets/AssetLoader.h"
#include "framework/log/QBLog.h"
#include "framework/timers/QBTimer.h"

namespace QBGame {
namespace {

const Engine::Registered<BlackFader> c_BlackFaderType("QBGame.BlackFader");

enum class ECommonBundle { UI, Count };

// The timer is held weakly: when it goes with its component, lock() yields null and Begin falls
// back to calling the callback at once.
struct FaderStatics {
    Engine::Ref<Engine::GameObject> fader;
    Engine::Ref<Engine::Image> image;
    std::weak_ptr<ZADidaz::QBTimer> timer;
    Engine::Ref<BlackFader> owner;
    BlackFader::Done onEnd;
    Engine::Event<> endFade;
    BlackFader::EFade fade = BlackFader::EFade::Out;
};

FaderStatics& FaderState() {
    return Engine::ProcessState<FaderStatics>();
}

void SetFaderAlpha(float alpha) {
    if (FaderState().image) {
        FaderState().image->SetAlpha(alpha);
    }
}

}  // namespace

void BlackFader::Describe(Engine::TypeBuilder<BlackFader>& type) {
    type.Field("m_StartActive", &BlackFader::m_StartActive);
}

void BlackFader::Start() {
    QBBehaviour::Start();
    LoadBlackFader();
}

void BlackFader::OnDestroy() {
    Gameplay::CameraController::OnUICameraChanged().UnsubscribeAll(this);
    // Only the current owner clears the shared entries, so an older component destroyed late
    // leaves a newer one's timer alone.
    if (FaderState().owner.Get() == this) {
        FaderState().owner = nullptr;
        FaderState().timer.reset();
    }
    QBBehaviour::OnDestroy();
}

void BlackFader::LoadBlackFader() {
    FaderStatics& statics = FaderState();
    statics.fader =
        ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(ECommonBundle::UI, "BlackFader", true, true, false);
    if (!statics.fader) {
        ZADidaz::QBLog::LogRed("Error", "Common/BlackFader is invalid");
        return;
    }
    statics.fader->GetTransform()->SetParent(ZADidaz::Finder::FindRoot(ERoot::Canvas).Get(), false);
    UpdateSortingOrder();
    if (!FindComponent(statics.image, "Fader", {}, statics.fader.Get(), false, false)) {
        ZADidaz::QBLog::LogRed("Error", "BlackFader.Fader.Image is invalid");
        // No timer is stored on this path, and Begin without a live timer calls its callback at
        // once.
        return;
    }
    const std::shared_ptr<ZADidaz::QBTimer> timer = ComponentContainer().AddQBComponent<ZADidaz::QBTimer>();
    timer->SetValue = [](float alpha) { SetFaderAlpha(alpha); };
    timer->OnEnd = [this] { OnFaderEnd(); };
    // A scene load is one long frame: it must not finish the fade in one step.
    timer->SetMaxDeltaTime(1.0f / 30.0f);
    // The fader goes only with the process: whoever waited for the fade has gone too.
    timer->CallOnEndAtShutdown = false;
    statics.timer = timer;
    statics.owner = this;
    statics.fader->SetActive(m_StartActive);
    SetFaderAlpha(m_StartActive ? 1.0f : 0.0f);
    Gameplay::CameraController::OnUICameraChanged().Subscribe(this, [](Engine::Camera*) { UpdateSortingOrder(); });
}

void BlackFader::Begin(Done onEnd, float seconds, EFade fade) {
    FaderStatics& statics = FaderState();
    const std::shared_ptr<ZADidaz::QBTimer> timer = statics.timer.lock();
    if (timer && timer->IsActive()) {
        ZADidaz::QBLog::LogRed("Error", "BlackFader.FadeIn() failed - fader already in use!");
    }
    const bool black = statics.fader && statics.fader->ActiveSelf();
    // A fade in needs the overlay inactive and a fade out needs it active. FadeOut on a hidden
    // overlay therefore calls back at once and starts nothing.
    const bool canRun = timer && !timer->IsActive() && statics.fader && (fade == EFade::In ? !black : black);
    if (!canRun) {
        // The refused callback is called directly and never stored, so a fade already running
        // keeps its own.
        if (onEnd) {
            onEnd();
        }
        return;
    }
    statics.onEnd = std::move(onEnd);
    statics.fade = fade;
    if (fade == EFade::In) {
        // The overlay must be active to be seen while it darkens. A fade out finds it active
        // already and leaves the hiding to OnFaderEnd.
        statics.fader->SetActive(true);
        timer->StartTimer(seconds, ZADidaz::ETimerStyle::SquareRoot, true, ZADidaz::EDeltaTime::Unscaled);
    } else {
        timer->StartTimer(seconds, ZADidaz::ETimerStyle::Linear, false, ZADidaz::EDeltaTime::Unscaled);
    }
}

void BlackFader::FadeIn(Done onEnd, float seconds) {
    Begin(std::move(onEnd), seconds, EFade::In);
}

void BlackFader::FadeOut(Done onEnd, float seconds) {
    Begin(std::move(onEnd), seconds, EFade::Out);
}

void BlackFader::OnFaderEnd() {
    FaderStatics& statics = FaderState();
    // The callback may start the next fade, which stores a callback of its own.
    Done onEnd = std::move(statics.onEnd);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    statics.onEnd = {};
    const EFade fade = statics.fade;
    if (onEnd) {
        onEnd();
    }
    statics.endFade.Raise();
    // Checked again after the callback and the event, as either may have started another fade that
    // still needs the overlay. After a fade in it stays active, which is what allows the next
    // FadeOut.
    if (fade == EFade::Out && statics.fade == EFade::Out && !IsFading() && statics.fader) {
        statics.fader->SetActive(false);
    }
}

bool BlackFader::IsFading() {
    const std::shared_ptr<ZADidaz::QBTimer> timer = FaderState().timer.lock();
    return timer && timer->IsActive();
}

bool BlackFader::IsVisible() {
    // Tells the direction of the last fade that started: still true after a finished FadeIn, and
    // false as soon as a FadeOut begins.
    return FaderState().fade == EFade::In;
}

Engine::Event<>& BlackFader::OnEndFade() {
    return FaderState().endFade;
}

float BlackFader::Alpha() {
    const FaderStatics& statics = FaderState();
    // An inactive overlay counts as 0, whatever alpha its image still holds.
    return statics.image && statics.fader && statics.fader->ActiveSelf() ? statics.image->Alpha() : 0.0f;
}

void BlackFader::UpdateSortingOrder() {
    if (FaderState().fader) {
        CanvasUtility::SetSortingOrder(FaderState().fader.Get(), ECanvasSortingLayer::BlackFader, 0);
    }
}

}  // namespace QBGame
