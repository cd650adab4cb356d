/*
 * Writes a RenderState into OpenGL's global state. Apply sets each capability on or off and then
 * its parameters, whatever was set before, so a draw call takes over none of these settings from
 * the one before it. Blend factors pass through ToGlFactor, because they may come from numbers in
 * a material. The stencil choice also decides the colour mask, so the two are worked out together
 * at the end. It needs a current OpenGL context and must run before the draw call it is meant for.
 */
#include "engine/graphics/gpu/RenderState.h"

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>

namespace Engine {

namespace {

// The table is indexed by the enum's number, so its order must follow BlendFactor:
// OneMinusSrcAlpha is 10 and takes the last entry. A number outside the table gives GL_ONE; a
// negative one turns into a huge index and ends there too.
GLenum ToGlFactor(BlendFactor factor) {
    static constexpr std::array<GLenum, 11> c_Factors = {GL_ZERO,
                                                         GL_ONE,
                                                         GL_DST_COLOR,
                                                         GL_SRC_COLOR,
                                                         GL_ONE_MINUS_DST_COLOR,
                                                         GL_SRC_ALPHA,
                                                         GL_ONE_MINUS_SRC_COLOR,
                                                         GL_DST_ALPHA,
                                                         GL_ONE_MINUS_DST_ALPHA,
                                                         GL_SRC_ALPHA_SATURATE,
                                                         GL_ONE_MINUS_SRC_ALPHA};
    const auto index = static_cast<size_t>(factor);
    return index < c_Factors.size() ? c_Factors[index] : GL_ONE;
}

void SwitchCapability(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

}  // namespace

void RenderState::Apply() const {
    // One and Zero mean that the fragment replaces what is there, which needs no blending. With
    // blending on, alpha 0.5 drawn over alpha 0.5 leaves 0.5 + 0.5 * (1 - 0.5) = 0.75.
    SwitchCapability(GL_BLEND, Source != BlendFactor::One || Destination != BlendFactor::Zero);
    // Alpha always adds up as coverage, so that a target can later be laid over something else.
    glBlendFuncSeparate(ToGlFactor(Source), ToGlFactor(Destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    SwitchCapability(GL_CULL_FACE, Cull != CullMode::Off);
    glCullFace(Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Mirroring reverses the winding of a triangle on screen. Swapping the front face along with
    // it keeps Cull removing the same side of the surface.
    glFrontFace(Mirrored ? GL_CCW : GL_CW);

    SwitchCapability(GL_DEPTH_TEST, DepthTest);
    // OpenGL writes no depth while the depth test is off, so DepthWrite counts only together with
    // DepthTest. The mask stays in force afterwards and also holds back a glClear of the depth.
    glDepthMask(DepthWrite);

    SwitchCapability(GL_STENCIL_TEST, Stencil != StencilUse::Off);
    glStencilFunc(GL_EQUAL, StencilReference, 0xFF);
    // Off and Test paint and leave the stencil alone; the other two do the reverse.
    const bool paints = Stencil == StencilUse::Off || Stencil == StencilUse::Test;
    const GLenum count = Stencil == StencilUse::Increment ? GL_INCR : GL_DECR;
    // The stencil changes only where the stencil and depth tests both pass. With reference 1,
    // Increment turns 1 into 2 inside the drawn shape; Test with reference 2 then paints only
    // there, and Decrement with reference 2 brings it back to 1.
    glStencilOp(GL_KEEP, GL_KEEP, paints ? GL_KEEP : count);
    glColorMask(paints, paints, paints, paints);
}

}  // namespace Engine
