/*
 * Packs content files into one compressed archive, and unpacks such an archive at run time into a
 * folder that the engine searches as a content root. Pack writes length-prefixed fields and
 * ReadEntries takes them back in the same order, so the two must change together. The open bundles
 * of a process share that folder, which is why Open refuses a file that already exists there. Once
 * the files are on disk, loading goes through the engine's ordinary asset look-up, and the
 * bundle's own list of paths decides what it serves and which files it removes when it closes.
 */
#include "framework/bundles/AssetBundle.h"

#include <algorithm>
#include <optional>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/compression/Compression.h"
#include "engine/core/crypto/Guid.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Strings.h"
#include "engine/scene/Component.h"

namespace ZADidaz {
namespace {

constexpr std::string_view c_BundleSignature = "QBBundle1";
constexpr std::string_view c_BundleSources = "assets/bundlesources/";
constexpr size_t c_LengthSize = 4;

/// The content root that this process unpacks its open bundles into.
struct BundleMount {
    // Members are initialised before this body runs, so the root is registered with its final path
    // although Folder is declared further down.
    BundleMount() { Engine::ContentFiles::AddRoot(Folder); }
    BundleMount(const BundleMount&) = delete;
    BundleMount& operator=(const BundleMount&) = delete;

    ~BundleMount() {
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    const std::filesystem::path Folder = Engine::DataFolders::Cache() / "Bundles" / Engine::Guid::New().ToString();
};

// Writes the length in four bytes, lowest first, and then the text: a field of 300 bytes starts
// with 44, 1, 0, 0. Longer lengths than four bytes can hold do not survive the trip.
void AppendField(Engine::Bytes& bytes, std::string_view field) {
    for (size_t i = 0; i < c_LengthSize; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(field.size() >> (8 * i)));
    }
    bytes.insert(bytes.end(), field.begin(), field.end());
}

// Moves the view past the field on success and leaves it untouched on failure.
std::optional<std::string> TakeField(Engine::ByteView& bytes) {
    if (bytes.size() < c_LengthSize) {
        return std::nullopt;
    }
    size_t length = 0;
    for (size_t i = 0; i < c_LengthSize; ++i) {
        length |= size_t{bytes[i]} << (8 * i);
    }
    // The size was checked above, so this subtraction cannot wrap. With 10 bytes left a length of
    // 7 is refused, because only 6 follow the prefix.
    if (length > bytes.size() - c_LengthSize) {
        return std::nullopt;
    }
    const Engine::ByteView field = bytes.subspan(c_LengthSize, length);
    bytes = bytes.subspan(c_LengthSize + length);
    return std::string(field.begin(), field.end());
}

// A path must already be in its normal form, which keeps it inside the folder:
// "assets/bundlesources/../x.png" normalises to "assets/x.png", differs, and is refused.
bool IsEntryPath(const std::string& path) {
    return path.starts_with(c_BundleSources) && path.find('\0') == std::string::npos &&
           std::filesystem::path(path).lexically_normal().string() == path;
}

std::optional<AssetBundle::Entries> ReadEntries(Engine::ByteView archive) {
    const auto unpacked = Engine::Compression::Decompress(Engine::Compression::Format::Zlib, archive);
    if (!unpacked) {
        return std::nullopt;
    }
    Engine::ByteView rest = *unpacked;
    // An empty optional is unequal to the signature, so data too short for a field ends here too.
    if (TakeField(rest) != c_BundleSignature) {
        return std::nullopt;
    }
    AssetBundle::Entries entries;
    while (!rest.empty()) {
        const std::optional<std::string> path = TakeField(rest);
        std::optional<std::string> contents = TakeField(rest);
        if (!path || !contents || !IsEntryPath(*path)) {
            return std::nullopt;
        }
        entries[*path] = std::move(*contents);
    }
    return entries;
}

}  // namespace

size_t FindExtension(std::string_view uri) {
    const size_t mark = uri.find_last_of("./\\");
    return mark != std::string_view::npos && uri[mark] == '.' ? mark : uri.size();
}

Engine::Bytes AssetBundle::Pack(const Entries& entries) {
    Engine::Bytes bytes;
    AppendField(bytes, c_BundleSignature);
    for (const auto& [path, contents] : entries) {
        AppendField(bytes, Engine::Strings::ToLower(path));
        AppendField(bytes, contents);
    }
    return Engine::Compression::Compress(Engine::Compression::Format::Zlib, bytes);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(Engine::ByteView archive) {
    const std::optional<Entries> entries = ReadEntries(archive);
    if (!entries) {
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->m_Folder = Engine::ProcessState<BundleMount>().Folder;
    for (const auto& [path, contents] : *entries) {
        const std::filesystem::path file = bundle->m_Folder / path;
        std::error_code ignored;
        // A true result from the write counts as a failure. The path is noted only after its file
        // is written, so the half-opened bundle dropped here removes its own files and leaves the
        // other bundle's alone.
        if (std::filesystem::exists(file, ignored) || Engine::Files::WriteAtomically(file, contents)) {
            return nullptr;
        }
        bundle->m_Paths.push_back(path);
    }
    return bundle;
}

AssetBundle::~AssetBundle() {
    RemoveFiles();
}

Engine::Ref<Engine::Object> AssetBundle::LoadAsset(const std::string& entryPath, const Engine::TypeInfo& type) {
    if (std::ranges::find(m_Paths, entryPath) == m_Paths.end()) {
        return nullptr;
    }
    const auto asset = Engine::Assets::Load(entryPath.substr(0, FindExtension(entryPath)), type);
    const auto component = asset.As<Engine::Component>();
    // A component is recorded by its game object, so that unloading destroys the whole object.
    // Each object is kept once, however often it is loaded.
    Engine::Object* whole = component ? component->GetGameObject() : asset.Get();
    if (whole && std::ranges::find(m_Loaded, whole, &Engine::Ref<Engine::Object>::Get) == m_Loaded.end()) {
        m_Loaded.emplace_back(whole);
    }
    return asset;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects) {
        for (const Engine::Ref<Engine::Object>& asset : m_Loaded) {
            Engine::DestroyImmediate(asset);
        }
    }
    m_Loaded.clear();
    RemoveFiles();
}

void AssetBundle::RemoveFiles() {
    for (const std::string& path : m_Paths) {
        std::error_code ignored;
        std::filesystem::remove(m_Folder / path, ignored);
    }
    // With no paths left, later look-ups give null and the destructor finds nothing more to
    // remove.
    m_Paths.clear();
}

}  // namespace ZADidaz
