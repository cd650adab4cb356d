#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace Engine {

/// Drawing is impossible, or a shader or target was refused by the driver.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The OpenGL ES 3 context. Nothing makes one until a picture is needed. Main thread only.
namespace Gpu {

inline constexpr int c_MaxTextureSize = 8192;
inline constexpr int c_MaxTextureUnits = 16;

/// Makes a context without a window, unless there is one already. Throws GraphicsError.
void Require();

/// While a window is opening, Require() first calls `arrive`, which hands the window's context over, rather than
/// make a context of its own. An empty function ends it.
void SetContextOnItsWay(std::function<void()> arrive);

/// A window announces its context, current on this thread, and later its end. What lived in an earlier context is
/// made again on its next use.
void AdoptCurrentContext();
void ForgetContext();

/// Differs for each context; 0 while there is none.
uint32_t Generation();

/// Called as a render pass ends, before and after its target is resolved, as a pass begins inside another, and
/// around the first clears of a render texture's storage. On Mesa's software rasterizer it waits until what was sent
/// is drawn. That rasterizer keeps the targets and textures of each batch it has drawn until it takes the batch
/// again, and it takes the first idle one, so a pass still being drawn sends the next to another batch. After a
/// burst of passes (an avatar's bake, a camera's picture and its resolve, a look's view drawn while the screen's pass
/// is open), the later batches would hold what they drew or read, deleted or not, until a burst as long came again.
void EndPass();

}  // namespace Gpu

enum class GpuKind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Count };

/// Owns one named object of the context.
class GpuHandle {
public:
    explicit GpuHandle(GpuKind kind) : m_Kind(kind) {}
    GpuHandle(GpuHandle&& other) noexcept;
    GpuHandle& operator=(GpuHandle&& other) noexcept;
    ~GpuHandle() { Reset(); }

    /// Makes the object unless it exists in the present context; true when it is new.
    bool Ensure();
    void Reset();
    bool Exists() const { return m_Name != 0 && m_Generation == Gpu::Generation(); }
    uint32_t Name() const { return m_Name; }

    static int LiveCount(GpuKind kind);

private:
    GpuKind m_Kind;
    uint32_t m_Name = 0;
    uint32_t m_Generation = 0;
};

}  // namespace Engine
