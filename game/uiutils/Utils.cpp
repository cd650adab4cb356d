#include "game/uiutils/Utils.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"

namespace Quorvel {
namespace {

constexpr float c_DefaultPixelsPerUnit = 100.0f;
/// A cover takes some hundred kilobytes; a file far past that in a cover's place is none.
constexpr std::size_t c_LargestPicture = std::size_t{16} << 20U;

float LongerSide(const Engine::Rect& rect) {
    return std::max(rect.width, rect.height);
}

}  // namespace

Engine::Ref<Engine::Texture2D> Utils::LoadPNGAsTex(const std::string& filePath) {
    // A pipe or a device in a downloaded cover's place would hold the read for good, and gigabytes would be read whole.
    const std::optional<std::string> read = Engine::Files::ReadOwnFile(filePath, c_LargestPicture).Text;
    if (!read) {
        return {};
    }
    const std::vector<std::uint8_t> bytes = Engine::ToBytes(*read);
    Engine::Ref<Engine::Texture2D> texture = Engine::Texture2D::Create(2, 2, Engine::TextureFormat::RGB24, false);
    // A damaged file must not pass for a loaded one: the caller falls back to its own picture.
    if (!texture->LoadImage(bytes)) {
        Engine::Destroy(texture.Get());
        return {};
    }
    texture->SetName(std::filesystem::path(filePath).stem().string());
    return texture;
}

void Utils::LoadImage(Engine::GameObject* uiObject, const std::string& imagePath) {
    if (!uiObject) {
        return;
    }
    const Engine::Ref<Engine::Image> image = uiObject->GetComponent<Engine::Image>();
    if (!image) {
        Engine::Log::Error("Utils.LoadImage() failed - " + uiObject->Name() + " has no image");
        return;
    }
    const Engine::Ref<Engine::Texture2D> texture = LoadPNGAsTex(imagePath);
    if (!texture) {
        Engine::Log::Error("Utils.LoadImage() failed - Cannot load " + imagePath, uiObject);
        return;
    }
    const Engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    image->SetSprite(Engine::Sprite::Create(texture.Get(), whole, {0.5f, 0.0f}, 1.0f));
}

void Utils::ScaleSprite(Engine::SpriteRenderer* renderer, Engine::Texture2D* texture) {
    if (!texture) {
        return;
    }
    const Engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    ScaleSprite(renderer, texture, whole);
}

void Utils::ScaleSprite(Engine::SpriteRenderer* renderer, const Engine::Sprite* sprite) {
    if (!sprite) {
        return;
    }
    ScaleSprite(renderer, sprite->Texture().Get(), sprite->Rect());
}

void Utils::ScaleSprite(Engine::SpriteRenderer* renderer, Engine::Texture2D* texture, const Engine::Rect& rect) {
    if (!renderer || !texture) {
        return;
    }
    float pixelsPerUnit = c_DefaultPixelsPerUnit;
    if (const Engine::Ref<Engine::Sprite> old = renderer->Sprite()) {
        const float unit = old->PixelsPerUnit() / LongerSide(old->Rect());
        pixelsPerUnit = LongerSide(rect) * unit;
    }
    const Engine::Ref<Engine::Sprite> scaled = Engine::Sprite::Create(texture, rect, {0.5f, 0.5f}, pixelsPerUnit);
    scaled->SetName(texture->Name() + "ScaledSprite");
    renderer->SetSprite(scaled.Get());
    // Opaque white, so that the new sprite shows its own colours.
    renderer->SetColor(Engine::Color::White());
}

float Utils::Round(float value, std::int32_t digits) {
    if (digits < 0) {
        return value;
    }
    const auto power = static_cast<float>(
        Engine::Mathf::SaturateToInt<std::int32_t>(std::trunc(std::pow(10.0f, static_cast<float>(digits)))));
    const float product = value * power;
    return Engine::Mathf::RoundHalfEven(product) / power;
}

Engine::Routine Utils::ClearPersistentData() {
    std::error_code error;
    const std::filesystem::path folder = Engine::DataFolders::Persistent();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const bool file = entry->is_regular_file(error);
        if (error) {
            break;
        }
        if (file && !std::filesystem::remove(entry->path(), error)) {
            break;
        }
    }
    co_await Engine::NextFrame();
}

}  // namespace Quorvel
