#pragma once

namespace Quorvel {

/// A read-only view by position, which navigation wiring walks without knowing the table behind it.
template <class T>
class IArray {
public:
    virtual ~IArray() = default;

    virtual int Count() const = 0;
    /// Throws std::out_of_range outside 0 to Count() - 1.
    virtual const T& operator[](int index) const = 0;
};

}  // namespace Quorvel
