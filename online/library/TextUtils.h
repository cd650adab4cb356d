#pragma once

#include <string>

namespace Quorvel::PlayfabOnline::TextUtils {

/// Puts the text on the system clipboard, as a text field's copy would. Main thread only.
void CopyToClipboard(const std::string& text);

}  // namespace Quorvel::PlayfabOnline::TextUtils
