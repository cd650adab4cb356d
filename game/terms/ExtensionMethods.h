#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/object/Edition.h"

namespace Engine {
class Culture;
}

namespace Quorvel {

/// Class-wide helpers of the game side: the display culture that numbers are written in, the numbers written in it,
/// and small operations on rectangles and containers. Each edition keeps its own culture. Main thread only.
class ExtensionMethods {
public:
    /// Decided from the current language at the first read (one of six, else British English) and then kept, also
    /// when the language changes, until ResetCultureInfo.
    static const Engine::Culture& CultureInfo(Engine::Edition edition = Engine::CreationEdition());
    static void ResetCultureInfo(Engine::Edition edition = Engine::CreationEdition());

    /// Grouped, without decimals.
    static std::string Localized(int source);
    static std::string Localized(int source, std::string_view format);
    /// Grouped, with the culture's usual number of decimals.
    static std::string Localized(float source);
    static std::string Localized(float source, std::string_view format);

    /// The zero rectangle when the two have no overlap of positive width and height.
    static Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b);
    /// The smallest rectangle that holds both.
    static Engine::Rect Union(const Engine::Rect& a, const Engine::Rect& b);

    /// The largest selected value, starting from 0, so an empty sequence gives 0.
    template <typename Sequence, typename Selector>
    static auto Max(const Sequence& sequence, Selector selector) {
        std::remove_cvref_t<decltype(selector(*std::begin(sequence)))> largest{};
        for (const auto& element : sequence) {
            const auto value = selector(element);
            if (largest < value) {
                largest = value;
            }
        }
        return largest;
    }

    template <typename Key, typename Element>
    static std::map<Key, std::vector<Element>> Clone(const std::map<Key, std::vector<Element>>& source) {
        return source;
    }

    /// Drops the oldest element only when there are more than `limit`, so the queue can reach `limit` + 1.
    template <typename Element>
    static void Enqueue(std::deque<Element>& queue, Element element, std::size_t limit) {
        if (queue.size() > limit) {
            queue.pop_front();
        }
        queue.push_back(std::move(element));
    }

    /// Nothing for an index outside the list.
    template <typename Element>
    static std::optional<Element> Get(const std::vector<Element>& list, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            return std::nullopt;
        }
        return list[static_cast<std::size_t>(index)];
    }
};

}  // namespace Quorvel
