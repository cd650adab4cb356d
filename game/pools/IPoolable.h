#pragma once

namespace Quorvel {

/// A component that a PrefabPool makes, hands out and takes back, and that prepares itself at each step.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual void OnCreate() = 0;
    virtual void OnGet() = 0;
    virtual void OnRelease() = 0;
};

}  // namespace Quorvel
