#pragma once

namespace ZADidaz {

/// What a lookup gives for an unknown identifier or an empty text.
enum class EMissingTextBehaviour { KeepEmpty, DisplayKey, DefaultString };

}  // namespace ZADidaz
