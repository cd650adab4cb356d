/*
 * Gives a texture its memory on the card when it is first bound, drawn into or read, and manages a
 * pool of temporary ones. EnsureStorage builds everything in one go, and changes of size, depth or
 * samples call Release, so the next use builds it anew. With anti-aliasing, drawing goes into
 * m_SampledFramebuffer and Resolve copies the colour into m_Framebuffer, which holds the texture
 * that is sampled and read. Released temporaries wait in the pool until GetTemporary finds a match
 * or a frame hook destroys them.
 */
#include "engine/graphics/textures/RenderTexture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/textures/Framebuffer.h"
#include "engine/graphics/textures/RenderPass.h"

namespace Engine {

namespace {

const Registered<RenderTexture> c_RenderTextureType;

constexpr float c_IdleTemporarySeconds = 10.0f;

struct RenderTextureStatics {
    struct Idle {
        Ref<RenderTexture> Texture;
        float Since;
    };

    Ref<RenderTexture> Active;
    std::vector<Idle> Pool;
};

// A Ref to a destroyed object tests as null, so the entry just destroyed goes, and so does one
// whose texture was destroyed elsewhere.
void DropIdleTemporaries() {
    std::erase_if(ProcessState<RenderTextureStatics>().Pool, [](const RenderTextureStatics::Idle& idle) {
        if (Time::Real() - idle.Since > c_IdleTemporarySeconds) {
            DestroyImmediate(idle.Texture);
        }
        return !idle.Texture;
    });
}

const FrameHook c_TemporaryPoolHook(FramePhase::End, &DropIdleTemporaries);

void AttachRenderbuffer(GpuHandle& buffer, GLenum format, GLenum attachment, int samples, Vector2Int size) {
    buffer.Ensure();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

// glClear keeps to the scissor rectangle, so a pass's area would leave part of the new framebuffer
// uncleared. RenderPass::Bind turns the test on again.
void ClearNewFramebuffer() {
    glDisable(GL_SCISSOR_TEST);
    ClearBoundFramebuffer(Color::Clear());
}

}  // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Field("m_DepthBits", &RenderTexture::m_DepthBits);
    type.Field("m_AntiAliasing", &RenderTexture::m_AntiAliasing);
    type.AfterLoad([](RenderTexture& texture) { RequireSize(texture.m_Width, texture.m_Height); });
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    RequireSize(width, height);
    Ref<RenderTexture> texture = Engine::Create<RenderTexture>();
    texture->Resize(width, height);
    texture->SetDepthBits(depthBits);
    return texture;
}

// A pooled texture matches on size and depth bits alone; its filter, wrap and samples are set back
// here. If it had more than one sample, SetAntiAliasing(1) releases its storage and the old
// picture with it.
Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
    auto& pool = ProcessState<RenderTextureStatics>().Pool;
    const auto idle = std::ranges::find_if(pool, [&](const RenderTextureStatics::Idle& entry) {
        return entry.Texture && entry.Texture->Size() == Vector2Int(width, height) &&
               entry.Texture->DepthBits() == depthBits;
    });
    if (idle == pool.end()) {
        return Create(width, height, depthBits);
    }
    // Copied before the erase, which destroys the entry and its Ref.
    const Ref<RenderTexture> texture = idle->Texture;
    pool.erase(idle);
    texture->SetFilter(FilterMode::Bilinear);
    texture->SetWrap(TextureWrapMode::Clamp);
    texture->SetAntiAliasing(1);
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
    auto& pool = ProcessState<RenderTextureStatics>().Pool;
    // A texture given back twice is pooled once; otherwise two callers could be handed the same
    // one.
    if (texture && std::ranges::none_of(pool, [texture](const auto& idle) { return idle.Texture.Get() == texture; })) {
        pool.push_back({texture, Time::Real()});
    }
}

Ref<RenderTexture> RenderTexture::Active() {
    return ProcessState<RenderTextureStatics>().Active;
}

void RenderTexture::SetActive(RenderTexture* texture) {
    ProcessState<RenderTextureStatics>().Active = texture;
}

void RenderTexture::Resize(int width, int height) {
    RequireSize(width, height);
    if (Size() != Vector2Int(width, height)) {
        Release();
        m_Width = width;
        m_Height = height;
    }
}

void RenderTexture::SetDepthBits(int bits) {
    if (std::exchange(m_DepthBits, bits) != bits) {
        Release();
    }
}

void RenderTexture::SetAntiAliasing(int samples) {
    if (std::exchange(m_AntiAliasing, samples) != samples) {
        Release();
    }
}

void RenderTexture::Release() {
    const bool wasRead = std::exchange(m_WasRead, false) && m_Framebuffer.Exists();
    for (GpuHandle* handle : {&m_Framebuffer, &m_SampledFramebuffer, &m_Samples, &m_Depth, &m_Handle}) {
        handle->Reset();
    }
    if (!wasRead) {
        return;
    }
    // Mesa's software driver keeps the colour and depth of a target that was read, even once it has been deleted,
    // until another new framebuffer is made and read: for a picture to share, 50 MB. One of a pixel lets them go now.
    const Ref<RenderTexture> onePixel = Create(1, 1, 0);
    onePixel->Read(0, 0, 1, 1);
    // With the flag cleared, this Release returns early instead of making yet another one-pixel
    // texture.
    onePixel->m_WasRead = false;
    onePixel->Release();
    Destroy(onePixel.Get());
}

void RenderTexture::TearDown() {
    Release();
}

void RenderTexture::EnsureStorage() {
    if (m_Framebuffer.Exists()) {
        return;
    }
    // glTexStorage2D fixes a texture's storage for good, so it needs a texture that has none yet.
    Release();
    // Made in the middle of a pass, its clears are drawn apart from that pass's work, as passes are (see Gpu::EndPass).
    Gpu::EndPass();
    BindHandle();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_Width, m_Height);
    m_Framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Handle.Name(), 0);

    // Stays 0 without anti-aliasing, which gives the depth buffer one sample a pixel, as the
    // texture has. Asked for 8 on a card with at most 4, both renderbuffers get 4.
    GLint samples = 0;
    if (m_AntiAliasing > 1) {
        // Clears the texture's own framebuffer while it is still bound; the clear further down
        // reaches only the sampled one.
        ClearNewFramebuffer();
        glGetIntegerv(GL_MAX_SAMPLES, &samples);
        samples = std::min(samples, m_AntiAliasing);
        m_SampledFramebuffer.Ensure();
        glBindFramebuffer(GL_FRAMEBUFFER, m_SampledFramebuffer.Name());
        AttachRenderbuffer(m_Samples, GL_RGBA8, GL_COLOR_ATTACHMENT0, samples, Size());
    }
    // Attached to the framebuffer bound last, which is the one that drawing goes to.
    if (m_DepthBits > 0) {
        AttachRenderbuffer(m_Depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, samples, Size());
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        ClearNewFramebuffer();
    }
    Gpu::EndPass();
    RenderPass::Restore();
    if (!complete) {
        Release();
        throw GraphicsError(fmt::format("Cannot make a render texture of {} x {} pixels", m_Width, m_Height));
    }
}

void RenderTexture::BindStorage() {
    EnsureStorage();
    BindHandle();
}

void RenderTexture::BindAsTarget() {
    EnsureStorage();
    glBindFramebuffer(GL_FRAMEBUFFER, (m_SampledFramebuffer.Exists() ? m_SampledFramebuffer : m_Framebuffer).Name());
}

void RenderTexture::Resolve() {
    if (!m_SampledFramebuffer.Exists()) {
        return;
    }
    // The scissor test would clip the copy to the pass's area. The new bindings stay, and
    // ~RenderPass binds the outer pass afterwards.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_SampledFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer.Name());
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTexture::Read(int x, int y, int width, int height) {
    EnsureStorage();
    // Set after EnsureStorage, whose Release would clear the flag. In an anti-aliased texture,
    // what a pass draws shows up here only once Resolve has run.
    m_WasRead = true;
    return ReadFramebuffer(m_Framebuffer.Name(), x, y, width, height);
}

}  // namespace Engine
