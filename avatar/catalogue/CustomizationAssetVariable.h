#pragma once

#include <memory>
#include <typeinfo>

#include "avatar/catalogue/BaseCustomizationAssetVariable.h"
#include "avatar/catalogue/CustomizationAsset.h"
#include "engine/core/reflection/TypeBuilder.h"

namespace Quorvel {

/// The data asset of one avatar item of the kind `T`, authored with the item inside it. The item is shared with the
/// catalogue and never changed by the program. Main thread only.
template <class T>
class CustomizationAssetVariable : public BaseCustomizationAssetVariable {
public:
    using ValueType = std::shared_ptr<T>;

    static void Describe(Engine::TypeBuilder<CustomizationAssetVariable>& type) {
        type.Field("value", &CustomizationAssetVariable::m_Value);
    }

    std::shared_ptr<T> Value() const { return m_Value; }
    void SetValue(std::shared_ptr<T> value) { m_Value = std::move(value); }

    /// The item of an asset that may be missing or destroyed; none then.
    static std::shared_ptr<T> Read(const CustomizationAssetVariable* variable) {
        return variable != nullptr ? variable->Value() : nullptr;
    }

    std::shared_ptr<CustomizationAsset> BaseValue() const final { return m_Value; }

    void SetBaseValue(std::shared_ptr<CustomizationAsset> value) final {
        std::shared_ptr<T> item = std::dynamic_pointer_cast<T>(value);
        if (value != nullptr && item == nullptr) {
            throw std::bad_cast();
        }
        m_Value = std::move(item);
    }

private:
    std::shared_ptr<T> m_Value;
};

}  // namespace Quorvel
