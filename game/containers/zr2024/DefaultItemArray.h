#pragma once

#include "game/containers/DefaultItemArray.h"

namespace Quorvel::ZR2024 {

/// The 2024 line's name for the list of assets with a default position; it calls its count Length. Main thread only.
template <class T>
class DefaultItemArray : public Quorvel::DefaultItemArray<T> {
public:
    int Length() const { return this->Count(); }
};

}  // namespace Quorvel::ZR2024
