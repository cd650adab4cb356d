#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "game/binding/variables/Families.h"
#include "game/save/zr2024/SharedRecords.h"
#include "game/screens/machine/MSSBehaviour.h"

namespace Engine {
class RectTransform;
}

namespace Quorvel {
class AutoScrollRect;
class UIKeyboard;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class NewProfileDisplay;
class ProfileDisplay;

/// The list of the profiles screen: the main profile, the guests of the save and, while there is room, an entry
/// for a new guest. Choosing an entry makes its profile the one the looks screen and the customisation edit; a
/// guest can be renamed or deleted after a question. Nothing here writes the save: the screen does when it stops,
/// and the app's profile state after a deletion. Main thread only.
class ProfilesState : public MSSBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ProfilesState>& type);

    void PreStartQv() override;
    void UpdateQv() override;

    void InitProfiles();
    /// Left and right run in one circle: main, the guests, the new-profile entry while shown, main again.
    void SetupNavigation(int guestCount);

    void OnNewProfileSelected(NewProfileDisplay* entry);
    void OnProfileSelected(ProfileDisplay* entry);
    void OnProfileDeselected(ProfileDisplay* entry);
    void OnProfileValidate(ProfileDisplay* entry);
    void OnSelectNewProfileDisplay();
    void SelectProfile(bool main, int index);
    void SelectMainProfile();

    void OpenRenameKeyboard(ProfileDisplay* entry);
    /// A missing or blank name is refused.
    void RenameProfile(const std::optional<std::string>& name);
    void CreateProfile();
    /// Makes a guest for the customisation; a blank name becomes the first free default name. The guest joins the
    /// save's list only when its look is saved.
    std::shared_ptr<ProfileSaveData> CreateNamedProfile(const std::optional<std::string>& name);
    /// Puts a guest into the save's list and the manager's wrappers once. 0 for the main profile; otherwise the
    /// position of the wrapper that was there, or -1 for a new one.
    static int SaveProfile(const std::shared_ptr<ProfileSaveData>& record);

    /// Ignored for the main entry and while the question is open.
    void OpenDeletePopup(ProfileDisplay* entry);
    void YesNoPopUp_OnOnPopUpClosed(bool validate);
    void DeleteGuestProfile(int index, const std::shared_ptr<ProfileSaveData>& record);

    /// The guest entries in order, then the main entry.
    std::vector<ProfileDisplay*> GetProfileDisplays() const;
    NewProfileDisplay* GetNewProfileDisplay() const { return newProfileDisplay.Get(); }
    ProfileDisplay* HoveredDisplay() const { return _hoveredDisplay.Get(); }

    Engine::Ref<NewProfileDisplay> newProfileDisplay;
    Engine::Ref<ProfileDisplay> mainProfileDisplay;
    std::vector<Engine::Ref<ProfileDisplay>> guestProfileDisplays;
    Engine::Ref<Engine::RectTransform> profilesAssembly;
    Engine::Ref<AutoScrollRect> profilesAutoScroll;
    Engine::Ref<UIKeyboard> keyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToKeyboard;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToLooks;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToProfiles;

protected:
    void Awake() override;

private:
    Engine::Ref<ProfileDisplay> _previousDisplay;
    Engine::Ref<ProfileDisplay> _hoveredDisplay;
    Engine::Ref<ProfileDisplay> _displayToRename;
    Engine::Ref<ProfileDisplay> _displayToDelete;
};

/// Whether the name is missing, empty or only white space.
bool IsBlankName(const std::optional<std::string>& name);

}  // namespace Quorvel::ZR2024
