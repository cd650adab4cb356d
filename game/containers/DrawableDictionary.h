#pragma once

#include <string>

namespace Quorvel {

/// What all serialisable dictionaries have in common, whatever their keys and values.
class DrawableDictionary {
public:
    virtual ~DrawableDictionary() = default;

protected:
    DrawableDictionary() = default;

    std::string KeyType;  // for an editor to show
};

}  // namespace Quorvel
