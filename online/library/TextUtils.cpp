/*
 * Copies text to the clipboard by way of a temporary text editor, whose whole content is selected
 * and read back.
 */
#include "online/library/TextUtils.h"

#include "engine/platform/Desktop.h"
#include "engine/ui/controls/TextEditor.h"

namespace Quorvel::PlayfabOnline {

void TextUtils::CopyToClipboard(const std::string& text) {
    Engine::TextEditor editor;
    editor.SetText(text);
    editor.SelectAll();
    Engine::Desktop::SetClipboardText(editor.SelectedText());
}

}  // namespace Quorvel::PlayfabOnline
