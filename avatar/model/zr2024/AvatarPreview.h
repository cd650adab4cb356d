#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel::ZR2024 {

/// The preview picture of a 2024 look, owned by its record: made on first use and destroyed with the record. A
/// copy of a record never takes the source's texture. It also keeps which form of the look the picture was taken
/// of, since a record read again from the save keeps its picture while its values may change.
class AvatarPreview {
public:
    static constexpr int c_Size = 256;

    AvatarPreview() = default;
    AvatarPreview(const AvatarPreview&) {}
    AvatarPreview& operator=(const AvatarPreview&) { return *this; }
    ~AvatarPreview();

    bool Exists() const;
    /// Makes a blank 256 x 256 texture first when there is none.
    Engine::Texture2D& Get();
    void Set(Engine::Ref<Engine::Texture2D> texture);
    /// A new texture of the preview size, with the other's pixels when it has a picture.
    void CopyFrom(const AvatarPreview& other);

    /// Whether the picture was taken of the look in this wire form (or could not be, as no body could be made of
    /// it), and no other texture has replaced it since.
    bool IsTakenOf(const std::vector<std::uint8_t>& lookForm) const { return m_TakenOf == lookForm; }
    /// Notes the wire form of the look that the picture was taken of.
    void SetTakenOf(std::vector<std::uint8_t> lookForm) { m_TakenOf = std::move(lookForm); }

private:
    void Release();

    Engine::Ref<Engine::Texture2D> m_Texture;
    std::optional<std::vector<std::uint8_t>> m_TakenOf;  // none until a picture of the look is taken
};

}  // namespace Quorvel::ZR2024
