/*
 * Sorts textures, packs them in one of two ways and writes the image with the sprite rectangles as
 * fractions of the atlas. The default mode leaves placement to TexturePacker, then trims and
 * exports the rectangles. The manual mode first places the textures in trees of SNode cells
 * without touching pixels, then walks the finished trees twice: WriteInAtlas copies the pixels and
 * ExportNode collects the rectangles. Both modes read the shared Settings() as they go, so these
 * must be set before MakeAtlas and left alone until it returns. A failed file write throws and
 * leaves earlier files in place.
 */
#include "framework/atlas/AtlasMaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Culture.h"
#include "framework/atlas/AtlasDescriptor.h"
#include "framework/atlas/TexturePacker.h"
#include "framework/atlas/TextureSorter.h"
#include "framework/files/IO.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

// Whether a texture gets padding, and the frame around it.
bool IsPadded(int width, int height) {
    // The shorter side decides. With s_Padding 4 and s_SizeMax 2048, a 2048x100 texture is padded
    // and a 2048x2048 one is not.
    const AtlasMaker::Statics& settings = AtlasMaker::Settings();
    return settings.s_Padding > 0 && std::min(width, height) < settings.s_SizeMax;
}

std::string UnderDataFolder(const std::string& folder) {
    return IO::DataPath() + "/" + folder;
}

// Takes the rectangles as computed; the decimals chosen for the written source play no part here.
// Of two lines with the same name the later one stays.
void RegisterDescriptor(const std::string& className, const std::vector<AtlasWriter::Line>& lines) {
    auto descriptor = std::make_shared<AtlasDescriptor>(className);
    for (const AtlasWriter::Line& line : lines) {
        descriptor->Add(line.Name,
                        MakeQBObject<SpriteData>(line.Rect.x, line.Rect.y, line.Rect.width, line.Rect.height));
    }
    AtlasDescriptor::Register(std::move(descriptor));
}

}  // namespace

AtlasMaker::Statics& AtlasMaker::Settings() {
    return Engine::ProcessState<Statics>();
}

// Entry points -------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Texture2D> AtlasMaker::MakeAtlas(Textures textures) {
    // The overload called next sorts again; the sort is stable, so the second pass changes
    // nothing.
    textures = SortTextures(std::move(textures));
    return MakeAtlas(std::move(textures), ComputePath());
}

Engine::Ref<Engine::Texture2D> AtlasMaker::MakeAtlas(Textures textures, const std::string& pngPath) {
    textures = SortTextures(std::move(textures));
    if (Settings().s_UsePackTexture) {
        return MakeAtlasPackTexture(textures, pngPath);
    }
    return MakeAtlasManual(textures, pngPath);
}

std::string AtlasMaker::ComputePath() {
    const Statics& settings = Settings();
    // Folder "Atlases" and name "Menu" give data folder/Atlases/Menu/Menu.png. An empty
    // s_TexPathOut leaves the path ending in "/", so no second slash is added.
    std::string path = UnderDataFolder(settings.s_TexPathOut);
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    path += settings.s_FileName + "/" + settings.s_FileName + ".png";
    IO::CreateDirectory(path);
    return path;
}

AtlasMaker::Textures AtlasMaker::SortTextures(Textures textures) {
    std::vector<TextureSorter> holders;
    holders.reserve(textures.size());
    for (const auto& texture : textures) {
        holders.emplace_back(texture.Get());
    }
    std::stable_sort(holders.begin(), holders.end(), TextureSorterHelper());
    Textures sorted;
    sorted.reserve(holders.size());
    for (const TextureSorter& holder : holders) {
        sorted.push_back(holder.Texture());
    }
    return sorted;
}

// Default mode -------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Texture2D> AtlasMaker::MakeAtlasPackTexture(const Textures& textures, const std::string& pngPath) {
    const Statics& settings = Settings();
    const Engine::Ref<Engine::Texture2D> atlas = Engine::Texture2D::Create(settings.s_SizeMax, settings.s_SizeMax);
    atlas->SetName(settings.s_FileName);
    std::vector<Engine::Rect> rects = TexturePacker::Pack(*atlas, textures, settings.s_Padding, settings.s_SizeMax);
    // The empty test catches a call without textures, where 0 rectangles would match 0 textures.
    // Past this point rects[i] belongs to textures[i].
    if (rects.empty() || rects.size() != textures.size()) {
        QBLog::LBS("Error", fmt::format("MakeAtlasPackTexture fails: {} / {}", rects.size(), textures.size()));
        return atlas;
    }
    ExportTextureAsPNG(*atlas, pngPath);
    for (Engine::Rect& rect : rects) {
        rect = NibbleMargin(rect, *atlas);
    }
    std::vector<AtlasWriter::Line> lines;
    for (size_t index = 0; index < textures.size(); ++index) {
        lines.push_back({textures[index]->Name(), rects[index]});
    }
    // This switch also governs registration, since ExportRectsAsSource does both: with it off,
    // this run registers no descriptor.
    if (settings.s_ExportDescriptorSource) {
        ExportRectsAsSource(settings.s_FileName, lines, 5);
    }
    if (settings.s_ExportAsJson) {
        ExportAtlasAsJson(textures, rects);
    }
    return atlas;
}

// Works in fractions of the atlas, so the pixel margins are divided by its size. With margin 1,
// over-scale 1 and a 2048 atlas each side loses 2/2048, and a 64-pixel rectangle keeps 60 pixels.
// Width and height lose the cut twice, because the origin has already moved by one cut.
Engine::Rect AtlasMaker::NibbleMargin(Engine::Rect rect, const Engine::Texture2D& atlas) {
    const Statics& settings = Settings();
    const auto width = static_cast<float>(atlas.Width());
    const auto height = static_cast<float>(atlas.Height());
    const float cutX =
        static_cast<float>(settings.s_MarginNibbling) / width + static_cast<float>(settings.s_OverScale) / width;
    const float cutY =
        static_cast<float>(settings.s_MarginNibbling) / height + static_cast<float>(settings.s_OverScale) / height;
    rect.x += cutX;
    rect.y += cutY;
    rect.width -= 2 * cutX;
    rect.height -= 2 * cutY;
    return rect;
}

void AtlasMaker::ExportAtlasAsJson(const Textures& textures, const std::vector<Engine::Rect>& rects) {
    const Statics& settings = Settings();
    std::vector<AtlasWriter::Line> lines;
    for (size_t index = 0; index < textures.size(); ++index) {
        lines.push_back({textures[index]->Name(), rects[index]});
    }
    const std::string path =
        UnderDataFolder(settings.s_TexPathOut) + "/" + settings.s_FileName + "/" + settings.s_FileName + ".txt";
    ExportText(AtlasWriter::Json(settings.s_FileName, lines, settings.s_SizeMax), path);
}

void AtlasMaker::ExportRectsAsSource(const std::string& className, const std::vector<AtlasWriter::Line>& lines,
                                     int decimals) {
    const Statics& settings = Settings();
    const std::string path = UnderDataFolder(settings.s_ScriptPathOut) + "/" + className + ".cs";
    ExportText(AtlasWriter::DescriptorSource(className, settings.s_Class, lines, decimals), path);
    // Comes after the write, so a source that could not be written throws first and leaves the
    // registry unchanged.
    RegisterDescriptor(className, lines);
}

// Manual mode --------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Texture2D> AtlasMaker::MakeAtlasManual(const Textures& textures, const std::string& pngPath) {
    const Textures atlases = Process(textures, pngPath);
    // Process gives an empty list when there is no texture or all are null; the result is then a
    // null reference.
    return atlases.empty() ? Engine::Ref<Engine::Texture2D>() : atlases.front();
}

// SIndex doubles as its own comparator: the SIndex() passed to the sort is a throwaway object
// whose call operator orders two others by name under the current culture.
bool AtlasMaker::SIndex::operator()(const SIndex& a, const SIndex& b) const {
    return Engine::Culture::Current().Compare(a.name, b.name) < 0;
}

AtlasMaker::Textures AtlasMaker::Process(const Textures& textures, const std::string& pngPath) {
    Statics& settings = Settings();
    std::vector<STexture> placed;
    std::vector<SIndex> entries;
    for (const auto& texture : textures) {
        if (!texture) {
            continue;
        }
        // texInd is the texture's slot in placed. The entries are sorted below while placed keeps
        // its order, so this index is what links them. The entry's size grows by the padding; the
        // texture's own size does not.
        SIndex entry{static_cast<int>(placed.size()), texture->Width(), texture->Height(), texture->Name()};
        if (IsPadded(entry.width, entry.height)) {
            entry.width += settings.s_Padding;
            entry.height += settings.s_Padding;
        }
        placed.push_back({texture, {0, 0}, -1});
        entries.push_back(std::move(entry));
    }
    std::stable_sort(entries.begin(), entries.end(), SIndex());
    if (entries.empty()) {
        QBLog::LBS("Tools", "AtlasMaker::Process : no texture selected");
        return {};
    }

    std::vector<SNode> roots;
    // The first atlas is sized for the first entry in name order, not for the largest: 300x120
    // gives a side of 512. Bigger textures that follow make it grow or open another.
    CreateAtlas(roots, std::max(entries.front().width, entries.front().height));
    // Each entry tries the atlases in the order they were opened, so a late small sprite can still
    // fill a gap in an early one. Only when all refuse it does the last atlas grow; earlier ones
    // keep their size once a newer one exists.
    for (const SIndex& entry : entries) {
        bool inserted = false;
        for (SNode& root : roots) {
            if (InsertTexture(root, entry, placed)) {
                inserted = true;
                break;
            }
        }
        if (inserted || InsertGrowing(roots, entry, placed)) {
            continue;
        }
        CreateAtlas(roots, std::max(entry.width, entry.height));
        if (!InsertTexture(roots.back(), entry, placed)) {
            QBLog::LBS("Error", "Error in InsertTexture");
        }
    }

    // Any other format is replaced in the shared settings themselves, so later runs see ARGB32
    // too.
    if (settings.s_Format != Engine::TextureFormat::RGB24 && settings.s_Format != Engine::TextureFormat::ARGB32) {
        settings.s_Format = Engine::TextureFormat::ARGB32;
    }
    std::vector<Atlas> atlases;
    for (size_t index = 0; index < roots.size(); ++index) {
        const int width = Floor(roots[index].rect.width);
        const int height = Floor(roots[index].rect.height);
        Atlas atlas{Engine::Texture2D::Create(width, height, settings.s_Format, false),
                    std::vector<bool>(static_cast<size_t>(width) * static_cast<size_t>(height), false)};
        atlas.image->SetName(settings.s_FileName + (roots.size() > 1 ? fmt::format("{:02}", index + 1) : ""));
        WriteInAtlas(atlas, static_cast<int>(index), roots[index], placed);
        atlas.image->Apply();
        atlases.push_back(std::move(atlas));
    }
    ExportManual(atlases, roots, placed, pngPath);
    atlases.front().image->SetFilter(Engine::FilterMode::Point);

    Textures result;
    for (const Atlas& atlas : atlases) {
        result.push_back(atlas.image);
    }
    return result;
}

bool AtlasMaker::InsertGrowing(std::vector<SNode>& roots, const SIndex& entry, const std::vector<STexture>& textures) {
    // The last atlas doubles for as long as it may; it keeps its size when the texture fits in none of them.
    SNode candidate = roots.back();
    SNode grown;
    // With a limit of 2048, a last atlas of 512 is tried at 1024 and then at 2048. The copies
    // share their child nodes, so sprites placed before are carried along.
    while (GrowAtlas(candidate, grown)) {
        if (InsertTexture(grown, entry, textures)) {
            roots.back() = grown;
            return true;
        }
        candidate = grown;
        grown = SNode();
    }
    return false;
}

// 300 gives 512 and 256 stays 256; 0 or less gives 1.
int AtlasMaker::SupOrEgalPow2(int n) {
    int power = 1;
    while (power < n) {
        power *= 2;
    }
    return power;
}

void AtlasMaker::CreateAtlas(std::vector<SNode>& roots, int size) {
    const auto side = static_cast<float>(SupOrEgalPow2(size));
    roots.push_back({nullptr, {0, 0, side, side}, -1, false});
}

// Searches the cells depth first and cuts a free one down to the entry's height, then to its
// width. A 100x50 entry in an empty 256x256 cell first splits it into strips 50 and 206 high, then
// the first strip into cells 100 and 156 wide. The 100x50 cell takes the entry; the other two stay
// free for later ones.
bool AtlasMaker::InsertTexture(SNode& node, const SIndex& entry, const std::vector<STexture>& textures) {
    const Engine::Texture2D& source = *textures[static_cast<size_t>(entry.texInd)].texture;
    if (node.full || node.texture != -1) {
        return false;
    }
    // Uses the texture's own size, not the padded one in entry. It comes before any split, so a
    // refused texture leaves the tree unchanged, which InsertGrowing relies on when it gives up a
    // growth.
    if (node.rect.width < static_cast<float>(source.Width()) ||
        node.rect.height < static_cast<float>(source.Height())) {
        return false;
    }
    if (node.children) {
        return InsertTexture((*node.children)[0], entry, textures) ||
               InsertTexture((*node.children)[1], entry, textures);
    }
    if (node.rect.height > static_cast<float>(entry.height)) {
        SplitHeight(node, entry);
    } else if (node.rect.width > static_cast<float>(entry.width)) {
        SplitWidth(node, entry);
    }
    if (node.children) {
        if (InsertTexture((*node.children)[0], entry, textures)) {
            return true;
        }
        QBLog::LBS("Error", "Error in InsertTexture");
        return false;
    }
    node.full = true;
    node.texture = entry.texInd;
    // Moves the cell's origin to where the pixels will go: a padded cell at (100, 0) with
    // s_PaddingHalfSize 2 draws from (102, 2). WriteInAtlas and ExportNode both read this origin.
    // The cell is already full, so its reduced size no longer matters for fitting.
    if (IsPadded(entry.width, entry.height)) {
        const auto half = static_cast<float>(Settings().s_PaddingHalfSize);
        node.rect.x += half;
        node.rect.y += half;
        node.rect.width -= half;
        node.rect.height -= half;
    }
    return true;
}

// Child 0 has exactly the entry's height and child 1 the rest. The order matters: InsertTexture
// puts the entry into child 0 right after the split.
void AtlasMaker::SplitHeight(SNode& node, const SIndex& entry) {
    const Engine::Rect& rect = node.rect;
    const auto height = static_cast<float>(entry.height);
    node.children = std::make_shared<std::vector<SNode>>(
        std::vector<SNode>{{nullptr, {rect.x, rect.y, rect.width, height}, -1, false},
                           {nullptr, {rect.x, rect.y + height, rect.width, rect.height - height}, -1, false}});
}

void AtlasMaker::SplitWidth(SNode& node, const SIndex& entry) {
    const Engine::Rect& rect = node.rect;
    const auto width = static_cast<float>(entry.width);
    node.children = std::make_shared<std::vector<SNode>>(
        std::vector<SNode>{{nullptr, {rect.x, rect.y, width, rect.height}, -1, false},
                           {nullptr, {rect.x + width, rect.y, rect.width - width, rect.height}, -1, false}});
}

// Growing a 256 root gives a 512 root with two halves: a 512x256 one, which holds the old root at
// (0, 0) and a free 256x256 cell at (256, 0), and a free 512x256 one at (0, 256). The old root
// keeps its origin, so rectangles already placed stay valid. At the size limit grown is reset to
// an empty node.
bool AtlasMaker::GrowAtlas(const SNode& root, SNode& grown) {
    const float side = root.rect.width;
    if (side >= static_cast<float>(Settings().s_SizeMax)) {
        grown = SNode();
        return false;
    }
    const float height = root.rect.height;
    // The old root keeps its whole tree below the new one; a failed insertion changes no node, so a growth that is
    // given up leaves the atlas as it was.
    SNode left{nullptr, {0, 0, 2 * side, height}, -1, false};
    left.children =
        std::make_shared<std::vector<SNode>>(std::vector<SNode>{root, {nullptr, {side, 0, side, height}, -1, false}});
    grown = {nullptr, {0, 0, 2 * side, 2 * side}, -1, false};
    grown.children = std::make_shared<std::vector<SNode>>(
        std::vector<SNode>{left, {nullptr, {0, height, 2 * side, 2 * side - height}, -1, false}});
    return true;
}

void AtlasMaker::WriteInAtlas(Atlas& atlas, int atlasIndex, const SNode& node, std::vector<STexture>& textures) {
    if (node.children) {
        WriteInAtlas(atlas, atlasIndex, (*node.children)[0], textures);
        WriteInAtlas(atlas, atlasIndex, (*node.children)[1], textures);
        return;
    }
    if (node.texture == -1) {
        return;
    }
    STexture& placed = textures[static_cast<size_t>(node.texture)];
    placed.atlas = atlasIndex;
    placed.offset = {node.rect.x, node.rect.y};
    const Engine::Texture2D& source = *placed.texture;
    const int x = Floor(node.rect.x);
    const int y = Floor(node.rect.y);
    const int width = source.Width();
    const int height = source.Height();
    Engine::Texture2D& image = *atlas.image;
    // Clip to the atlas, which a padded offset can overstep.
    const int copyWidth = std::min(width, image.Width() - x);
    const int copyHeight = std::min(height, image.Height() - y);
    if (copyWidth <= 0 || copyHeight <= 0) {
        return;
    }
    image.SetPixels(x, y, copyWidth, copyHeight, source.GetPixels(0, 0, copyWidth, copyHeight));
    // Marks the copied pixels so that the frames of later sprites spare them. Sprites not yet
    // drawn need no mark, as SetPixels overwrites any frame that lies in their place.
    for (int row = y; row < y + copyHeight; ++row) {
        for (int column = x; column < x + copyWidth; ++column) {
            atlas.covered[static_cast<size_t>(row) * static_cast<size_t>(image.Width()) + static_cast<size_t>(column)] =
                true;
        }
    }
    if (Settings().s_Padding < 1 || std::min(width, height) >= Settings().s_SizeMax) {
        return;
    }
    // A two-pixel transparent frame, except where it would leave the atlas or clear another sprite.
    const auto clear = [&](int column, int row) {
        // The bounds come first, because a negative column or row cast to size_t would index far
        // outside covered.
        if (column < 0 || row < 0 || column >= image.Width() || row >= image.Height()) {
            return;
        }
        if (atlas
                .covered[static_cast<size_t>(row) * static_cast<size_t>(image.Width()) + static_cast<size_t>(column)]) {
            return;
        }
        image.SetPixel(column, row, Engine::Color(0, 0, 0, 0));
    };
    // Together the two loops leave out the outermost corners of the frame: for a sprite at (10,
    // 10), the pixels (9, 8) and (8, 9) are cleared but (8, 8) is not.
    for (int column = x - 1; column <= x + width; ++column) {
        for (const int row : {y - 1, y - 2, y + height, y + height + 1}) {
            clear(column, row);
        }
    }
    for (int row = y - 1; row <= y + height; ++row) {
        for (const int column : {x - 1, x - 2, x + width, x + width + 1}) {
            clear(column, row);
        }
    }
}

void AtlasMaker::ExportManual(const std::vector<Atlas>& atlases, const std::vector<SNode>& roots,
                              const std::vector<STexture>& textures, const std::string& pngPath) {
    const int count = static_cast<int>(atlases.size());
    for (int index = 0; index < count; ++index) {
        const std::string number = count > 1 ? fmt::format("{:02}", index + 1) : "";
        const Engine::Texture2D& image = *atlases[static_cast<size_t>(index)].image;
        ExportTextureAsPNG(image, NumberedPath(pngPath, index, count));
        std::vector<AtlasWriter::Line> lines;
        ExportNode(roots[static_cast<size_t>(index)], textures, static_cast<float>(image.Width()), lines);
        ExportRectsAsSource(Settings().s_FileName + number, lines, 3);
    }
}

std::string AtlasMaker::NumberedPath(const std::string& pngPath, int index, int count) {
    // For two atlases "Menu.png" becomes "Menu01.png" and "Menu02.png"; a path without ".png" gets
    // the number at its end.
    if (count <= 1) {
        return pngPath;
    }
    const std::string number = fmt::format("{:02}", index + 1);
    const std::string extension = ".png";
    if (pngPath.size() >= extension.size() && pngPath.ends_with(extension)) {
        return pngPath.substr(0, pngPath.size() - extension.size()) + number + extension;
    }
    return pngPath + number;
}

void AtlasMaker::ExportNode(const SNode& node, const std::vector<STexture>& textures, float side,
                            std::vector<AtlasWriter::Line>& lines) {
    if (node.children) {
        ExportNode((*node.children)[0], textures, side, lines);
        ExportNode((*node.children)[1], textures, side, lines);
        return;
    }
    if (node.texture == -1) {
        return;
    }
    // The origin comes from the cell but the size from the texture, so padding is left out. Roots
    // are square, so one side scales both axes: in a 512 atlas a 64-pixel sprite at x = 128 gets x
    // 0.25 and width 0.125.
    const Engine::Texture2D& texture = *textures[static_cast<size_t>(node.texture)].texture;
    std::string name = texture.Name();
    // The changed name also reaches the registry: a texture "Menu-Play" must be looked up as
    // "Menu_Play". The default mode keeps names as they are.
    std::replace(name.begin(), name.end(), '-', '_');
    lines.push_back({name,
                     {node.rect.x / side, node.rect.y / side, static_cast<float>(texture.Width()) / side,
                      static_cast<float>(texture.Height()) / side}});
}

// Files --------------------------------------------------------------------------------------------------------------

void AtlasMaker::ExportTextureAsPNG(const Engine::Texture2D& texture, const std::string& path) {
    // Encodes an RGBA32 copy, whatever the atlas's own format, and destroys it afterwards because
    // it serves only this call.
    const Engine::Ref<Engine::Texture2D> copy = DeCompress(texture);
    ExportBytes(copy->EncodeToPNG(), path);
    Engine::Destroy(copy.Get());
}

Engine::Ref<Engine::Texture2D> AtlasMaker::DeCompress(const Engine::Texture2D& texture) {
    const Engine::Ref<Engine::Texture2D> copy =
        Engine::Texture2D::Create(texture.Width(), texture.Height(), Engine::TextureFormat::RGBA32, false);
    copy->SetPixels32(texture.GetPixels32());
    return copy;
}

void AtlasMaker::ExportBytes(std::span<const uint8_t> bytes, const std::string& path) {
    // The path may come straight from MakeAtlas's caller, without ComputePath having created its
    // folder.
    IO::CreateDirectory(path);
    if (const std::error_code error = Engine::Files::WriteAtomically(path, bytes)) {
        throw std::system_error(error, "Could not write " + path);
    }
}

// Fails as ExportBytes does; the exception passes through MakeAtlas to its caller.
void AtlasMaker::ExportText(const std::string& text, const std::string& path) {
    IO::CreateDirectory(path);
    if (const std::error_code error = Engine::Files::WriteAtomically(path, std::string_view(text))) {
        throw std::system_error(error, "Could not write " + path);
    }
}

}  // namespace ZADidaz
