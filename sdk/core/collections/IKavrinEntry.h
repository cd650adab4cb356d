#pragma once

namespace Kavrin {

/// An entry of an EntrySafeBuffer: reports its own size in the owner's unit.
class IKavrinEntry {
public:
    virtual ~IKavrinEntry() = default;
    virtual int GetSize() const = 0;
};

}  // namespace Kavrin
