#pragma once

#include "engine/core/object/Edition.h"

namespace Quorvel {

/// How song previews sound in an edition, from its configuration record.
struct PreviewSettings {
    /// The configured values; a volume of 1 and no fade while the edition has no record (which is logged).
    static PreviewSettings Of(Engine::Edition edition);

    float volume = 1.0f;
    float fadeDuration = 0.0f;  // seconds
};

}  // namespace Quorvel
