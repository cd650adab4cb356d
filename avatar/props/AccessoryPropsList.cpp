/*
 * Keeps one slot per usable prop template of an accessory, fills the slots with live props and
 * destroys them again. The constructor fixes the number of slots, `LoadProps` walks the templates
 * in the same order, and `UnloadProps` empties the slots but keeps their number. Unload before
 * loading again, because loading overwrites a slot without destroying its prop.
 */
#include "avatar/props/AccessoryPropsList.h"

#include "avatar/props/AccessoryProp.h"

namespace Quorvel {

AccessoryPropsList::AccessoryPropsList(std::int32_t custoID, Engine::Ref<AccessoryGraphicAssets> graphicAssets)
    : m_CustoID(custoID), m_GraphicAssets(graphicAssets) {
    if (!m_GraphicAssets) {
        return;
    }
    std::size_t places = m_GraphicAssets->Prop ? 1 : 0;
    // A main template plus three additional entries, one of them without a template, give 1 + 2 =
    // 3 places.
    for (const AdditionalProp& additional : m_GraphicAssets->AdditionalProps) {
        if (additional.Prop) {
            ++places;
        }
    }
    m_Props.resize(places);
}

void AccessoryPropsList::LoadProps(Engine::Transform* mainLocator, const Locators& additionalLocators) {
    if (m_Props.empty() || !m_GraphicAssets) {
        return;
    }
    // Props whose templates are missing have no place, so the others move up instead of running past the end.
    std::size_t place = 0;
    if (m_GraphicAssets->Prop) {
        m_Props[place++] = m_GraphicAssets->InstantiateProp(mainLocator);
    }
    for (const AdditionalProp& additional : m_GraphicAssets->AdditionalProps) {
        if (!additional.Prop || place >= m_Props.size()) {
            continue;
        }
        const Engine::Ref<Engine::Transform> locator = additionalLocators.Get(additional.bone);
        m_Props[place++] = additional.InstantiateProp(locator.Get());
    }
}

void AccessoryPropsList::UnloadProps() {
    for (Engine::Ref<AccessoryProp>& prop : m_Props) {
        if (!prop) {
            prop = nullptr;
            continue;
        }
        Engine::GameObject* object = prop->GetGameObject();
        // Detached first, so the prop leaves the avatar's hierarchy at once, whenever the
        // destruction takes effect.
        object->GetTransform()->SetParent(nullptr, false);
        Engine::Destroy(object);
        prop = nullptr;
    }
}

}  // namespace Quorvel
