#pragma once

#include <memory>

#include "engine/core/object/Routine.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "game/binding/variables/Families.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Quorvel::ZR2024 {

class AvatarRender;
struct AvatarSavedData;

/// The random sub-screen of the 2024 customisation: shows a random look on the edited avatar as a preview that the
/// user keeps, rolls again or drops; the stored look changes only on `Continue`. Main thread only.
class CustomizationRandomState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<CustomizationRandomState>& type);

    void Open();
    /// Starts another roll; a roll still running goes on.
    void Randomize();
    void Continue();
    /// Drops the preview one frame later and goes back to the categories.
    void Cancel();

    void InitQv() override;
    void PreStartQv() override;
    void StartQv() override;
    void UpdateQv() override;
    void StopQv() override;

    const std::shared_ptr<AvatarSavedData>& RandomAvatar() const { return _randomAvatar; }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toRandom;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> toCategories;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isAvatarModified;
    Engine::Ref<Engine::Transform> avatarGuide;

private:
    Engine::Routine RandomRoutine();
    Engine::Routine CancelRoutine();
    void SetInteractable(bool interactable);

    std::shared_ptr<AvatarSavedData> _randomAvatar;
    Engine::Ref<AvatarRender> _avatarRender;
};

}  // namespace Quorvel::ZR2024
