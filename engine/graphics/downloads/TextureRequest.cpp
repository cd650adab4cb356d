#include "engine/graphics/downloads/TextureRequest.h"

#include <algorithm>

#include "engine/core/text/Bytes.h"

namespace Engine {

std::shared_ptr<TextureRequest> TextureRequest::Send(HttpRequest request) {
    auto operation = std::make_shared<TextureRequest>();
    request.ReplyCap = std::min(request.ReplyCap, c_PictureCap);
    Begin(operation, std::move(request));
    return operation;
}

void TextureRequest::Decode() {
    const Ref<Texture2D> texture = Texture2D::Create(1, 1);
    if (!texture->LoadImage(AsBytes(Text()))) {
        DestroyImmediate(texture);
        throw DataError("The reply is not an image");
    }
    m_Texture = texture;
}

}  // namespace Engine
