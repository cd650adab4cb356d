/*
 * Checks that the first icon set is present and assigns it to the text, on creation or when called
 * by name. No platform is tested: the other four sets are bound as fields but not read here.
 */
#include "game/linkers/SpriteAssetPlatformLinker.h"

#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

const Engine::Registered<SpriteAssetPlatformLinker> c_SpriteAssetPlatformLinkerType;

}  // namespace

void SpriteAssetPlatformLinker::Describe(Engine::TypeBuilder<SpriteAssetPlatformLinker>& type) {
    type.Field("SpriteAssetPS4", &SpriteAssetPlatformLinker::m_SpriteAssetPS4);
    type.Field("SpriteAssetSwitch", &SpriteAssetPlatformLinker::m_SpriteAssetSwitch);
    type.Field("SpriteAssetXbox", &SpriteAssetPlatformLinker::m_SpriteAssetXbox);
    type.Field("SpriteAssetPS5", &SpriteAssetPlatformLinker::m_SpriteAssetPS5);
    type.Field("SpriteAssetScarlett", &SpriteAssetPlatformLinker::m_SpriteAssetScarlett);
    type.Field("Text", &SpriteAssetPlatformLinker::m_Text);
    type.Method("UpdateLinks", &SpriteAssetPlatformLinker::UpdateLinks);
}

void SpriteAssetPlatformLinker::UpdateLinks() {
    // The check comes before the assignment, so a missing set does not replace the one that the
    // text already has. The log entry carries the object's name and the component, to help find
    // the faulty content.
    if (!m_SpriteAssetPS4) {
        Engine::Log::Error("Missing link SpriteAssetPS4 on " + Name(), this);
        return;
    }
    m_Text->SetSpriteAsset(m_SpriteAssetPS4);
}

}  // namespace Quorvel
