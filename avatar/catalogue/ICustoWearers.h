#pragma once

#include <cstdint>
#include <memory>

namespace Quorvel {

/// What the catalogue asks of the 2025 avatar manager, which registers itself and may be missing.
class ICustoWearers {
public:
    virtual ~ICustoWearers() = default;

    static std::shared_ptr<ICustoWearers> Instance();
    static void SetInstance(std::weak_ptr<ICustoWearers> wearers);

    /// One of the manager's avatars wears the id, so it must stay loaded.
    virtual bool IsCustoIDEquipped(std::int32_t id) const = 0;
};

}  // namespace Quorvel
