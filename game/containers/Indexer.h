#pragma once

#include <unordered_map>

namespace Quorvel {

/// The position of each value in a list that its owner fills.
template <class T>
class Indexer : public std::unordered_map<T, int> {};

}  // namespace Quorvel
