#pragma once

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace Quorvel::ZR2024 {

/// The preview picture of a 2024 look, owned by its record: made on first use and destroyed with the record. A
/// copy of a record never takes the source's texture.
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

private:
    void Release();

    Engine::Ref<Engine::Texture2D> m_Texture;
};

}  // namespace Quorvel::ZR2024
