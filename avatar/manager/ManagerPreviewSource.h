#pragma once

#include <map>
#include <memory>

#include "online/identity/AvatarPreviewSource.h"

namespace Quorvel {

/// The avatar managers' screenshots as the preview source of the identity retrievers: 2025 looks go to the 2025
/// manager, 2024 looks to the 2024 one, whichever exists when the picture is asked for. Each picture is a texture of
/// its own that the caller keeps. The managers register it while they exist. Main thread only.
class ManagerPreviewSource : public AvatarPreviewSource, public std::enable_shared_from_this<ManagerPreviewSource> {
public:
    /// Makes a manager source the registered one when none is registered.
    static void Register();
    /// Drops the registered manager source when no avatar manager of either edition is left.
    static void UnregisterIfUnused();

    void SetPreviewLighting(bool on) override;
    void QueueScreenshot(const std::shared_ptr<AvatarSavedData>& look, PictureHandler done) override;
    int QueueScreenshot2024(const std::shared_ptr<ZR2024::AvatarSavedData>& look, PictureHandler done) override;
    bool TryCancelScreenshot(int screenshot) override;
    Engine::Ref<Engine::Texture2D> Placeholder() const override;

    /// 2024 pictures queued and neither taken nor cancelled yet.
    std::size_t Pending2024() const { return m_Pending2024.size(); }

private:
    int m_NextScreenshot = 1;
    /// The looks of the queued 2024 pictures by their numbers: the manager cancels by look.
    std::map<int, std::weak_ptr<ZR2024::AvatarSavedData>> m_Pending2024;
};

}  // namespace Quorvel
