#pragma once

#include <map>
#include <memory>

#include "app/template/collectables/CollectableData.h"

namespace QBGame::Gameplay {

/// Counters by collectable type, made on first use and owned here, and a report of every collection.
template <class T>
class CollectablesData {
public:
    using OnCollectedDelegate = Engine::Event<T&, double>;

    /// The counter of the type, made when it is missing.
    T& Collectable(Const::ECollectableType type) { return *SharedCollectable(type); }

    /// The same, for a holder that may outlive this set.
    const std::shared_ptr<T>& SharedCollectable(Const::ECollectableType type) {
        std::shared_ptr<T>& counter = m_Counters[type];
        if (!counter) {
            counter = std::make_shared<T>();
            counter->SetType(type);
        }
        return counter;
    }

    /// Adds the quantity, unchecked, to the counter as it reads, and tells the counter and then this set.
    void Collect(Const::ECollectableType type, double quantity) {
        T& counter = Collectable(type);
        counter.SetCollected(counter.Collected() + quantity);
        OnCollected.Raise(counter, quantity);
    }

    double Collected(Const::ECollectableType type) { return Collectable(type).Collected(); }

    const std::map<Const::ECollectableType, std::shared_ptr<T>>& Counters() const { return m_Counters; }

    OnCollectedDelegate OnCollected;

private:
    std::map<Const::ECollectableType, std::shared_ptr<T>> m_Counters;
};

}  // namespace QBGame::Gameplay
