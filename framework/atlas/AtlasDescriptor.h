#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/atlas/SpriteData.h"

namespace ZADidaz {

/// The sprites of one atlas by name, as the atlas maker describes them, under the descriptor's full name
/// ("Atlases.Menu"). Descriptors register themselves by that name, so that components can find the one that belongs
/// to a sheet texture. Main thread only.
class AtlasDescriptor {
public:
    explicit AtlasDescriptor(std::string fullName) : m_FullName(std::move(fullName)) {}

    const std::string& FullName() const { return m_FullName; }
    /// The part after the last ".".
    std::string ShortName() const;

    /// A member may be declared without a record.
    void Add(const std::string& sprite, std::shared_ptr<SpriteData> data);
    bool HasMember(std::string_view sprite) const;
    /// Null when there is no member of that name or it holds no record.
    std::shared_ptr<SpriteData> Sprite(std::string_view sprite) const;
    int Count() const { return static_cast<int>(m_Sprites.size()); }

    /// Replaces a descriptor of the same full name.
    static void Register(std::shared_ptr<AtlasDescriptor> descriptor);
    /// By full name; null when none is registered.
    static std::shared_ptr<AtlasDescriptor> Find(std::string_view fullName);
    /// For tests.
    static void ClearRegistry();

private:
    std::string m_FullName;
    std::map<std::string, std::shared_ptr<SpriteData>, std::less<>> m_Sprites;
};

}  // namespace ZADidaz
