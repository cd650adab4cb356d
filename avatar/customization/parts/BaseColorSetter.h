#pragma once

#include <cstdint>
#include <memory>

#include "avatar/model/CustoTypes.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "game/pools/IPoolable.h"
#include "game/rects/RectTransformConvertible.h"

namespace Quorvel {

class Accessory;
class ColorsContainer;
class PlayerAvatarController;

/// One button of a colours row: a palette colour or a chroma of the accessory that the customisation avatar wears
/// for the row's type. The row takes it from a pool and initialises it; a click commits the colour on the avatar.
/// A locked button cannot be worn and never shows as worn. Main thread only.
class BaseColorSetter : public RectTransformConvertible,
                        public IPoolable,
                        public Engine::ISelectHandler,
                        public Engine::IDeselectHandler {
public:
    static void Describe(Engine::TypeBuilder<BaseColorSetter>& type);

    /// The lock is set before the worn state, since a button that is still locked from its previous use refuses
    /// to show as worn.
    void Init(ColorsContainer* container, int colorIndex, int gridIndex, AccessoryType accessoryType);
    /// The same for a given avatar instead of the one being customised.
    void Init(ColorsContainer* container, int colorIndex, int gridIndex, AccessoryType accessoryType,
              const PlayerAvatarController* avatar);
    void OnButtonClicked();

    bool IsEquipped() const { return _isEquipped; }
    /// Stays false on a locked button.
    void SetIsEquipped(bool equipped);
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool locked);
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew);
    int ColorIndex() const { return m_ColorIndex; }
    int GridIndex() const { return m_GridIndex; }
    AccessoryType GetAccessoryType() const { return m_AccessoryType; }
    const std::shared_ptr<Accessory>& GetAccessory() const { return m_Accessory; }
    ColorsContainer* Container() const { return m_Container.Get(); }
    virtual Engine::Selectable* Selectable() const { return selectable.Get(); }

    virtual bool IsChroma() const = 0;
    virtual void SetImage() = 0;
    virtual bool GetEquippedState(const PlayerAvatarController* controller) const = 0;
    virtual bool GetLockedState() const = 0;
    virtual bool GetNewState() const = 0;
    virtual std::int32_t GetCustoID() const = 0;
    virtual void EquipColor() = 0;
    virtual void ApplyColorToView() = 0;
    virtual void ResetToModelColor() = 0;
    virtual void ResetNew() = 0;

    void OnCreate() override {}
    void OnGet() override {}
    void OnRelease() override {}
    void OnSelect(Engine::BaseEventData& event) override;
    void OnDeselect(Engine::BaseEventData& event) override;

    Engine::Ref<Engine::Selectable> selectable;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Transform> tooltipTarget;
    Engine::Ref<Engine::GameObject> borderSelect;

protected:
    void LateUpdate() override;

    /// The avatar being customised; null while none is loaded.
    static std::shared_ptr<PlayerAvatarController> CustomizationAvatar();
    /// Counts the edit as changed, so that leaving it saves.
    static void MarkModified();

private:
    Engine::Ref<ColorsContainer> m_Container;
    std::shared_ptr<Accessory> m_Accessory;
    AccessoryType m_AccessoryType = AccessoryType::Skin;
    int m_ColorIndex = 0;
    int m_GridIndex = 0;
    bool _isEquipped = false;
    bool _isLocked = false;
    bool _isNew = false;
};

}  // namespace Quorvel
