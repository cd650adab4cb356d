#pragma once

#include "engine/graphics/textures/Texture2D.h"
#include "engine/net/http/WebRequest.h"

namespace Engine {

/// A web request whose reply is a PNG or JPEG image. Any other reply is a `DataProcessingError`.
class TextureRequest : public WebRequest {
public:
    static std::shared_ptr<TextureRequest> Send(HttpRequest request);

    /// Null unless the request succeeded. The texture outlives the request.
    Ref<Texture2D> GetTexture() const { return m_Texture; }

protected:
    void Decode() override;

private:
    Ref<Texture2D> m_Texture;
};

}  // namespace Engine
