#pragma once

namespace ZADidaz {

/// What a colour is multiplied by before two are added, after the blend factors of graphics cards.
enum class EBlendFactor {
    Zero = 0,
    One = 1,
    SrcColor = 2,
    InvSrcColor = 3,
    SrcAlpha = 4,
    InvSrcAlpha = 5,
    DestAlpha = 6,
    InvDestAlpha = 7,
    DestColor = 8,
    InvDestColor = 9,
    SrcAlphaSat = 10,
};

}  // namespace ZADidaz
