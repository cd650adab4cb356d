#pragma once

#include <memory>
#include <string>
#include <vector>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "engine/core/object/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/variables/Families.h"
#include "game/pools/IPoolable.h"

namespace Engine {
class Animator;
class Material;
}  // namespace Engine

namespace Quorvel {
class AutoScrollRect;
class ButtonDisplay;
class RectTransformPercentPosition;
}  // namespace Quorvel

namespace Quorvel::ZR2024 {

class AvatarRender;
class PersonalizationIconDatabase;
class UnlockablePersonalization;

/// The item button of the 2024 customisation grids: one item of the edited avatar's lists, by kind, type and
/// position. It knows whether the item is worn, locked, new, clashes with what is worn, is the empty entry and has
/// colours, and equips it on the avatar of render slot 0 when validated. Pooled; while taken it follows the
/// renderer's equip event. Main thread only.
class PersonalizationSetter : public Engine::Behaviour,
                              public IPoolable,
                              public Engine::ISelectHandler,
                              public Engine::IDeselectHandler {
public:
    using SetterEvent = Engine::Event<PersonalizationSetter*>;

    static void Describe(Engine::TypeBuilder<PersonalizationSetter>& type);

    /// Parents the button, then reads the item's state from render slot 0.
    void Init(Engine::Transform* parent);
    void RefreshAnimator();
    void RefreshNew();
    /// Equips the item when it may be worn; a locked or clashing item explains itself in the bubble instead.
    void SetPersonalization(bool playSound = true);
    /// The renderer's equip event: a setter of the same kind and type is worn exactly when `index` is its position.
    void SetIsSelectedPersonalization(int index, PersonalizationType type, int enumType);
    void OnScrollEnded();
    /// Whether the item may be validated; shows the reason in the bubble when not.
    bool IsItemAuthorizedApp();

    bool IsEquipped() const { return isEquipped; }
    void SetIsEquipped(bool equipped);
    int Type() const { return type; }

    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;
    void OnCreate() override {}
    void OnGet() override;
    void OnRelease() override;

    SetterEvent OnDeselected;
    SetterEvent OnSelected;
    SetterEvent OnEquipped;

    PersonalizationType personalizationType = PersonalizationType::Accessory;
    ZR2024::AccessoryType AccessoryType = ZR2024::AccessoryType::Beards;
    ZR2024::BlendshapeType BlendshapeType = ZR2024::BlendshapeType::FaceShapes;
    PersonalizableAnimationType AnimationType = PersonalizableAnimationType::Pop;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::GameObject> border;
    std::vector<Engine::Ref<Engine::Image>> gradientImages;
    Engine::Ref<Engine::Material> gradientMaterial;
    int value = 0;
    Engine::Ref<Engine::Animator> buttonAnimator;
    Engine::Ref<AutoScrollRect> autoScroll;
    Engine::Ref<ButtonDisplay> buttonDisplay;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> isAvatarModified;
    Engine::Ref<Quorvel::DataAssets::Variables::BooleanVariable> ToColors;
    Engine::Ref<Engine::GameObject> infoBulle;
    Engine::Ref<Engine::Text> HoveredPersonalizationMastery;
    Engine::Ref<Engine::Image> HoveredPersonalizationMasteryIcon;
    /// The item's name on the button and in the bubble.
    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::Text> bubbleName;
    /// The bubble's progress track towards the level that unlocks a locked item: shown only when a mastery grants
    /// it, with its marker at the player's progress and its fill in the mastery's colour.
    Engine::Ref<Engine::GameObject> bubbleProgress;
    Engine::Ref<RectTransformPercentPosition> bubbleProgressMarker;
    Engine::Ref<Engine::Image> bubbleProgressFill;
    std::shared_ptr<ZR2024::UnlockablePersonalization> UnlockablePersonalization;
    /// Where item icons come from; the grid hands over its screen's database.
    Engine::Ref<PersonalizationIconDatabase> iconDatabase;
    bool previewWhenLocked = true;
    Quorvel::Link::LinkableColor CategoryBright;
    Quorvel::Link::LinkableColor CategoryDark;

    bool IsLocked = false;
    bool IsNew = false;
    bool IsIncompatible = false;
    bool IsEmpty = false;
    bool HasColors = false;
    bool HasNewChromas = false;
    bool WasNew = false;

    /// Puts chroma 0 on the worn accessory's type when the item is an accessory or a chroma of an accessory that has
    /// chromas. Other kinds number their types differently, so they never touch the chromas.
    static void ResetChroma(AvatarRender* render, PersonalizationType personalizationType, int type, int value);

private:
    void ReadState(AvatarRender& render);
    void Apply(AvatarRender& render);
    void ShowInfo();
    /// The locked text, followed by the mastery level that unlocks the item when a mastery grants it.
    void ShowLockedInfo();
    std::string LocalizedName() const;
    void PlayValidationSound() const;
    static AvatarRender* Render();

    bool isEquipped = false;
    int type = 0;
    bool _lockPreview = false;
};

}  // namespace Quorvel::ZR2024
