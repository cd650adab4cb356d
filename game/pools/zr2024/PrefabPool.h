#pragma once

#include "game/pools/PrefabPool.h"

namespace Quorvel::ZR2024 {

/// The 2024 pool of copies of a template component. Unlike the 2025 one it never destroys a copy that it drops
/// (beyond 10,000 held, or on Clear): it only forgets it. Main thread only.
template <class T>
class PrefabPool : public Quorvel::PrefabPool<T> {
public:
    using Element = typename Quorvel::PrefabPool<T>::Element;
    using Quorvel::PrefabPool<T>::PrefabPool;

protected:
    void Destroy(const Element& /*element*/) override {}
};

}  // namespace Quorvel::ZR2024
