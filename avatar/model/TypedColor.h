#pragma once

#include <cstdint>
#include <vector>

#include "avatar/model/CustoTypes.h"
#include "engine/core/math/Color.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel {

/// One chosen colour of a 2025 look: which colour of which accessory type, its palette position and its value.
/// Saved looks share these objects, so a change in place shows in every look that holds the entry.
struct TypedColor {
    static void Describe(Engine::TypeBuilder<TypedColor>& type);

    TypedColor() = default;
    TypedColor(AccessoryType type, std::int32_t subColorIndex, std::int32_t value, const Engine::Color& color);
    /// Takes the other's value and colour.
    TypedColor(AccessoryType type, std::int32_t subColorIndex, const TypedColor& other);

    /// Components that a peer or a text left out read as 0.
    Engine::Color GetColor() const;

    void Serialize(Engine::DataWriter& writer) const;
    /// Throws `DataError` for a negative count or one that the remaining bytes cannot hold.
    void Deserialize(Engine::DataReader& reader);

    AccessoryType type = AccessoryType::Skin;
    std::int32_t subColorIndex = 0;  // 0 the main colour, 1 the secondary one
    std::int32_t value = 0;
    std::vector<float> color = std::vector<float>(4, 0.0f);
    Engine::Node unknown;
};

}  // namespace Quorvel
