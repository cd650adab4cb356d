/*
 * Stores values in two lists of name and value, one for numbers and one for textures, and searches
 * them from the front. The setters overwrite an existing slot or append one, so a name occurs at
 * most once in each list. The getters turn a missing slot into zero or a null texture, while the
 * Find methods keep the difference visible.
 */
#include "engine/graphics/materials/MaterialPropertyBlock.h"

namespace Engine {

namespace {

// One template serves constant and changeable lists; the constness of the list carries over to the
// pointer. Null means that no slot has the name. Appending to the list can move its slots, which
// ends the pointer's validity.
template <class Slots>
auto* FindSlot(Slots& slots, ShaderProperty name) {
    decltype(&slots.front().second) found = nullptr;
    for (auto& [slotName, value] : slots) {
        if (slotName == name) {
            found = &value;
            break;
        }
    }
    return found;
}

}  // namespace

void MaterialPropertyBlock::Clear() {
    m_Numbers.clear();
    m_Textures.clear();
}

void MaterialPropertyBlock::SetVector(ShaderProperty name, const Vector4& value) {
    if (Vector4* slot = FindSlot(m_Numbers, name)) {
        *slot = value;
    } else {
        m_Numbers.emplace_back(name, value);
    }
}

// Setting null keeps or makes a slot, so HasProperty is true afterwards. Only Clear removes slots.
void MaterialPropertyBlock::SetTexture(ShaderProperty name, Texture* texture) {
    if (Ref<Texture>* slot = FindSlot(m_Textures, name)) {
        *slot = texture;
    } else {
        m_Textures.emplace_back(name, texture);
    }
}

Vector4 MaterialPropertyBlock::GetVector(ShaderProperty name) const {
    const Vector4* value = FindVector(name);
    return value ? *value : Vector4(0.0f);
}

Ref<Texture> MaterialPropertyBlock::GetTexture(ShaderProperty name) const {
    const Ref<Texture>* texture = FindTexture(name);
    return texture ? *texture : Ref<Texture>();
}

const Vector4* MaterialPropertyBlock::FindVector(ShaderProperty name) const {
    return FindSlot(m_Numbers, name);
}

const Ref<Texture>* MaterialPropertyBlock::FindTexture(ShaderProperty name) const {
    return FindSlot(m_Textures, name);
}

// A name set both as a number and as a texture appears twice.
std::vector<ShaderProperty> MaterialPropertyBlock::Names() const {
    std::vector<ShaderProperty> names;
    names.reserve(m_Numbers.size() + m_Textures.size());
    for (const auto& [name, value] : m_Numbers) {
        names.push_back(name);
    }
    for (const auto& [name, texture] : m_Textures) {
        names.push_back(name);
    }
    return names;
}

}  // namespace Engine
