#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/binding/variables/IValue.h"
#include "game/binding/variables/ValueRules.h"

namespace Quorvel::DataAssets::Variables {

/// A shared value asset: every holder of the asset reads and replaces one value. It starts from the value that the
/// asset was authored with, and what is assigned lives in memory only. Main thread only.
template <class T>
class DataAssetVariable : public Engine::DataAsset, public IValue<T> {
public:
    using ValueType = T;

    static void Describe(Engine::TypeBuilder<DataAssetVariable>& type) {
        type.Field("value", &DataAssetVariable::m_Value);
    }

    T Value() const override { return m_Value; }
    void SetValue(T value) override { m_Value = std::move(value); }

    /// The value of a variable that may be missing or destroyed; the type's default then.
    static T Read(const DataAssetVariable* variable) { return variable != nullptr ? variable->Value() : T(); }

    bool Equals(const T& other) const { return ValueRules<T>::Same(Value(), other); }
    bool Equals(const DataAssetVariable& other) const { return Equals(other.Value()); }

    std::string ToString() const {
        const T current = Value();
        if (ValueRules<T>::IsAbsent(current)) {
            return Name() + " (" + Engine::TypeOf<DataAssetVariable>().FullName() + ")";
        }
        return ValueRules<T>::ToText(current);
    }

protected:
    /// Stores without going through an override, for the on-change variants.
    void Store(T value) { m_Value = std::move(value); }

private:
    T m_Value{};
};

}  // namespace Quorvel::DataAssets::Variables
