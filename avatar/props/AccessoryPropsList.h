#pragma once

#include <cstdint>
#include <vector>

#include "avatar/props/AccessoryGraphicAssets.h"
#include "game/containers/EnumArray.h"

namespace Quorvel {

/// The props of one equipped accessory on one avatar: made from its graphic assets under the avatar's locators, and
/// destroyed when the accessory is taken off. The view makes one per accessory type that has props. The list owns
/// its props' scene objects. Main thread only.
class AccessoryPropsList {
public:
    using Locators = EnumArray<AdditionalBones, Engine::Ref<Engine::Transform>>;

    /// One place for the main prop when it has a template, and one per additional prop that has a template.
    AccessoryPropsList(std::int32_t custoID, Engine::Ref<AccessoryGraphicAssets> graphicAssets);

    /// Fills the places in order with the props whose templates exist: the main one under `mainLocator`, each
    /// additional one under the locator of its bone. Places that get no prop stay empty.
    void LoadProps(Engine::Transform* mainLocator, const Locators& additionalLocators);
    /// Detaches and destroys every prop and empties its place; a second call does nothing.
    void UnloadProps();

    std::int32_t CustoID() const { return m_CustoID; }
    Engine::Ref<AccessoryGraphicAssets> GraphicAssets() const { return m_GraphicAssets; }
    /// Null where no prop was made or it is gone.
    const std::vector<Engine::Ref<AccessoryProp>>& Props() const { return m_Props; }

private:
    std::int32_t m_CustoID = 0;
    Engine::Ref<AccessoryGraphicAssets> m_GraphicAssets;
    std::vector<Engine::Ref<AccessoryProp>> m_Props;
};

}  // namespace Quorvel
