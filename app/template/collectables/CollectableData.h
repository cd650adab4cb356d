#pragma once

#include <string>
#include <string_view>

#include "app/template/collectables/ECollectableType.h"
#include "app/template/host/TemplateHost.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/Event.h"

namespace QBGame::Gameplay {

/// The collected amount of one collectable type. Every write tells the new amount, also an unchanged one. Main thread
/// only.
template <class T>
class CollectableData {
public:
    using OnCollectedDelegate = Engine::Event<T>;

    CollectableData() = default;
    explicit CollectableData(Const::ECollectableType type) : m_Type(type) {}
    virtual ~CollectableData() = default;

    virtual T Collected() const { return m_Collected; }
    void SetCollected(T value) {
        m_Collected = value;
        OnCollected.Raise(value);
    }

    /// The amount as it is stored, whatever a reading makes of it.
    T StoredCollected() const { return m_Collected; }

    Const::ECollectableType Type() const { return m_Type; }
    void SetType(Const::ECollectableType type) { m_Type = type; }

    /// The edition that the counter was made in.
    Engine::Edition GetEdition() const { return m_Edition; }

    /// The amount with its unit, as "1.5k", in the display culture.
    std::string DisplayCollectedFriendly(std::string_view format = "F1", std::string_view intFormat = "",
                                         std::string_view unitSeparator = "") const {
        return Host::DisplayWithUnit(static_cast<double>(Collected()), format, intFormat, unitSeparator);
    }

    OnCollectedDelegate OnCollected;

private:
    T m_Collected{};
    Const::ECollectableType m_Type = Const::ECollectableType::Count;
    Engine::Edition m_Edition = Engine::CreationEdition();
};

}  // namespace QBGame::Gameplay
