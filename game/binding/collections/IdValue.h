#pragma once

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// An item that answers a key and a value: dictionary items, songs of the catalogue, level rewards.
template <class TId, class TValue>
class IIdValueReadOnly {
public:
    virtual ~IIdValueReadOnly() = default;

    virtual TId Id() const = 0;
    virtual TValue Value() const = 0;
};

template <class TId, class TValue>
class IIdValue : public IIdValueReadOnly<TId, TValue> {
public:
    virtual void SetId(TId id) = 0;
    virtual void SetValue(TValue value) = 0;
};

/// The stored item of a data-asset dictionary.
template <class TId, class TValue>
class IdValue : public IIdValue<TId, TValue> {
public:
    static void Describe(Engine::TypeBuilder<IdValue>& type) {
        type.Field("Id", &IdValue::m_Id);
        type.Field("Value", &IdValue::m_Value);
    }

    IdValue() = default;
    IdValue(TId id, TValue value) : m_Id(std::move(id)), m_Value(std::move(value)) {}

    TId Id() const override { return m_Id; }
    TValue Value() const override { return m_Value; }
    void SetId(TId id) override { m_Id = std::move(id); }
    void SetValue(TValue value) override { m_Value = std::move(value); }

private:
    TId m_Id{};
    TValue m_Value{};
};

}  // namespace Quorvel
