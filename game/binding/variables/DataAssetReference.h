#pragma once

#include <string>

#include "engine/core/reflection/TypeOf.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::DataAssets::Variables {

/// A field that holds either a constant typed in content or a shared variable, and reads as whichever its flag
/// selects. Assigning always makes it a constant and never writes the variable, which it keeps for when the flag is
/// set back. Stored inline in its owner. Main thread only.
template <class TValue, class TVariable>
class DataAssetReference : public IValueGet<TValue> {
public:
    using ValueType = TValue;
    using VariableType = TVariable;

    static void Describe(Engine::TypeBuilder<DataAssetReference>& type) {
        type.Field("IsConstantValue", &DataAssetReference::IsConstantValue);
        type.Field("ConstantValue", &DataAssetReference::ConstantValue);
        type.Field("Variable", &DataAssetReference::Variable);
    }

    DataAssetReference() = default;
    DataAssetReference(TValue value) : ConstantValue(std::move(value)) {}
    DataAssetReference(TVariable* variable) : IsConstantValue(false), Variable(variable) {}

    /// A missing or destroyed variable reads as the type's default.
    TValue Value() const final { return IsConstantValue ? ConstantValue : TVariable::Read(Variable.Get()); }
    void SetValue(TValue value) {
        ConstantValue = std::move(value);
        IsConstantValue = true;
    }

    static TValue Read(const DataAssetReference* reference) {
        return reference != nullptr ? reference->Value() : TValue();
    }

    bool Equals(const TValue& other) const { return ValueRules<TValue>::Same(Value(), other); }

    std::string ToString() const {
        const TValue current = Value();
        if (ValueRules<TValue>::IsAbsent(current)) {
            return Engine::TypeOf<DataAssetReference>().FullName();
        }
        return ValueRules<TValue>::ToText(current);
    }

    bool IsConstantValue = true;
    TValue ConstantValue{};
    Engine::Ref<TVariable> Variable;
};

}  // namespace Quorvel::DataAssets::Variables
