#pragma once

#include "engine/graphics/textures/Texture2D.h"
#include "engine/net/http/WebRequest.h"

namespace Engine {

/// A web request whose reply is a PNG or JPEG image. Any other reply is a `DataProcessingError`.
class TextureRequest : public WebRequest {
public:
    /// The most bytes that a picture's file, and its decoded pixels, may hold: far above the covers and portraits that
    /// the app shows.
    static constexpr std::size_t c_PictureCap = 16 * 1024 * 1024;

    /// The request's cap is lowered to the picture's.
    static std::shared_ptr<TextureRequest> Send(HttpRequest request);

    /// Null unless the request succeeded. The texture outlives the request.
    Ref<Texture2D> GetTexture() const { return m_Texture; }

protected:
    void Decode() override;

private:
    Ref<Texture2D> m_Texture;
};

}  // namespace Engine
