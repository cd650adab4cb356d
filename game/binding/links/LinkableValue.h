#pragma once

#include "game/binding/links/Linkable.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::Link {

/// The holder of a value type that only variables and linkers of its own type show: it pushes into the variables of
/// `T` and into linkers of the class `TLinker`. The typed classes are aliases, declared with their linkers. Main
/// thread only.
template <class T, class TLinker>
class LinkableValue : public Linkable<T> {
public:
    using Targets = typename Linkable<T>::Targets;

    LinkableValue() : Linkable<T>(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table() {
        static Targets table =
            LinkTargets<T>::template Of<LinkableValue>()
                .template Add<DataAssets::Variables::DataAssetVariable<T>>(&LinkableValue::UpdateComponent)
                .template Add<TLinker>(&LinkableValue::UpdateComponent);
        return table;
    }

    void UpdateComponent(const T& value, DataAssets::Variables::DataAssetVariable<T>& variable) {
        variable.SetValue(value);
    }
    void UpdateComponent(const T& value, TLinker& linker) { linker.SetValue(value); }
};

}  // namespace Quorvel::Link
