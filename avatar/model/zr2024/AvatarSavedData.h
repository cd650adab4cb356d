#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/model/zr2024/AvatarPreview.h"
#include "avatar/model/zr2024/TypedColor.h"

namespace Quorvel::ZR2024 {

/// One saved 2024 look: positions in the renderer's lists per accessory, chroma, blend-shape and animation type,
/// the title's position, the base body and the free colours, with the look's own id, name and preview picture.
/// Profiles own their looks; the stage client sends them. Main thread only.
struct AvatarSavedData {
    static constexpr std::size_t c_TypeCount = static_cast<std::size_t>(AccessoryType::Count);
    static constexpr std::size_t c_AnimationCount = static_cast<std::size_t>(PersonalizableAnimationType::Count);

    static void Describe(Engine::TypeBuilder<AvatarSavedData>& type);

    AvatarSavedData() = default;
    explicit AvatarSavedData(std::int32_t id) : id(id) {}

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Made blank at the preview size on first use.
    Engine::Texture2D& GetAvatarPreview() { return avatarPreview.Get(); }
    void SetAvatarPreview(Engine::Ref<Engine::Texture2D> texture) { avatarPreview.Set(texture); }

    /// Becomes a copy of the source; the colour objects are shared, the preview is a texture of its own.
    void Clone(const AvatarSavedData& source, bool cloneId);
    /// Takes a skin's ready-made look, keeping this record's id, and the given title position.
    void InitDefault(const AvatarSavedData& skinLook, std::int32_t titlePosition);
    /// Empties the colours only.
    void Clear() { colors.clear(); }

    /// The wire form; `id`, `name`, `titleId` and the preview are not sent.
    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` for a negative count, a count that the bytes cannot hold or an early end, and then
    /// leaves the record as it was.
    void Deserialize(Engine::DataReader& reader);

    std::int32_t id = 0;
    std::string name;
    std::int32_t genre = 0;                                                             // the base body's position
    std::vector<std::int32_t> blendshapes = std::vector<std::int32_t>(c_TypeCount, 0);  // the first 9 are used
    std::vector<std::shared_ptr<TypedColor>> colors;
    std::vector<std::int32_t> chromasIndexes = std::vector<std::int32_t>(c_TypeCount, 0);
    std::vector<std::int32_t> personalizationsIndexes = std::vector<std::int32_t>(c_TypeCount, 0);
    std::vector<std::int32_t> animationsIndexes = std::vector<std::int32_t>(c_AnimationCount, 0);
    std::int32_t titleId = 0;
    AvatarPreview avatarPreview;  // never written
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
