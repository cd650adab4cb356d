/*
 * Holds sprite records by name and keeps a process-wide registry of descriptors, which Register
 * fills and Find reads by full name.
 */
#include "framework/atlas/AtlasDescriptor.h"

#include "engine/core/object/ProcessState.h"

namespace ZADidaz {
namespace {

using Registry = std::map<std::string, std::shared_ptr<AtlasDescriptor>, std::less<>>;

Registry& Descriptors() {
    return Engine::ProcessState<Registry>();
}

}  // namespace

std::string AtlasDescriptor::ShortName() const {
    // "Atlases.Menu" gives "Menu"; a name without a dot is returned whole.
    const size_t dot = m_FullName.rfind('.');
    return dot == std::string::npos ? m_FullName : m_FullName.substr(dot + 1);
}

void AtlasDescriptor::Add(const std::string& sprite, std::shared_ptr<SpriteData> data) {
    // A repeated name replaces the earlier record.
    m_Sprites[sprite] = std::move(data);
}

bool AtlasDescriptor::HasMember(std::string_view sprite) const {
    return m_Sprites.find(sprite) != m_Sprites.end();
}

std::shared_ptr<SpriteData> AtlasDescriptor::Sprite(std::string_view sprite) const {
    const auto found = m_Sprites.find(sprite);
    return found == m_Sprites.end() ? nullptr : found->second;
}

void AtlasDescriptor::Register(std::shared_ptr<AtlasDescriptor> descriptor) {
    if (descriptor) {
        // std::move only casts here; the assignment empties the pointer after FullName() has been
        // read.
        Descriptors()[descriptor->FullName()] = std::move(descriptor);
    }
}

std::shared_ptr<AtlasDescriptor> AtlasDescriptor::Find(std::string_view fullName) {
    // std::less<> lets the map search by string_view without building a string.
    const auto found = Descriptors().find(fullName);
    return found == Descriptors().end() ? nullptr : found->second;
}

void AtlasDescriptor::ClearRegistry() {
    Descriptors().clear();
}

}  // namespace ZADidaz
