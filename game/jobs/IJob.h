#pragma once

namespace Quorvel {

/// Something that can be run, and says whether it can now.
class IJob {
public:
    virtual ~IJob() = default;

    virtual bool CanDo() const = 0;
    virtual void Do() = 0;
};

}  // namespace Quorvel
