#pragma once

#include "engine/content/Asset.h"

namespace Quorvel::ZR2024 {

/// The 2024 base of skins: a data asset with nothing of its own, which is never copied.
class Skin : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<Skin>& type);
};

}  // namespace Quorvel::ZR2024
