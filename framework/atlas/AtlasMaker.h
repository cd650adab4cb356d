#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "engine/core/object/Ref.h"
#include "engine/graphics/textures/Texture2D.h"
#include "framework/atlas/AtlasWriter.h"

namespace ZADidaz {

/// Packs textures into atlases and writes, below the data folder, each atlas as a PNG file, a descriptor source that
/// lists every sprite's rectangle, and in the default mode optionally a JSON hash of frames. Each descriptor it
/// writes is also registered by its class name, for the UV modifiers to look sprites up in.
///
/// The default mode packs everything into one atlas of the largest size. The manual mode places textures with a
/// binary tree of free rectangles, doubles the last atlas while a texture does not fit, and opens another atlas once
/// it cannot grow; several atlases are numbered "01", "02", ... in their file names. A content tool: main thread only.
class AtlasMaker {
public:
    /// The settings that every use shares, for the life of the process.
    struct Statics {
        int s_SizeMax = 2048;       // largest atlas side in pixels; also the scale of the JSON
        int s_Padding = 0;          // pixels added to each texture's width and height
        int s_MarginNibbling = 0;   // pixels cut from every side of each packed rectangle (default mode)
        int s_PaddingHalfSize = 0;  // offset of a padded texture inside its cell (manual mode)
        int s_OverScale = 0;        // further pixels cut from every side (default mode)
        Engine::TextureFormat s_Format = Engine::TextureFormat::ARGB32;  // of manual atlases: RGB24 or ARGB32
        std::string s_TexPathOut;     // folder below the data folder of the PNG and JSON files
        std::string s_ScriptPathOut;  // folder below the data folder of the descriptor source
        std::string s_FileName = "FileName";
        std::string s_Class = "SpriteData";
        bool s_UsePackTexture = true;
        bool s_ExportDescriptorSource = true;  // default mode
        bool s_ExportAsJson = false;           // default mode
    };
    static Statics& Settings();

    using Textures = std::vector<Engine::Ref<Engine::Texture2D>>;

    /// Sorts the textures by name and builds the atlases of the chosen mode; the first atlas, or none.
    static Engine::Ref<Engine::Texture2D> MakeAtlas(Textures textures);
    static Engine::Ref<Engine::Texture2D> MakeAtlas(Textures textures, const std::string& pngPath);

    /// data folder/TexPathOut/FileName/FileName.png, whose folder it creates.
    static std::string ComputePath();

    /// The atlas, also when the packing failed and nothing was written.
    static Engine::Ref<Engine::Texture2D> MakeAtlasPackTexture(const Textures& textures, const std::string& pngPath);
    /// The first atlas.
    static Engine::Ref<Engine::Texture2D> MakeAtlasManual(const Textures& textures, const std::string& pngPath);

    /// The PNG path of atlas `index` of `count`.
    static std::string NumberedPath(const std::string& pngPath, int index, int count);

private:
    struct STexture {
        Engine::Ref<Engine::Texture2D> texture;
        Engine::Vector2 offset{0, 0};
        int atlas = -1;
    };

    struct SNode {
        std::shared_ptr<std::vector<SNode>> children;  // none or two; shared between copies of the node
        Engine::Rect rect;
        int texture = -1;
        bool full = false;
    };

    struct SIndex {
        int texInd = 0;
        int width = 0;
        int height = 0;
        std::string name;

        bool operator()(const SIndex& a, const SIndex& b) const;
    };

    struct Atlas {
        Engine::Ref<Engine::Texture2D> image;
        std::vector<bool> covered;  // pixels that hold a sprite, which no frame may clear
    };

    static Textures SortTextures(Textures textures);
    static Textures Process(const Textures& textures, const std::string& pngPath);
    static int SupOrEgalPow2(int n);
    static void CreateAtlas(std::vector<SNode>& roots, int size);
    static bool InsertTexture(SNode& node, const SIndex& entry, const std::vector<STexture>& textures);
    static void SplitHeight(SNode& node, const SIndex& entry);
    static void SplitWidth(SNode& node, const SIndex& entry);
    static bool GrowAtlas(const SNode& root, SNode& grown);
    static bool InsertGrowing(std::vector<SNode>& roots, const SIndex& entry, const std::vector<STexture>& textures);
    static void WriteInAtlas(Atlas& atlas, int atlasIndex, const SNode& node, std::vector<STexture>& textures);
    static void ExportManual(const std::vector<Atlas>& atlases, const std::vector<SNode>& roots,
                             const std::vector<STexture>& textures, const std::string& pngPath);
    static void ExportNode(const SNode& node, const std::vector<STexture>& textures, float side,
                           std::vector<AtlasWriter::Line>& lines);
    static Engine::Rect NibbleMargin(Engine::Rect rect, const Engine::Texture2D& atlas);
    static void ExportTextureAsPNG(const Engine::Texture2D& texture, const std::string& path);
    static Engine::Ref<Engine::Texture2D> DeCompress(const Engine::Texture2D& texture);
    static void ExportBytes(std::span<const uint8_t> bytes, const std::string& path);
    static void ExportText(const std::string& text, const std::string& path);
    static void ExportAtlasAsJson(const Textures& textures, const std::vector<Engine::Rect>& rects);
    static void ExportRectsAsSource(const std::string& className, const std::vector<AtlasWriter::Line>& lines,
                                    int decimals);
};

}  // namespace ZADidaz
