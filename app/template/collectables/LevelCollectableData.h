#pragma once

#include <string>
#include <string_view>

#include "app/template/collectables/CollectableData.h"

namespace QBGame::Gameplay {

/// Whether the edition's latest score manager counts the level as perfect.
bool FakePerfectScoreOn(Engine::Edition edition);

/// A level's counter of one type, which also knows how much the level offers. While the score manager fakes a perfect
/// result it reads at least its total.
template <class T>
class LevelCollectableData : public CollectableData<T> {
public:
    using CollectableData<T>::CollectableData;

    T Collected() const override {
        const T stored = this->StoredCollected();
        return FakePerfectScoreOn(this->GetEdition()) && stored < m_Total ? m_Total : stored;
    }

    T Total() const { return m_Total; }
    void SetTotal(T total) { m_Total = total; }

    std::string DisplayTotalFriendly(std::string_view format = "F1", std::string_view intFormat = "",
                                     std::string_view unitSeparator = "") const {
        return Host::DisplayWithUnit(static_cast<double>(m_Total), format, intFormat, unitSeparator);
    }

private:
    T m_Total{};
};

}  // namespace QBGame::Gameplay
