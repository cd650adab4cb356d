#pragma once

namespace Quorvel {

/// A control whose "new" badge the category page refreshes, such as the titles button.
class INewBadge {
public:
    virtual ~INewBadge() = default;
    virtual void RefreshNew() = 0;
};

}  // namespace Quorvel
