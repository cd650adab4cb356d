#pragma once

#include <cstdint>
#include <vector>

#include "avatar/model/zr2024/PersonalizationTypes.h"
#include "engine/core/math/Color.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel::ZR2024 {

/// A free colour of a 2024 look, with the shade slider's position. Looks share these objects: a change in place
/// shows in every look that holds the entry.
struct TypedColor {
    static void Describe(Engine::TypeBuilder<TypedColor>& type);

    TypedColor() = default;
    TypedColor(AccessoryType type, std::int32_t subColorIndex, std::int32_t value, std::int32_t fadeValue,
               const Engine::Color& color);

    /// Components that a peer or a text left out read as 0.
    Engine::Color GetColor() const;

    void Serialize(Engine::DataWriter& writer) const;
    /// The type comes from one byte, so any value 0 to 255. Throws `DataError` for a bad count or an early end.
    void Deserialize(Engine::DataReader& reader);

    AccessoryType type = AccessoryType::Beards;
    std::int32_t subColorIndex = 0;
    std::int32_t value = 0;
    std::int32_t fadeValue = 0;
    std::vector<float> color = std::vector<float>(4, 0.0f);
    Engine::Node unknown;
};

}  // namespace Quorvel::ZR2024
