#pragma once

#include <memory>

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/save/zr2024/SharedRecords.h"

namespace Engine {
class RawImage;
class Text;
class Texture2D;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// The profile beside its looks: its name and the picture of the look it wears. Main thread only.
class FocusedProfileDisplay : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FocusedProfileDisplay>& type);

    void Show(bool show);
    void SetProfile(std::shared_ptr<ProfileSaveData> record);

    Engine::Ref<Engine::RawImage> image;
    Engine::Ref<Engine::Text> profileName;
    Engine::Ref<Engine::Texture2D> Preview;
    std::shared_ptr<ProfileSaveData> Profile;
};

}  // namespace Quorvel::ZR2024
