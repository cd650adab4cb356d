/*
 * Passes picture requests for looks on to whichever avatar manager is alive, and hands each
 * finished picture to the caller's handler. Requests for 2024 looks get a number, kept in a map
 * with a weak pointer to the look until the picture arrives or is cancelled, because the 2024
 * manager cancels by look and the caller by number. Managers are fetched anew in each call, so
 * none is held between calls.
 */
#include "avatar/manager/ManagerPreviewSource.h"

#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel {
namespace {

/// The 2024 manager draws into the look's own preview, which the look destroys with itself; the caller gets a copy.
Engine::Ref<Engine::Texture2D> CopyOf(const Engine::Texture2D& preview) {
    // Size and format are taken from the preview so that its raw bytes fit the copy's layout
    // unchanged.
    Engine::Ref<Engine::Texture2D> copy =
        Engine::Texture2D::Create(preview.Width(), preview.Height(), preview.Format(), false);
    copy->SetName("Avatar Preview (identity)");
    copy->LoadRawTextureData(preview.GetRawTextureData());
    copy->Apply();
    return copy;
}

}  // namespace

void ManagerPreviewSource::Register() {
    // A source that is already registered stays, whatever its kind.
    if (Get() == nullptr) {
        Set(std::make_shared<ManagerPreviewSource>());
    }
}

void ManagerPreviewSource::UnregisterIfUnused() {
    if (AvatarManagerBase::Instance() != nullptr || ZR2024::AvatarManagerBase::Instance() != nullptr) {
        return;
    }
    // The cast keeps a source of another kind registered; a null source also fails it.
    if (dynamic_cast<ManagerPreviewSource*>(Get()) != nullptr) {
        Set(nullptr);
    }
}

void ManagerPreviewSource::SetPreviewLighting(bool on) {
    if (AvatarManagerBase* manager = AvatarManagerBase::Instance()) {
        manager->ActivateLighting(on);
    }
    if (ZR2024::AvatarManagerBase* manager = ZR2024::AvatarManagerBase::Instance()) {
        manager->ActivateLighting(on);
    }
}

void ManagerPreviewSource::QueueScreenshot(const std::shared_ptr<AvatarSavedData>& look, PictureHandler done) {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (manager == nullptr || !look) {
        Engine::Log::Warning("[ManagerPreviewSource] No 2025 avatar manager to photograph the look");
        if (done) {
            done(nullptr);
        }
        return;
    }
    // Not cached: the look is another player's, and the picture a new texture for the caller.
    manager->EnqueueScreenshot(look, false, [done = std::move(done)](Engine::Ref<Engine::Texture2D> picture) {
        // Calling an empty std::function throws, so a request without a handler is tested here
        // too.
        if (done) {
            done(picture);
        }
    });
}

int ManagerPreviewSource::QueueScreenshot2024(const std::shared_ptr<ZR2024::AvatarSavedData>& look,
                                              PictureHandler done) {
    // The number is used up even when the request fails. The first call returns 1 and the next 2;
    // a failed request's number has no map entry, so cancelling it returns false.
    const int screenshot = m_NextScreenshot;
    m_NextScreenshot++;
    ZR2024::AvatarManagerBase* manager = ZR2024::AvatarManagerBase::Instance();
    if (manager == nullptr || !look) {
        Engine::Log::Warning("[ManagerPreviewSource] No 2024 avatar manager to photograph the look");
        if (done) {
            done(nullptr);
        }
        return screenshot;
    }
    // Stored before the manager is called, so the erase in the callback finds the entry however
    // early it runs. The weak pointer does not keep the look alive.
    m_Pending2024[screenshot] = look;
    // The source may be unregistered before the picture is taken.
    const std::weak_ptr<ManagerPreviewSource> self = weak_from_this();
    manager->EnqueueScreenshot(look, [self, screenshot, done = std::move(done)](Engine::Texture2D* preview) {
        if (const std::shared_ptr<ManagerPreviewSource> source = self.lock()) {
            source->m_Pending2024.erase(screenshot);
        }
        if (done) {
            done(preview != nullptr ? CopyOf(*preview) : nullptr);
        }
    });
    return screenshot;
}

bool ManagerPreviewSource::TryCancelScreenshot(int screenshot) {
    const auto pending = m_Pending2024.find(screenshot);
    if (pending == m_Pending2024.end()) {
        return false;
    }
    const std::shared_ptr<ZR2024::AvatarSavedData> look = pending->second.lock();
    ZR2024::AvatarManagerBase* manager = ZR2024::AvatarManagerBase::Instance();
    // If the look is gone or the manager refuses, the entry stays in the map and the caller gets
    // false.
    if (!look || manager == nullptr || !manager->TryCancelScreenshot(look)) {
        return false;
    }
    m_Pending2024.erase(pending);
    return true;
}

Engine::Ref<Engine::Texture2D> ManagerPreviewSource::Placeholder() const {
    // The active edition decides, not which manager exists: in the 2024 edition a missing 2024
    // manager gives null, even with a 2025 one present.
    if (Engine::ActiveEdition() == Engine::Edition::ZR2024) {
        if (const ZR2024::AvatarManagerBase* manager = ZR2024::AvatarManagerBase::Instance()) {
            return Engine::Ref<Engine::Texture2D>(dynamic_cast<Engine::Texture2D*>(manager->AvatarPlaceholder()));
        }
        return nullptr;
    }
    if (const AvatarManagerBase* manager = AvatarManagerBase::Instance()) {
        return manager->AvatarPlaceholder;
    }
    return nullptr;
}

}  // namespace Quorvel
