/*
 * Keeps one registered picture source in process-wide state, which shares ownership of it, while
 * `Get` lends callers a plain pointer that `Set` can outdate.
 */
#include "online/identity/AvatarPreviewSource.h"

#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

struct RegisteredSource {
    std::shared_ptr<AvatarPreviewSource> source;
};

}  // namespace

AvatarPreviewSource* AvatarPreviewSource::Get() {
    return Engine::ProcessState<RegisteredSource>().source.get();
}

void AvatarPreviewSource::Set(std::shared_ptr<AvatarPreviewSource> source) {
    Engine::ProcessState<RegisteredSource>().source = std::move(source);
}

}  // namespace Quorvel
