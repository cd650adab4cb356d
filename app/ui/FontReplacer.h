#pragma once

#include <string>
#include <vector>

#include "engine/core/object/Ref.h"
#include "engine/graphics/materials/Material.h"
#include "engine/ui/graphics/TextAssets.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class FontAsset;
class Material;
class Text;
}  // namespace Engine

namespace QBGame {

/// A font and its material variants, in a fixed order. A former set and a new set with the same id correspond, and so
/// do their materials, by index.
struct FontSet {
    static void Describe(Engine::TypeBuilder<FontSet>& type);

    std::string Comment;
    int FontSetId = 0;
    Engine::Ref<Engine::FontAsset> FontAsset;
    std::vector<Engine::Ref<Engine::Material>> Materials;
};

/// Swaps the fonts of freshly loaded screens for those of another set, with their materials. Its sets come with the
/// common layout "Fonts/FontReplacer", loaded on first use. A text whose font is in no former set is left alone.
/// Main thread only.
class FontReplacer : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<FontReplacer>& type);

    /// Null when the layout is missing.
    static Engine::Ref<FontReplacer> CreateInstance();
    /// Every text below the object, inactive ones included.
    static void ReplaceFont(Engine::GameObject* object);

    void ReplaceFont(Engine::Text& text) const;
    /// Both are replaced in place.
    void ReplaceFont(Engine::Ref<Engine::FontAsset>& font, Engine::Ref<Engine::Material>& material) const;
    bool FindFontSet(const Engine::FontAsset* font, const FontSet*& former, const FontSet*& replacement) const;
    static bool FindMaterialIdx(const FontSet& set, const Engine::Material* material, int& index);

protected:
    void OnDestroy() override;

private:
    std::vector<FontSet> m_FormerFontSets;
    std::vector<FontSet> m_NewFontSets;
};

}  // namespace QBGame
