/*
 * Converts between fractions of the screen, pixels and world units, and moves objects back into
 * view. The grid form of CreateRect works in fractions and leaves the step to pixels to the simple
 * form. The scalar conversions go through the vector ones, and both directions take their scale
 * from VisibleHeight. The screen size is read from the device profile when needed and not stored
 * here.
 */
#include "framework/debug/ScreenDevice.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/device/Device.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::EngineGUI::ScreenDevice {
namespace {

Engine::Vector2 ScreenPixels() {
    return Engine::Device::Profile().ScreenSize;
}

// Logs the two pairs that failed the comparison, so a bad cell shows up in the log and does not
// throw.
Engine::Rect RefuseCell(std::string_view reason, Engine::Vector2 a, Engine::Vector2 b) {
    QBLog::Log("Error", fmt::format("{} - ({:.2f}, {:.2f}) / ({:.2f}, {:.2f})", reason, a.x, a.y, b.x, b.y));
    return {};
}

float VisibleHeight(const Engine::Camera& camera) {
    if (!camera.Orthographic()) {
        throw std::invalid_argument("camera is not ortho");
    }
    // The orthographic size is half the visible height: size 5 shows 10 units, which on 1080
    // pixels makes 108 pixels per unit.
    return 2.0f * camera.OrthographicSize();
}

void KeepOnScreen(Engine::Transform& trans, const Engine::Camera& camera, Engine::Vector2 margin) {
    const Engine::Vector3 projected = camera.WorldToScreenPoint(trans.Position());
    const Engine::Vector2 point(projected);
    if (!IsInRect({margin, ScreenPixels() - 2.0f * margin}, point)) {
        // The point is clamped in pixels and goes back with its own depth, so the object moves
        // only across the view. On a screen 1920 wide, x = 2000 becomes 1920.
        trans.SetPosition(
            camera.ScreenToWorldPoint({glm::clamp(point, Engine::Vector2(0.0f), ScreenPixels()), projected.z}));
    }
}

}  // namespace

Engine::Rect CreateRect(float left, float top, float width, float height) {
    return {ScreenPixels() * Engine::Vector2(left, top), ScreenPixels() * Engine::Vector2(width, height)};
}

Engine::Rect CreateRect(Engine::Vector2 btnIdx, Engine::Vector2 btnCount, Engine::Vector2 areaOffset,
                        Engine::Vector2 areaSize, Engine::Vector2 spaceBetweenButtons, Engine::Vector2 btnScale) {
    // Must come before the division by btnCount below, which it keeps away from zero.
    if (btnCount.x < 1.0f || btnCount.y < 1.0f) {
        return RefuseCell("btnCount.x < 1.0f || btnCount.y < 1.0f", btnIdx, btnCount);
    }
    if (btnIdx.x >= btnCount.x || btnIdx.y >= btnCount.y) {
        return RefuseCell("btnIdx.x >= btnCount.x || btnIdx.y >= btnCount.y", btnIdx, btnCount);
    }
    // Gaps also surround the grid, so there is one more than there are cells: 3 columns with gap
    // 0.0035 lose 4 * 0.0035 = 0.014.
    const Engine::Vector2 spaceLost = (btnCount + 1.0f) * spaceBetweenButtons;
    if (spaceLost.x >= areaSize.x || spaceLost.y >= areaSize.y) {
        return RefuseCell("areaSpaceLost.x >= areaSize.x || areaSpaceLost.y >= areaSize.y", spaceLost, areaSize);
    }
    const Engine::Vector2 cell = (areaSize - spaceLost) / btnCount;
    // In an area of width 1 those columns are 0.986 / 3 = 0.3287 wide, and column 1 starts at 2 *
    // 0.0035 + 0.3287 = 0.3357. The scale below resizes the cell from this corner and does not
    // move it.
    const Engine::Vector2 corner = areaOffset + (btnIdx + 1.0f) * spaceBetweenButtons + btnIdx * cell;
    return CreateRect(corner.x, corner.y, btnScale.x * cell.x, btnScale.y * cell.y);
}

bool IsInRect(const Engine::Rect& rect, Engine::Vector2 position) {
    return position.x >= rect.x && position.x <= rect.XMax() && position.y >= rect.y && position.y <= rect.YMax();
}

int ScreenHeight() {
    return Engine::Device::Profile().ScreenSize.y;
}

float MeterToPixel(float meters, const Engine::Camera* camera, int screenHeight) {
    return MeterToPixel(Engine::Vector3(meters), camera, screenHeight).x;
}

Engine::Vector3 MeterToPixel(Engine::Vector3 meters, const Engine::Camera* camera, int screenHeight) {
    // A null camera is answered before the projection is looked at, so that case does not throw.
    return camera ? meters * (static_cast<float>(screenHeight) / VisibleHeight(*camera)) : Engine::Vector3(1.0f);
}

float PixelToMeter(float pixels, const Engine::Camera* camera, int screenHeight) {
    return PixelToMeter(Engine::Vector3(pixels), camera, screenHeight).x;
}

Engine::Vector3 PixelToMeter(Engine::Vector3 pixels, const Engine::Camera* camera, int screenHeight) {
    return camera ? pixels * VisibleHeight(*camera) / static_cast<float>(screenHeight) : Engine::Vector3(1.0f);
}

void CheckScreenPosition(Engine::Transform& trans, const Engine::Camera& camera) {
    KeepOnScreen(trans, camera, {});
}

void CheckScreenPosition(const Engine::Renderer& renderer, const Engine::Camera& camera) {
    KeepOnScreen(*renderer.GetTransform(), camera, Engine::Vector2(renderer.Bounds().extents));
}

void SetToCenter(Engine::Transform& trans, const Engine::Camera& camera) {
    const float depth = camera.WorldToScreenPoint(trans.Position()).z;
    trans.SetPosition(camera.ScreenToWorldPoint({ScreenPixels() * 0.5f, depth}));
}

}  // namespace ZADidaz::EngineGUI::ScreenDevice
