#pragma once

#include <string>

#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel::MultiplayerShared {

/// Base of the named records of the festival planning. A concert with an empty name is no concert.
class BaseEventItem {
public:
    static void Describe(Engine::TypeBuilder<BaseEventItem>& type);

    virtual ~BaseEventItem() = default;

    /// By name, in ordinal order: -1, 0 or 1.
    virtual int CompareTo(const BaseEventItem& other) const;

    std::string name;
};

}  // namespace Quorvel::MultiplayerShared
