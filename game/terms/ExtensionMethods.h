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

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/GameObject.h"

namespace Engine {
class Button;
class Camera;
class Culture;
class RawImage;
class RectTransform;
class RenderTexture;
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Quorvel {

enum class DirectionNavigation { Vertical = 0, Horizontal = 1 };

/// Class-wide helpers of the game side: the display culture that numbers are written in, the numbers written in it,
/// and small operations on textures, cameras, objects, rectangles and containers. Each edition keeps its own culture.
/// Main thread only.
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

    /// Keeps the texture the active target, and created, when it was.
    static void SetSize(Engine::RenderTexture* texture, int width, int height);
    /// Over the whole texture, pivot at the centre, named after the texture.
    static Engine::Ref<Engine::Sprite> GetSprite(Engine::Texture2D* texture);
    /// Fills the whole texture with one colour.
    static void Clear(Engine::RenderTexture* texture, const Engine::Color& color);
    /// The image's size in pixels, each side scaled along its own axis and rounded halves to even; gives the larger.
    static int Resolution(const Engine::RawImage& image, int& width, int& height);
    /// Stretched over its parent, centred, unrotated and unscaled.
    static void ResetIdentity(Engine::RectTransform& rect);
    /// The area that an orthographic camera shows, in world units.
    static Engine::Vector2 GetWorldSize(const Engine::Camera& camera);
    /// The object and, depth first, all below it.
    static void SetLayerRecursively(Engine::GameObject& object, int layer);
    /// Links the two as neighbours along the direction, `previous` first; nothing without a previous button.
    static void SetButtonNavigation(Engine::Button& button, DirectionNavigation direction, Engine::Button* previous);

    /// The first component of type T of the first object, at or below `parent`, that carries the tag.
    template <class T>
    static Engine::Ref<T> GetComponentInChildrenWithTag(const Engine::GameObject& parent, std::string_view tag) {
        for (const Engine::Ref<T>& component : parent.GetComponentsInChildren<T>()) {
            Engine::GameObject* object = component->GetGameObject();
            if (object->Tag() == tag) {
                return object->GetComponent<T>();
            }
        }
        return {};
    }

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
