/*
 * Exchanges fonts and materials in two lookups: the current font picks a former set, and that
 * set's id picks the new one, while the material keeps its index. One shared instance, held in
 * process state, carries both lists; the static call fetches it and visits the texts below an
 * object, handing each to the member overload. A second overload works on a bare font and material
 * pair and is stricter, since it changes both or neither.
 */
#include "app/ui/FontReplacer.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/materials/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/TextAssets.h"
#include "framework/assets/NamedCopy.h"

namespace QBGame {
namespace {

const Engine::Registered<FontSet> c_FontSetType("QBGame.FontSet");
const Engine::Registered<FontReplacer> c_FontReplacerType("QBGame.FontReplacer");

struct ReplacerStatics {
    Engine::Ref<FontReplacer> instance;
    bool tried = false;  // a missing layout is reported once
};

ReplacerStatics& ReplacerState() {
    return Engine::ProcessState<ReplacerStatics>();
}

}  // namespace

void FontSet::Describe(Engine::TypeBuilder<FontSet>& type) {
    type.Field("Comment", &FontSet::Comment);
    type.Field("FontSetId", &FontSet::FontSetId);
    type.Field("FontAsset", &FontSet::FontAsset);
    type.Field("Materials", &FontSet::Materials);
}

void FontReplacer::Describe(Engine::TypeBuilder<FontReplacer>& type) {
    type.Field("m_FormerFontSets", &FontReplacer::m_FormerFontSets);
    type.Field("m_NewFontSets", &FontReplacer::m_NewFontSets);
}

// Loads the layout at most once: the flag is set before loading, so after a failure later calls
// return null without another attempt or log entry. Destroying the instance clears the flag as
// well, and the next call loads afresh.
Engine::Ref<FontReplacer> FontReplacer::CreateInstance() {
    ReplacerStatics& statics = ReplacerState();
    if (statics.instance || statics.tried) {
        return statics.instance;
    }
    statics.tried = true;
    const Engine::Ref<Engine::GameObject> object =
        ZADidaz::NamedCopy(Engine::Assets::Load<Engine::GameObject>("Common/Fonts/FontReplacer"));
    if (!object) {
        Engine::Log::Error("Common/Fonts/FontReplacer is invalid");
    } else {
        // The instance has to outlive the scene in which it was first asked for.
        Engine::DontDestroyOnLoad(object.Get());
        statics.instance = object->GetComponent<FontReplacer>();
    }
    return statics.instance;
}

void FontReplacer::OnDestroy() {
    // Only the shared instance resets the state; another copy being destroyed must not drop it.
    if (ReplacerState().instance.Get() == this) {
        ReplacerState() = {};
    }
    QBBehaviour::OnDestroy();
}

void FontReplacer::ReplaceFont(Engine::GameObject* object) {
    const Engine::Ref<FontReplacer> replacer = CreateInstance();
    if (!replacer || !object) {
        return;
    }
    for (const Engine::Ref<Engine::Text>& text : object->GetComponentsInChildren<Engine::Text>(true)) {
        replacer->ReplaceFont(*text);
    }
}

// Compares fonts by identity, and the first match wins in both lists. On false, `former` may still
// be set, which means the font is known but no new set has its id. The results point into the
// member lists, so they hold only while those lists are unchanged.
bool FontReplacer::FindFontSet(const Engine::FontAsset* font, const FontSet*& former,
                               const FontSet*& replacement) const {
    former = nullptr;
    replacement = nullptr;
    for (const FontSet& set : m_FormerFontSets) {
        if (set.FontAsset.Get() == font) {
            former = &set;
            break;
        }
    }
    if (!former) {
        return false;
    }
    for (const FontSet& set : m_NewFontSets) {
        if (set.FontSetId == former->FontSetId) {
            replacement = &set;
            return true;
        }
    }
    return false;
}

bool FontReplacer::FindMaterialIdx(const FontSet& set, const Engine::Material* material, int& index) {
    for (size_t at = 0; at < set.Materials.size(); ++at) {
        if (set.Materials[at].Get() == material) {
            index = static_cast<int>(at);
            return true;
        }
    }
    index = -1;
    return false;
}

// Leaves the text untouched when its font has no counterpart or the new set is too short. A text
// without a material gets only the new font.
void FontReplacer::ReplaceFont(Engine::Text& text) const {
    const FontSet* former = nullptr;
    const FontSet* replacement = nullptr;
    if (!FindFontSet(text.GetFont().Get(), former, replacement)) {
        return;
    }
    // A text has one material: the list of materials of a set applies to it as a list of one.
    Engine::Ref<Engine::Material> material = text.GetMaterial();
    if (material) {
        int index = -1;
        if (FindMaterialIdx(*former, material.Get(), index)) {
            // The index comes from the former set, so it must be checked against the new one:
            // index 2 with only two new materials stops here, before font or material has changed.
            if (index >= static_cast<int>(replacement->Materials.size())) {
                Engine::Log::Error(
                    "FontReplacer.ReplaceFont() failed - incorrect font set setup, Material buffers are not same size");
                return;
            }
            material = replacement->Materials[index];
        } else {
            Engine::Log::Warning(fmt::format("FontReplacer.ReplaceFont() fallback - Material '{}' not found for '{}'",
                                             material->Name(), text.GetGameObject()->Name()));
            // An unlisted material gives way to the new set's first one; if that set has none, the
            // text keeps its material and still changes font.
            if (!replacement->Materials.empty()) {
                material = replacement->Materials.front();
            }
        }
        text.SetMaterial(material);
    }
    text.SetFont(replacement->FontAsset);
}

void FontReplacer::ReplaceFont(Engine::Ref<Engine::FontAsset>& font, Engine::Ref<Engine::Material>& material) const {
    const FontSet* former = nullptr;
    for (const FontSet& set : m_FormerFontSets) {
        if (set.FontAsset == font) {
            former = &set;
            break;
        }
    }
    int index = -1;
    // There is no fallback here: an unlisted material leaves both references as they were, without
    // a log entry. The test on `former` must come first, because the lookup dereferences it.
    if (!former || !FindMaterialIdx(*former, material.Get(), index)) {
        return;
    }
    for (const FontSet& set : m_NewFontSets) {
        // The size check is part of the search, so a set with the right id but too few materials
        // is passed over and a later one may still serve. The error below is reached only when
        // none does.
        if (set.FontSetId == former->FontSetId && index < static_cast<int>(set.Materials.size())) {
            font = set.FontAsset;
            material = set.Materials[index];
            return;
        }
    }
    Engine::Log::Error(fmt::format("FontReplacer.ReplaceFont() failed - unable to replace (fontSetId: {} - matIdx: {})",
                                   former->FontSetId, index));
}

}  // namespace QBGame
