#pragma once

#include <functional>
#include <memory>

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel {

struct AvatarSavedData;

namespace ZR2024 {
struct AvatarSavedData;
}  // namespace ZR2024

/// Renders other players' looks into preview pictures for the identity retrievers of both editions: the avatar
/// manager's screenshots. Until the avatar side registers one, no preview is rendered and preview requests end with the
/// invalid identity. Main thread only.
class AvatarPreviewSource {
public:
    using PictureHandler = std::function<void(const Engine::Ref<Engine::Texture2D>& picture)>;

    virtual ~AvatarPreviewSource() = default;

    /// The registered source, or null.
    static AvatarPreviewSource* Get();
    static void Set(std::shared_ptr<AvatarPreviewSource> source);

    /// Lights the avatar for the screenshots while on.
    virtual void SetPreviewLighting(bool on) = 0;
    /// Queues a picture of the look, which the source does not keep; `done` gets it on a later frame, or null when
    /// it could not be taken. The caller owns the picture.
    virtual void QueueScreenshot(const std::shared_ptr<AvatarSavedData>& look, PictureHandler done) = 0;
    /// 2024: the same for a 2024 look. The number names the queued picture for `TryCancelScreenshot`.
    virtual int QueueScreenshot2024(const std::shared_ptr<ZR2024::AvatarSavedData>& look, PictureHandler done) = 0;
    /// Drops a queued 2024 picture that is not taken yet; its handler is then never called. False when it is too late.
    virtual bool TryCancelScreenshot(int screenshot) = 0;
    /// The picture shown for an identity without one.
    virtual Engine::Ref<Engine::Texture2D> Placeholder() const = 0;
};

}  // namespace Quorvel
