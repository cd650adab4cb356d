#include "engine/graphics/downloads/TextureRequest.h"

#include <fmt/format.h>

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
    Bitmap picture;
    try {
        // Its pixels are held to the file's cap too, or a small file could take a gigabyte.
        picture = Bitmap::Decode(AsBytes(Text()), c_PictureCap);
    } catch (const ImageError& error) {
        throw DataError(fmt::format("The reply is not an image that can be shown: {}", error.what()));
    }
    m_Texture = Texture2D::Create(std::move(picture));
}

}  // namespace Engine
