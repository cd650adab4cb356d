#pragma once

#include <cstdint>
#include <optional>

namespace Quorvel {

/// What a saved 2025 look needs of the customisation catalogue to repair and release itself. The catalogue
/// implements it once it is initialised.
class ICustoCatalogue {
public:
    virtual ~ICustoCatalogue() = default;

    virtual bool Contains(std::int32_t id) const = 0;
    /// The default id of the sub-database for that blend-shape type value; none when the map has no such type.
    virtual std::optional<std::int32_t> BlendshapeDefault(std::size_t type) const = 0;
    /// The same for an accessory type value.
    virtual std::optional<std::int32_t> AccessoryDefault(std::size_t type) const = 0;
    virtual std::int32_t TitleDefault() const = 0;
    /// Assets that an avatar still wears stay loaded unless `releaseEquipped`.
    /// False when nothing was released.
    virtual bool ReleaseCustoByID(std::int32_t id, bool releaseEquipped) = 0;
};

}  // namespace Quorvel
