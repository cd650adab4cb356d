#pragma once

#include <memory>

#include "avatar/view/TextureASN.h"
#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableValue.h"
#include "game/binding/variables/DataAssetReference.h"
#include "game/binding/variables/OnChangeVariable.h"

// The 2025 texture set as a shared value: an on-change variable, a reference, a linker and a link that shows a
// texture set in texture-set variables and linkers only. Texture sets compare by identity.

namespace Quorvel {

using TextureASNOnChangeVariable = DataAssets::Variables::OnChangeVariable<std::shared_ptr<TextureASN>>;
using TextureASNReference = DataAssets::Variables::DataAssetReference<std::shared_ptr<TextureASN>, TextureASNVariable>;

class TextureASNLinker;

}  // namespace Quorvel

namespace Quorvel::Link {

using LinkableTextureASN = LinkableValue<std::shared_ptr<TextureASN>, TextureASNLinker>;

}  // namespace Quorvel::Link

namespace Quorvel {

class TextureASNLinker : public DataAssets::Variables::VariableLinker<std::shared_ptr<TextureASN>, TextureASNVariable,
                                                                      TextureASNReference, Link::LinkableTextureASN> {};

}  // namespace Quorvel
