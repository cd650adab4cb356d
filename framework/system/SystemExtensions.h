#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/math/Random.h"
#include "engine/core/time/DateTime.h"
#include "framework/data/Value.h"

namespace ZADidaz::SystemExtensions {

/// Takes a collection, or a pointer or optional that may lack one.
template <typename Collection>
bool IsInRange(const Collection& collection, int index) {
    if constexpr (requires { std::size(collection); }) {
        return index >= 0 && std::cmp_less(index, std::size(collection));
    } else {
        return collection && IsInRange(*collection, index);
    }
}

template <std::floating_point T>
bool IsBetween(T value, T minValue, T maxValue, bool minExclusive, bool maxExclusive) {
    return (minExclusive ? value > minValue : value >= minValue) &&
           (maxExclusive ? value < maxValue : value <= maxValue);
}

template <std::floating_point T>
bool IsBetween(T value, T minValue, T maxValue, bool exclusive = false) {
    return IsBetween(value, minValue, maxValue, exclusive, exclusive);
}

template <std::floating_point T>
bool MoreOrLessEquals(T value, T other, T precision) {
    return std::abs(value - other) <= precision;
}

template <typename T>
bool EqualsEnum(const Value& reference, T value) {
    return reference.TryAs<T>() == value;
}

/// Fixed point with 0 to 9 decimals; halves go to the even neighbour.
int ToInt(float value, int decimals);
float ToFloat(int value, int decimals);

/// These clamp, and log a warning when they do.
std::uint8_t ToByte(int value);
std::uint8_t ToByte(std::int16_t value);
std::int16_t ToShort(int value);

bool ToBool(int value);
int ToInt(bool value);
std::uint8_t ToByte(bool value);

/// The start of 1970 in universal time, as the device's local time. Times are measured from it by their clock readings,
/// so summer time shifts the result.
Engine::DateTime TimeOrigin();
double TotalSeconds(const Engine::DateTime& dateTime, const Engine::DateTime& origin = TimeOrigin());
double TotalMilliseconds(const Engine::DateTime& dateTime, const Engine::DateTime& origin = TimeOrigin());
Engine::DateTime ToDateTimeFromSeconds(double seconds, const Engine::DateTime& origin = TimeOrigin());
Engine::DateTime ToDateTimeFromMilliseconds(double milliseconds, const Engine::DateTime& origin = TimeOrigin());

/// Keeps an ascending list ascending. An item equal to the last goes behind it, any other before its equals.
template <typename T>
void AddSorted(std::vector<T>& list, T item) {
    if (list.empty() || !(item < list.back())) {
        list.push_back(std::move(item));
        return;
    }
    const auto place = std::lower_bound(list.begin(), list.end(), item);
    list.insert(place, std::move(item));
}

/// Dequeue takes the first element and Pop the last. Both raise std::out_of_range for an empty list.
template <typename List>
void Dequeue(List& list, typename List::value_type& result) {
    if (list.empty()) {
        throw std::out_of_range("Dequeue of an empty list");
    }
    result = std::move(list.front());
    list.erase(list.begin());
}

template <typename List>
void Pop(List& list, typename List::value_type& result) {
    if (list.empty()) {
        throw std::out_of_range("Pop of an empty list");
    }
    result = std::move(list.back());
    list.pop_back();
}

template <typename T>
void Randomize(std::vector<T>& list) {
    Engine::Random::Shuffle(list);
}

/// Keyed by index.
template <typename T>
std::map<int, T> ToDictionary(const std::vector<T>& list) {
    std::map<int, T> dictionary;
    for (const T& element : list) {
        dictionary.emplace(static_cast<int>(dictionary.size()), element);
    }
    return dictionary;
}

/// Raises InvalidCastError unless every element is a T.
template <typename T>
std::vector<T> ToList(const ArrayList& list) {
    std::vector<T> typed;
    typed.reserve(list.size());
    for (const Value& element : list) {
        typed.push_back(element.As<T>());
    }
    return typed;
}

/// The wrapping sum of the bytes of the list's typed binary form; 0 for a missing list.
int Checksum(const ArrayListPtr& list);
int Checksum(const ArrayList& list);

}  // namespace ZADidaz::SystemExtensions

namespace ZADidaz::Extensions {

template <typename Sequence, typename Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) {
        action(element);
    }
}

}  // namespace ZADidaz::Extensions
