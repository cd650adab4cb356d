#pragma once

namespace Quorvel {

template <class TValue>
class IValueGet {
public:
    virtual ~IValueGet() = default;

    virtual TValue Value() const = 0;
};

template <class TValue>
class IValueSet {
public:
    virtual ~IValueSet() = default;

    virtual void SetValue(TValue value) = 0;
};

/// A value that can be read and replaced: variables and linkable values.
template <class TValue>
class IValue : public IValueGet<TValue>, public IValueSet<TValue> {};

}  // namespace Quorvel
