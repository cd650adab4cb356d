/*
 * Tracks the current OpenGL ES context by a number and ties each object name to the number it was
 * made under. Require obtains a context when there is none, from a window if one is on its way and
 * otherwise through EGL without a surface. A handle counts as existing while its number matches,
 * so after a change of context Ensure makes the object anew, and its contents must be filled in
 * again.
 */
#include "engine/graphics/gpu/Gpu.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <array>
#include <string_view>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// The driver keeps its compiler's tables for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libLLVM\nleak:libEGL_mesa\nleak:libGLX_mesa\n";
}
#endif

namespace Engine {

namespace {

uint32_t s_ContextGeneration = 0;
std::function<void()> s_ContextOnItsWay;
bool s_WaitsAtPassEnds = false;
// Counts up and isn't reset when a context ends. After context 1 is forgotten the next is 2, so
// handles from the first don't match by accident.
uint32_t s_ContextsSeen = 0;
// Counts the names that handles hold, including those of a context that is gone, until they are
// reset.
std::array<int, static_cast<size_t>(GpuKind::Count)> s_LiveHandles{};

bool MakeWindowlessContext() {
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) {
        return false;
    }
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

GLuint CreateGlObject(GpuKind kind) {
    GLuint name = 0;
    switch (kind) {
        case GpuKind::Texture:
            glGenTextures(1, &name);
            break;
        case GpuKind::Buffer:
            glGenBuffers(1, &name);
            break;
        case GpuKind::VertexArray:
            glGenVertexArrays(1, &name);
            break;
        case GpuKind::Framebuffer:
            glGenFramebuffers(1, &name);
            break;
        case GpuKind::Renderbuffer:
            glGenRenderbuffers(1, &name);
            break;
        default:
            name = glCreateProgram();
    }
    return name;
}

void DeleteGlObject(GpuKind kind, GLuint name) {
    switch (kind) {
        case GpuKind::Texture:
            glDeleteTextures(1, &name);
            break;
        case GpuKind::Buffer:
            glDeleteBuffers(1, &name);
            break;
        case GpuKind::VertexArray:
            glDeleteVertexArrays(1, &name);
            break;
        case GpuKind::Framebuffer:
            glDeleteFramebuffers(1, &name);
            break;
        case GpuKind::Renderbuffer:
            glDeleteRenderbuffers(1, &name);
            break;
        default:
            glDeleteProgram(name);
    }
}

}  // namespace

void Gpu::Require() {
    if (s_ContextGeneration == 0 && s_ContextOnItsWay) {
        // Emptied before the call, so the callback runs once and may call Require without being
        // entered again. If it adopts no context, a windowless one is made below.
        std::exchange(s_ContextOnItsWay, nullptr)();
    }
    if (s_ContextGeneration != 0) {
        return;
    }
    if (!MakeWindowlessContext()) {
        throw GraphicsError("Cannot draw: no OpenGL ES 3 driver was found");
    }
    AdoptCurrentContext();
}

void Gpu::SetContextOnItsWay(std::function<void()> arrive) {
    s_ContextOnItsWay = std::move(arrive);
}

void Gpu::AdoptCurrentContext() {
    s_ContextGeneration = ++s_ContextsSeen;
    // Rows are packed without padding. At the default of 4, rows of a one-byte format 3 pixels
    // wide would be read 4 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Equal depth passes, so geometry drawn again at the same depth isn't rejected, as it would be
    // under the default GL_LESS.
    glDepthFunc(GL_LEQUAL);
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    s_WaitsAtPassEnds = renderer != nullptr && std::string_view(renderer).find("llvmpipe") != std::string_view::npos;
}

void Gpu::ForgetContext() {
    s_ContextGeneration = 0;
}

uint32_t Gpu::Generation() {
    return s_ContextGeneration;
}

void Gpu::EndPass() {
    if (s_WaitsAtPassEnds && s_ContextGeneration != 0) {
        glFinish();
    }
}

GpuHandle::GpuHandle(GpuHandle&& other) noexcept
    : m_Kind(other.m_Kind), m_Name(std::exchange(other.m_Name, 0)), m_Generation(other.m_Generation) {}

GpuHandle& GpuHandle::operator=(GpuHandle&& other) noexcept {
    if (this != &other) {
        Reset();
        m_Kind = other.m_Kind;
        m_Name = std::exchange(other.m_Name, 0);
        m_Generation = other.m_Generation;
    }
    return *this;
}

bool GpuHandle::Ensure() {
    if (Exists()) {
        return false;
    }
    // Drops a name left from an earlier context and keeps the count right. Should Require throw,
    // the handle is simply empty.
    Reset();
    Gpu::Require();
    m_Name = CreateGlObject(m_Kind);
    m_Generation = Gpu::Generation();
    ++s_LiveHandles[static_cast<size_t>(m_Kind)];
    return true;
}

void GpuHandle::Reset() {
    if (m_Name == 0) {
        return;
    }
    // A name from another context isn't deleted: the same number may belong to an unrelated object
    // in the present one.
    if (Exists()) {
        DeleteGlObject(m_Kind, m_Name);
    }
    m_Name = 0;
    --s_LiveHandles[static_cast<size_t>(m_Kind)];
}

int GpuHandle::LiveCount(GpuKind kind) {
    return s_LiveHandles[static_cast<size_t>(kind)];
}

}  // namespace Engine
