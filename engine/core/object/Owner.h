#pragma once

#include <atomic>
#include <memory>

namespace Engine {

/// What is left of an owner once it is gone: the one fact that handles, subscriptions and routines ask for.
struct Lifetime {
    std::atomic<bool> alive{true};
};

/// Base of anything that a `Ref`, a subscription or a routine can be bound to: every engine object, and any plain
/// class that derives from it. A plain owner's life ends with its destructor. A copy has a life of its own.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner() { EndLife(); }

    bool IsAlive() const { return m_Lifetime->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return m_Lifetime; }

protected:
    void EndLife() { m_Lifetime->alive = false; }

private:
    std::shared_ptr<Lifetime> m_Lifetime = std::make_shared<Lifetime>();
};

}  // namespace Engine
