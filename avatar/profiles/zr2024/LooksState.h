#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/core/object/Ref.h"
#include "game/binding/variables/Families.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Quorvel::ZR2024 {

class FocusedProfileDisplay;
class LookDisplay;
class NewLookDisplay;

/// The looks of the profile being customised, with a mark on the one it wears and, while it has fewer than the
/// limit, an entry for a new look. Looks are numbered by their position in the profile, so a deletion renumbers the
/// others; a profile keeps at least one look. Nothing here writes the save. Main thread only.
class LooksState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<LooksState>& type);

    void PreStartQv() override;
    void UpdateQv() override;

    void InitLooks();
    void OnNewLookSelected(NewLookDisplay* /*entry*/) {}
    void OnLookSelected(LookDisplay* entry);
    void OnLookDeselected(LookDisplay* entry);
    void OnLookValidate(LookDisplay* entry);
    /// Opens the customisation on the look, keeping the previous one to come back to.
    void EditLook(std::int32_t id);
    void ToAvatarCusto();
    void CreateLook() { CreateNamedLook(); }
    /// Appends a default look, selects it and marks it as the one being made, then opens the customisation.
    std::shared_ptr<AvatarSavedData> CreateNamedLook();
    /// Ignored for a profile with fewer than two looks and while the question is open.
    void OpenDeletePopUp(LookDisplay* entry);
    void YesNoPopUp_OnOnPopUpClosed(bool validate);
    void DeleteLook(const std::shared_ptr<AvatarSavedData>& look);
    /// Removes that look object from `profile` and renumbers the others, the selection following its look; false
    /// when the profile does not hold it or has no other look.
    static bool RemoveLook(ProfileSaveData& profile, const std::shared_ptr<AvatarSavedData>& look);
    void SelectLook(std::int32_t id, bool force);
    /// Left and right run in one circle: the looks, the new-look entry while shown, the first look again.
    void SetupNavigation(int lookCount);

    const std::vector<Engine::Ref<LookDisplay>>& GetLookDisplays() const { return lookDisplays; }
    LookDisplay* GetSelectedLook() const { return _hoveredDisplay.Get(); }
    NewLookDisplay* GetNewLookDisplay() const { return newLookDisplay.Get(); }
    void SetAvatarPreviews() {}

    Engine::Ref<Engine::Text> profileName;
    Engine::Ref<NewLookDisplay> newLookDisplay;
    std::vector<Engine::Ref<LookDisplay>> lookDisplays;
    Engine::Ref<Engine::RectTransform> looksAssembly;
    Engine::Ref<FocusedProfileDisplay> focusedProfileDisplay;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToLooks;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToKeyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToCusto;

protected:
    void Awake() override;

private:
    Engine::Ref<LookDisplay> _hoveredDisplay;
    Engine::Ref<LookDisplay> _displayToDelete;
};

}  // namespace Quorvel::ZR2024
