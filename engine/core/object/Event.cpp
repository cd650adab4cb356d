#include "engine/core/object/Event.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

const Lifetime* LifetimeOf(const Owner* owner) {
    return owner != nullptr ? owner->GetLifetime().get() : nullptr;
}

}  // namespace

EventBase::EventBase(const EventBase& other) : m_Handlers(other.Snapshot()) {}

EventBase& EventBase::operator=(const EventBase& other) {
    std::shared_ptr<const Handlers> handlers = other.Snapshot();
    const std::lock_guard lock(m_Mutex);
    m_Handlers.swap(handlers);
    return *this;
}

void EventBase::Unsubscribe(SubscriptionId id) {
    Change([id](Handlers& handlers) { std::erase_if(handlers, [id](const Handler& each) { return each.id == id; }); });
}

void EventBase::UnsubscribeAll(const Owner* owner) {
    Change([lifetime = LifetimeOf(owner)](Handlers& handlers) {
        std::erase_if(handlers, [lifetime](const Handler& each) { return each.owner.get() == lifetime; });
    });
}

void EventBase::Clear() {
    Change([](Handlers& handlers) { handlers.clear(); });
}

size_t EventBase::Count() const {
    const auto handlers = Snapshot();
    return handlers ? static_cast<size_t>(std::ranges::count_if(*handlers, &Handler::IsAlive)) : 0;
}

SubscriptionId EventBase::Add(const Owner* owner, Identity identity, std::shared_ptr<const void> function) {
    static std::atomic<uint64_t> s_LastId{0};
    const auto id = static_cast<SubscriptionId>(++s_LastId);
    Change([&](Handlers& handlers) {
        handlers.push_back({id, owner != nullptr ? owner->GetLifetime() : nullptr, identity, std::move(function)});
    });
    return id;
}

void EventBase::RemoveLast(const Owner* owner, Identity identity) {
    Change([&](Handlers& handlers) {
        const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& each) {
            return each.owner.get() == LifetimeOf(owner) && each.identity == identity;
        });
        if (last != handlers.rend()) {
            handlers.erase(std::next(last).base());
        }
    });
}

std::shared_ptr<const EventBase::Handlers> EventBase::Snapshot() const {
    const std::lock_guard lock(m_Mutex);
    return m_Handlers;
}

void EventBase::Change(const std::function<void(Handlers&)>& change) {
    // Outlives the lock: what a dropped handler captured may touch this event when it is destroyed.
    std::shared_ptr<const Handlers> former;
    const std::lock_guard lock(m_Mutex);
    former = m_Handlers;
    Handlers handlers = former ? *former : Handlers();
    std::erase_if(handlers, [](const Handler& each) { return !each.IsAlive(); });
    change(handlers);
    m_Handlers = handlers.empty() ? nullptr : std::make_shared<Handlers>(std::move(handlers));
}

}  // namespace Engine
