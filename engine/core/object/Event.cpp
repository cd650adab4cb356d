/*
 * Keeps an event's handlers in a list that is replaced and not edited, behind an atomic pointer,
 * so raises read it without a lock. Edits go through Change, which copies the list under m_Mutex,
 * alters the copy and hands it to Publish; raises, copies and Count read through Snapshot. A
 * replaced list waits in m_Replaced until a change finds no snapshot being taken. An emptied list
 * is published as null.
 */
#include "engine/core/object/Event.h"

#include <algorithm>
#include <atomic>

namespace Engine {
namespace {

const Lifetime* LifetimeOf(const Owner* owner) {
    return owner != nullptr ? owner->GetLifetime().get() : nullptr;
}

}  // namespace

EventBase::EventBase(const EventBase& other) {
    Publish(other.Snapshot());
}

EventBase& EventBase::operator=(const EventBase& other) {
    // Taken before the lock, so two events assigned to each other never hold both mutexes at once,
    // and self-assignment works.
    std::shared_ptr<const Handlers> handlers = other.Snapshot();
    std::vector<std::unique_ptr<const Published>> freed;
    const std::lock_guard lock(m_Mutex);
    freed = Publish(std::move(handlers));
    return *this;
}

EventBase::~EventBase() {
    const std::unique_ptr<const Published> current(m_Current.load());
}

void EventBase::Unsubscribe(SubscriptionId id) {
    Change([id](Handlers& handlers) { std::erase_if(handlers, [id](const Handler& each) { return each.id == id; }); });
}

void EventBase::UnsubscribeAll(const Owner* owner) {
    // A null owner gives a null lifetime, which matches the handlers that were subscribed without
    // an owner.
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
    // Shared by all events. The first id is 1, which leaves the default SubscriptionId to name
    // none.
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
            // A reverse iterator's base lies one past its element, hence the step. With handlers
            // A, B, A, removing A finds index 2, and std::next(last).base() is index 2 too, so the
            // newest A goes and the first stays.
            handlers.erase(std::next(last).base());
        }
    });
}

std::shared_ptr<const EventBase::Handlers> EventBase::Snapshot() const {
    // Counted before the list is read, so that a change that replaces it meanwhile keeps it (see Publish).
    m_Readers.fetch_add(1);
    const Published* current = m_Current.load();
    // The copied pointer keeps the handlers alive by itself, so the count needs to cover just this
    // read.
    std::shared_ptr<const Handlers> handlers = current ? current->List : nullptr;
    m_Readers.fetch_sub(1);
    return handlers;
}

void EventBase::Change(const std::function<void(Handlers&)>& change) {
    // Outlive the lock: what a dropped handler captured may touch this event when it is destroyed.
    std::vector<std::unique_ptr<const Published>> freed;
    std::shared_ptr<const Handlers> former;
    const std::lock_guard lock(m_Mutex);
    const Published* current = m_Current.load();
    former = current ? current->List : nullptr;
    Handlers handlers = former ? *former : Handlers();
    // Dead handlers leave the list only on a change; until then raises skip them and Count leaves
    // them out.
    std::erase_if(handlers, [](const Handler& each) { return !each.IsAlive(); });
    change(handlers);
    freed = Publish(handlers.empty() ? nullptr : std::make_shared<Handlers>(std::move(handlers)));
}

std::vector<std::unique_ptr<const EventBase::Published>> EventBase::Publish(std::shared_ptr<const Handlers> handlers) {
    auto next = handlers ? std::make_unique<const Published>(Published{std::move(handlers)}) : nullptr;
    if (const Published* previous = m_Current.exchange(next.release())) {
        m_Replaced.emplace_back(previous);
    }
    // A raise that began its snapshot before the exchange is counted by now; one that begins later reads the new list.
    std::vector<std::unique_ptr<const Published>> freed;
    if (m_Readers.load() == 0) {
        freed.swap(m_Replaced);
    }
    return freed;
}

}  // namespace Engine
