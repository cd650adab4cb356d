/*
 * Builds a button hint's single text from icon markup or a prefix plus a translated label. The
 * object's name doubles as storage for the term: both setters write it, and `UpdateTerm` reads it
 * back to translate again. `Reset` overwrites it when the hint is given up.
 */
#include "game/screens/ui/Helper.h"

#include "game/terms/Term.h"

namespace Quorvel {
namespace {

const Engine::Registered<Helper> c_HelperType("Quorvel.Helper");

// The gap goes in after every ">", wherever it stands: "<a><b>Play" with a gap of one space
// becomes "<a> <b> Play".
std::string SpacedAfterMarkup(const std::string& text, const std::string& gap) {
    std::string spaced;
    for (const char each : text) {
        spaced += each;
        if (each == '>') {
            spaced += gap;
        }
    }
    return spaced;
}

// A label goes through the edition's rule for a missing term, as every other term does: it is logged, and shows
// as the key marked with "#" (2025) or as nothing (2024), never as the bare key.
std::string Label(const std::string& key, Engine::Edition edition) {
    return Term(key, edition).Localized();
}

}  // namespace

void Helper::Describe(Engine::TypeBuilder<Helper>& type) {
    type.Field("input", &Helper::input);
    type.Field("image", &Helper::image);
    type.Field("layoutGroup", &Helper::layoutGroup);
    type.Field("priority", &Helper::priority);
    type.Field("_controllerIcon", &Helper::_controllerIcon);
    type.Method("UpdateTerm", &Helper::UpdateTerm);
}

void Helper::SetTerm(const std::string& term, const std::string& controllerIcon, int Priority, bool activeImage) {
    GetGameObject()->SetName(term);
    // Kept because `UpdateTerm` rebuilds the whole text and needs the markup again.
    _controllerIcon = controllerIcon;
    if (input) {
        input->SetText(SpacedAfterMarkup(controllerIcon + Label(term, GetEdition()), "   "));
    }
    priority = Priority;
    ShowImage(activeImage);
}

void Helper::SetTerm2024(const std::string& term, bool activeImage, int Priority, const std::string& prefix) {
    GetGameObject()->SetName(term);
    if (input) {
        input->SetText(SpacedAfterMarkup(prefix + Label(term, GetEdition()), " "));
    }
    priority = Priority;
    ShowImage(activeImage);
}

void Helper::ShowImage(bool activeImage) {
    if (image) {
        image->SetEnabled(activeImage);
        m_ActiveImage = activeImage;
    }
    // The padding makes room at both sides only while the image shows: 24 left and right with it,
    // 0 without.
    if (layoutGroup) {
        const float side = activeImage ? 24.0f : 0.0f;
        Engine::Insets padding;
        padding.Left = side;
        padding.Right = side;
        layoutGroup->SetPadding(padding);
    }
}

void Helper::SetActiveImage(bool active) {
    m_ActiveImage = active;
    if (image) {
        image->SetEnabled(active);
    }
}

// Drops the term from the name, so a search by term no longer matches this hint, and returns the
// priority to the unordered -1.
void Helper::Reset() {
    GetGameObject()->SetName("Helper");
    if (input) {
        input->SetText("");
    }
    priority = -1;
}

void Helper::UpdateTerm() {
    // The name is also the term, so this compares the hint's term and leaves that one
    // untranslated.
    if (Name() == "Cheat" || !input) {
        return;
    }
    const std::string label = Label(Name(), GetEdition());
    if (GetEdition() == Engine::Edition::ZR2024) {
        input->SetText(label);
        return;
    }
    input->SetText(SpacedAfterMarkup(_controllerIcon + label, "   "));
}

}  // namespace Quorvel
