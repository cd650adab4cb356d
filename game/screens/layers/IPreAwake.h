#pragma once

namespace Quorvel {

/// Staged initialisation before a screen's first start: the load scheduler calls `PreAwake` with increasing counts.
class IPreAwake {
public:
    virtual ~IPreAwake() = default;
    virtual void PreAwake(int callCount) = 0;
};

}  // namespace Quorvel
