/*
 * Holds at most one texture for a look record and destroys it when it is replaced or the record
 * ends. Release drops the picture and the note of the look it showed together, so a note doesn't
 * outlive its picture.
 */
#include "avatar/model/zr2024/AvatarPreview.h"

#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel::ZR2024 {

AvatarPreview::~AvatarPreview() {
    Release();
}

bool AvatarPreview::Exists() const {
    return m_Texture.Get() != nullptr;
}

Engine::Texture2D& AvatarPreview::Get() {
    if (!Exists()) {
        m_Texture = Engine::Texture2D::Create(c_Size, c_Size, Engine::TextureFormat::ARGB32, false);
    }
    return *m_Texture.Get();
}

void AvatarPreview::Set(Engine::Ref<Engine::Texture2D> texture) {
    // Setting the texture already held must not release it, as that would destroy the very object
    // being stored.
    if (texture.Get() != m_Texture.Get()) {
        Release();
    }
    m_Texture = texture;
}

void AvatarPreview::CopyFrom(const AvatarPreview& other) {
    Release();
    Engine::Texture2D& copy = Get();
    if (!other.Exists()) {
        return;
    }
    m_TakenOf = other.m_TakenOf;
    const Engine::Texture2D& source = *other.m_Texture.Get();
    // Raw pixel data carries no layout, so the blank texture first takes the source's size and
    // format.
    copy.Reinitialize(source.Width(), source.Height(), source.Format(), false);
    copy.LoadRawTextureData(source.GetRawTextureData());
    copy.Apply();
}

void AvatarPreview::Release() {
    m_TakenOf.reset();
    if (Engine::Texture2D* texture = m_Texture.Get()) {
        Engine::ObjectStore::Destroy(*texture);
    }
    m_Texture = nullptr;
}

}  // namespace Quorvel::ZR2024
