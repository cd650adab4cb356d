/*
 * Moves a mesh's UVs into the rectangle that one sprite takes up in an atlas sheet. Initialize()
 * works out the sheet and sprite names, takes the mesh and finds the sheet's AtlasDescriptor.
 * ModifyUVs() gets the sprite's rectangle from that descriptor, and ApplyUVs() rewrites the mesh.
 * The component remembers what it applied last, so that a rewrite can undo it first. Descriptors,
 * texture property names and the record of modified meshes are shared by all components. Enabling
 * applies the sprite again, and disabling returns to the unit square.
 */
#include "framework/uv/ModifyUV.h"

#include <algorithm>
#include <cmath>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/atlas/AtlasDescriptor.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

const Engine::Registered<ModifyUV> c_ModifyUVType;

struct ModifyUVStatics {
    // The order matters: ComputeSheetName() stops at the first of these that the material has.
    std::vector<std::string> texturePropertyNames{"_ALBEDO",  "ALBEDO",  "_Albedo", "Albedo",
                                                  "_MainTex", "MainTex", "_MSAE",   "MSAE"};
    // A name that did not resolve is kept with no descriptor, so that it is looked up once.
    std::map<std::string, std::shared_ptr<AtlasDescriptor>, std::less<>> atlasTable;
    // The handle tells a live mesh from a new one that took the address of a destroyed one.
    struct Modified {
        Engine::Ref<Engine::Mesh> mesh;
        ModifyUV::UVData data;
    };
    // What each mesh carries now, keyed by its address. Components that share a mesh see each
    // other's changes here, so the same rectangle is not applied twice.
    std::map<const Engine::Mesh*, Modified> meshesModified;
};

ModifyUVStatics& UVTables() {
    return Engine::ProcessState<ModifyUVStatics>();
}

bool IsPlaying() {
    return Engine::Device::Profile().IsPlaying;
}

bool Near(Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 offset = a - b;
    // The limit is a squared distance, so points up to 0.00001 apart count as equal, about a
    // hundredth of a texel on a sheet 1024 texels wide.
    return glm::dot(offset, offset) <= 1e-10f;
}

}  // namespace

void ModifyUV::Describe(Engine::TypeBuilder<ModifyUV>& type) {
    type.Field("m_OverridenName", &ModifyUV::m_OverridenName);
    type.Field("m_CleanNameFrom", &ModifyUV::m_CleanNameFrom);
    type.Field("m_OverridenSheetName", &ModifyUV::m_OverridenSheetName);
    type.Field("m_CleanSheetNameFrom", &ModifyUV::m_CleanSheetNameFrom);
    type.Field("m_ReverseX", &ModifyUV::m_ReverseX);
    type.Field("m_ReverseY", &ModifyUV::m_ReverseY);
    type.Field("m_SecondUVsChanel", &ModifyUV::m_SecondUVsChanel);
    type.Field("m_OverScale", &ModifyUV::m_OverScale);
    type.Field("m_ModifyUVAtStart", &ModifyUV::m_ModifyUVAtStart);
    type.Field("m_Colors", &ModifyUV::m_Colors);
}

// Shared tables ------------------------------------------------------------------------------------------------------

void ModifyUV::PushClassToAtlasTable(std::shared_ptr<AtlasDescriptor> descriptor, bool logDuplicates) {
    if (!descriptor) {
        QBLog::LBS("Error", "ModifyUV.PushClassToAtlasTable() failed - Undefined type t");
        return;
    }
    const std::string key = descriptor->ShortName();
    // The first entry for a name wins, even an empty one left by a failed lookup. A descriptor
    // must therefore be pushed before its sheet is first asked for.
    if (UVTables().atlasTable.contains(key)) {
        if (logDuplicates) {
            QBLog::LBS("Error", "ModifyUV.PushClassToAtlasTable() failed - AtlasTable already contains '" + key + "'");
        }
        return;
    }
    UVTables().atlasTable.emplace(key, std::move(descriptor));
}

void ModifyUV::AddTexturePropertyName(const std::string& name) {
    std::vector<std::string>& names = UVTables().texturePropertyNames;
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(name);
    }
}

const std::vector<std::string>& ModifyUV::TexturePropertyNames() {
    return UVTables().texturePropertyNames;
}

std::shared_ptr<AtlasDescriptor> ModifyUV::GetClassFromName(const std::string& sheetName) {
    const std::string name = CleanObjectName(sheetName);
    auto& table = UVTables().atlasTable;
    // May return null for a name that failed before; the error was logged at that first lookup.
    if (const auto found = table.find(name); found != table.end()) {
        return found->second;
    }
    std::shared_ptr<AtlasDescriptor> descriptor = AtlasDescriptor::Find(name);
    if (!descriptor) {
        QBLog::LBS("Error", "Unable to transform '" + name + "' to a type");
    }
    table.emplace(name, descriptor);
    return descriptor;
}

// Names --------------------------------------------------------------------------------------------------------------

std::string ModifyUV::CleanFrom(const std::string& text, const std::string& cleaner) const {
    // Handled first because an empty cleaner would be found at position 0 and cut the whole text
    // away.
    if (cleaner.empty()) {
        return text;
    }
    const size_t at = text.find(cleaner);
    if (at == std::string::npos) {
        QBLog::LBS("Error", "ModifyUV.CleanFrom() failed - '" + text + "' does not contain '" + cleaner + "'");
        return text;
    }
    // Keeps what stands before the first match: "Tree_03_b" cleaned from "_" gives "Tree".
    return text.substr(0, at);
}

std::string ModifyUV::ComputeSpriteName() const {
    const std::string name = m_OverridenName.empty() ? GetGameObject()->Name() : m_OverridenName;
    return CleanFrom(CleanObjectName(name), m_CleanNameFrom);
}

std::string ModifyUV::ComputeSheetName() const {
    // An overriding name needs neither renderer nor material, so it also works on objects that
    // have none.
    if (!m_OverridenSheetName.empty()) {
        return CleanFrom(m_OverridenSheetName, m_CleanSheetNameFrom);
    }
    const std::string& objectName = GetGameObject()->Name();
    const Engine::Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>();
    if (!renderer) {
        QBLog::LBS("Error", "ModyfyUV.ComputeSheetName() failed - Renderer not found - " + objectName);
        return {};
    }
    Engine::Ref<Engine::Material> material = renderer->SharedMaterial();
    if (!material) {
        material = renderer->Material();
    }
    if (!material) {
        QBLog::LBS("Error", "ModyfyUV.ComputeSheetName() failed - Material not found - " + objectName);
        return {};
    }
    // Only the first property that the material has is considered. If its texture is missing, the
    // search ends there with an error and does not try the later names.
    for (const std::string& property : UVTables().texturePropertyNames) {
        if (!material->HasProperty(property)) {
            continue;
        }
        if (const Engine::Ref<Engine::Texture> texture = material->GetTexture(property)) {
            return CleanFrom(texture->Name(), m_CleanSheetNameFrom);
        }
        break;
    }
    std::string supported;
    for (const std::string& property : UVTables().texturePropertyNames) {
        supported += property + " - ";
    }
    QBLog::LBS("Error", "ModyfyUV.ComputeSheetName() supported TexturePropertyName: " + supported + objectName);
    QBLog::LBS("Error",
               "Use ModyfyUV.AddTexturePropertyName() to consider new properties (this is needed to find out which the "
               "name of the Atlas descriptor class) - " +
                   objectName);
    return {};
}

// Meshes -------------------------------------------------------------------------------------------------------------

Engine::Ref<Engine::Mesh> ModifyUV::ExtractMeshFromRenderer() const {
    Engine::GameObject& object = *GetGameObject();
    if (const auto skinned = object.GetComponent<Engine::SkinnedMeshRenderer>()) {
        return skinned->SharedMesh();
    }
    if (const auto filter = object.GetComponent<Engine::MeshFilter>()) {
        // In play the filter's Mesh() is used, otherwise its SharedMesh(). SetMeshOnRenderer()
        // makes the same choice, and the two must stay in step so that a mesh is put back where it
        // was taken from.
        return IsPlaying() ? filter->Mesh() : filter->SharedMesh();
    }
    if (const auto renderer = object.GetComponent<Engine::Renderer>()) {
        QBLog::LBS("Error", "ModyfyUV.ExtractMesh - Unhandled renderer type: " + renderer->GetType().Name());
    }
    return {};
}

void ModifyUV::SetMeshOnRenderer(Engine::Mesh* mesh) const {
    Engine::GameObject& object = *GetGameObject();
    if (const auto skinned = object.GetComponent<Engine::SkinnedMeshRenderer>()) {
        skinned->SetSharedMesh(mesh);
        return;
    }
    if (const auto filter = object.GetComponent<Engine::MeshFilter>()) {
        if (IsPlaying()) {
            filter->SetMesh(mesh);
        } else {
            filter->SetSharedMesh(mesh);
        }
        return;
    }
    if (const auto renderer = object.GetComponent<Engine::Renderer>()) {
        QBLog::LBS("Error", "ModyfyUV.ExtractMesh - Unhandled renderer type: " + renderer->GetType().Name());
    }
}

// Applying -----------------------------------------------------------------------------------------------------------

bool ModifyUV::Initialize() {
    // Makes repeated calls harmless: Start(), EnsureUVs() and ForceInitialize() can all arrive
    // here.
    if (m_Init) {
        return true;
    }
    m_SheetName = ComputeSheetName();
    m_SpriteName = ComputeSpriteName();
    const std::string& objectName = GetGameObject()->Name();
    const Engine::Ref<Engine::Renderer> renderer = GetGameObject()->GetComponent<Engine::Renderer>();
    // A missing renderer is logged but does not end the method: the atlas is still looked up.
    // Without a mesh, ApplyUVs() later answers false.
    if (EngineExtensions::IsValid(renderer, "ModifyUV.renderer")) {
        const Engine::Ref<Engine::Mesh> mesh = ExtractMeshFromRenderer();
        if (!mesh) {
            QBLog::LBSError("Error", "ModifyUV.Mesh is invalid");
            return false;
        }
        if (IsPlaying()) {
            m_Mesh = mesh;
        } else {
            // Outside play the shared mesh is an asset: work on a copy and keep the original to put back.
            m_OriginalMesh = mesh;
            m_Mesh = Engine::Mesh::Create(*mesh);
            SetMeshOnRenderer(m_Mesh.Get());
        }
    } else {
        QBLog::LBSError("Error", "Initialize: " + objectName + " - Renderer is null");
    }
    // An empty sheet name is not looked up, which keeps it out of the shared table.
    if (!m_SheetName.empty()) {
        m_AtlasType = GetClassFromName(m_SheetName);
    }
    if (!m_AtlasType) {
        QBLog::LBS("Error", "Missing script type ('" + m_SheetName +
                                "'), please add it using the PushClassToAtlasTable function - " + objectName);
        return false;
    }
    // With m_ModifyUVAtStart off, finding the atlas is enough and the UVs stay untouched.
    // Otherwise m_Init is set only when ModifyUVs() has changed the mesh, and after a false answer
    // the next call goes through all the steps again.
    if (!m_ModifyUVAtStart || ModifyUVs()) {
        m_Init = true;
        return true;
    }
    return false;
}

bool ModifyUV::ModifyUVs() {
    if (!m_AtlasType) {
        return false;
    }
    const std::string& objectName = GetGameObject()->Name();
    // Asked before the sprite itself, so that an unknown name and a known name without data are
    // logged as different errors.
    if (!m_AtlasType->HasMember(m_SpriteName)) {
        QBLog::LBS("Error", "ModifyUV.ModifyUVs() - FieldInfo is null on '" + objectName + "' - m_SpriteName: '" +
                                m_SpriteName + "' - m_AtlasType: " + m_AtlasType->FullName() + "'");
        return false;
    }
    const std::shared_ptr<SpriteData> sprite = m_AtlasType->Sprite(m_SpriteName);
    if (!sprite) {
        QBLog::LBS("Error", "ModifyUV.ModifyUVs() - SpriteData is null on '" + objectName + "' - m_SpriteName: '" +
                                m_SpriteName + "' - m_AtlasType: " + m_AtlasType->FullName() + "'");
        return false;
    }
    Engine::Vector2 position = sprite->UVPos();
    Engine::Vector2 size = sprite->UVSize();
    // Shrinks the rectangle by this share on each side. With a size of 0.25 and an m_OverScale of
    // 0.1, the position moves by 0.025 and the size becomes 0.2. The upper limit of 0.5 leaves a
    // single point, and more would turn the size negative. The clamped value is stored back in the
    // field.
    if (m_OverScale > 0) {
        m_OverScale = std::clamp(m_OverScale, 0.0f, 0.5f);
        position += size * m_OverScale;
        size *= 1 - 2 * m_OverScale;
    }
    return ApplyUVs(position, size, false, m_ReverseX, m_ReverseY);
}

// Maps the mesh's UVs from the rectangle applied last to a new one and answers whether anything
// was written. `fromReversal` is true only for the call from RevertUVs(); it keeps the two methods
// from calling each other without end.
bool ModifyUV::ApplyUVs(Engine::Vector2 position, Engine::Vector2 size, bool fromReversal, bool reverseX,
                        bool reverseY) {
    if (!m_Mesh) {
        return false;
    }
    auto& table = UVTables().meshesModified;
    const UVData wanted{position, size, reverseX, reverseY};
    // An entry whose handle is dead belongs to a destroyed mesh that had the same address, and its
    // data says nothing about the present one.
    if (const auto found = table.find(m_Mesh.Get()); found != table.end() && !found->second.mesh) {
        table.erase(found);
    }
    if (const auto found = table.find(m_Mesh.Get()); found != table.end()) {
        const UVData& stored = found->second.data;
        if (Near(stored.UVPos, position) && Near(stored.UVSize, size) && stored.ReversedX == reverseX &&
            stored.ReversedY == reverseY) {
            return false;
        }
        // A mesh that carries something else goes back to the unit square first. That inner call
        // also resets m_UVPos, m_UVSize and the mirror flags, so the loop below then has nothing
        // left to undo.
        if (!fromReversal) {
            RevertUVs();
        }
    }
    // Written after the revert, which stores an entry of its own for the mesh.
    table[m_Mesh.Get()] = {m_Mesh, wanted};

    const int channel = m_SecondUVsChanel ? 1 : 0;
    std::vector<Engine::Vector2> uvs = m_Mesh->UV(channel);
    for (Engine::Vector2& uv : uvs) {
        // First back to the unit square, then into the new rectangle. Take x = 0.5625 with an old
        // position of 0.5 and size of 0.25: it becomes 0.0625, then 0.25. Mirrored it is 0.75, and
        // a new position of 0 with size 0.5 makes it 0.375.
        uv -= m_UVPos;
        // A size of 0 comes from an m_OverScale of 0.5; the check avoids dividing by it.
        if (m_UVSize.x > 0) {
            uv.x /= m_UVSize.x;
        }
        if (m_UVSize.y > 0) {
            uv.y /= m_UVSize.y;
        }
        // Mirroring is its own inverse, so the same step that applied the old mirroring takes it
        // off again.
        if (m_ReversedX) {
            uv.x = 1 - uv.x;
        }
        if (m_ReversedY) {
            uv.y = 1 - uv.y;
        }
        if (reverseX) {
            uv.x = 1 - uv.x;
        }
        if (reverseY) {
            uv.y = 1 - uv.y;
        }
        uv = position + size * uv;
    }
    // These four must describe exactly the UVs written to the mesh, because the next call undoes
    // them by these values.
    m_UVPos = position;
    m_UVSize = size;
    m_ReversedX = reverseX;
    m_ReversedY = reverseY;
    m_Mesh->SetUV(channel, std::move(uvs));
    return true;
}

// Takes the UVs back to the unit square. Before a successful Initialize() it does nothing and
// answers false.
bool ModifyUV::RevertUVs() {
    if (!m_Init) {
        return false;
    }
    const bool changed = ApplyUVs({0, 0}, {1, 1}, true, false, false);
    // Outside play the working copy is given up and the renderer gets its original mesh back. This
    // comes after ApplyUVs(), which works on whatever m_Mesh points to.
    if (!IsPlaying() && m_OriginalMesh) {
        SetMeshOnRenderer(m_OriginalMesh.Get());
        m_Mesh = m_OriginalMesh;
        m_OriginalMesh = nullptr;
    }
    return changed;
}

void ModifyUV::EnsureUVs() {
    // A component that cannot initialize switches itself off, and a disabled one is not tried, so
    // a failure is not repeated on each call.
    if (!m_Init && Enabled() && !Initialize()) {
        SetEnabled(false);
    }
}

void ModifyUV::ForceInitialize() {
    if (m_Init) {
        return;
    }
    Engine::GameObject& object = *GetGameObject();
    // The object is active while Initialize() runs and then returns to its earlier state. If
    // activating it has already led to a successful Initialize(), the direct call returns at once.
    const bool wasActive = object.ActiveSelf();
    if (!wasActive) {
        object.SetActive(true);
    }
    Initialize();
    object.SetActive(wasActive);
}

// Answers false for all names until a descriptor has been found.
bool ModifyUV::ContainsTexture(std::string_view spriteName) const {
    return m_AtlasType && m_AtlasType->HasMember(spriteName);
}

void ModifyUV::SetSpriteName(const std::string& spriteName, bool applyNow) {
    m_OverridenName = spriteName;
    // Sends the new name through the same cleaning as the object's own name, so m_CleanNameFrom
    // cuts it too.
    m_SpriteName = ComputeSpriteName();
    if (applyNow) {
        ModifyUVs();
    }
}

void ModifyUV::SetSheetName(const std::string& sheetName, bool applyNow) {
    m_OverridenSheetName = sheetName;
    m_SpriteName = ComputeSpriteName();
    m_SheetName = ComputeSheetName();
    // An unknown sheet leaves no descriptor here, and ModifyUVs() then returns without touching
    // the mesh.
    m_AtlasType = GetClassFromName(m_SheetName);
    if (applyNow) {
        ModifyUVs();
    }
}

void ModifyUV::SetName(const std::string& spriteName, bool mirrorX, bool mirrorY, bool applyNow) {
    // The mirror flags are set first because SetSpriteName() may apply them straight away.
    m_ReverseX = mirrorX;
    m_ReverseY = mirrorY;
    SetSpriteName(spriteName, applyNow);
}

void ModifyUV::SetName(const std::string& sheetName, const std::string& spriteName, bool mirrorX, bool mirrorY,
                       bool applyNow) {
    m_OverridenSheetName = sheetName;
    m_SheetName = ComputeSheetName();
    SetName(spriteName, mirrorX, mirrorY, applyNow);
}

// Colours ------------------------------------------------------------------------------------------------------------

void ModifyUV::CreateColorBuffer() {
    // One colour for each UV of the channel in use. A buffer of the right length is kept with its
    // colours; any other is replaced by white, and without a mesh it is emptied.
    const size_t count = m_Mesh ? m_Mesh->UV(m_SecondUVsChanel ? 1 : 0).size() : 0;
    if (m_Mesh && m_Colors.size() == count) {
        return;
    }
    m_Colors.assign(count, Engine::Color(1, 1, 1, 1));
}

// SetCornerColor() changes only the buffer, so this call must follow it for the mesh to show the
// change.
void ModifyUV::ApplyColors() {
    if (m_Mesh) {
        m_Mesh->SetColors(m_Colors);
    }
}

Engine::Color ModifyUV::CornerColor(ECorner corner) const {
    // The corner's enum value is used directly as the index into the colour buffer; a corner
    // beyond its end reads as white.
    const auto index = static_cast<size_t>(corner);
    return index < m_Colors.size() ? m_Colors[index] : Engine::Color(1, 1, 1, 1);
}

void ModifyUV::SetCornerColor(ECorner corner, const Engine::Color& color) {
    const auto index = static_cast<size_t>(corner);
    // Ignored while the buffer is too short, so CreateColorBuffer() has to come first.
    if (index >= m_Colors.size()) {
        return;
    }
    // Rounds to the steps of an 8-bit channel: 0.5 becomes 128 / 255 = 0.50196, and values outside
    // 0 to 1 are clamped.
    const auto quantise = [](float channel) { return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    m_Colors[index] = {quantise(color.r), quantise(color.g), quantise(color.b), quantise(color.a)};
}

// Lifecycle ----------------------------------------------------------------------------------------------------------

void ModifyUV::Start() {
    Initialize();
}

void ModifyUV::OnEnable() {
    // Before initialization there is no sprite to apply; Start() takes care of the first time.
    if (m_Init) {
        ModifyUVs();
    }
}

void ModifyUV::OnDisable() {
    if (m_Init) {
        // With `fromReversal` false, a mesh recorded with another rectangle goes through
        // RevertUVs(), which outside play also puts the original mesh back.
        ApplyUVs({0, 0}, {1, 1}, false, false, false);
    }
}

void ModifyUV::OnDestroy() {
    QBBehaviour::OnDestroy();
    // The name decides ownership: only a mesh with "Instance" in its name is destroyed here, and
    // others are just let go.
    if (m_Mesh && m_Mesh->Name().find("Instance") != std::string::npos) {
        // Removed while the handle still gives the address that serves as the key.
        UVTables().meshesModified.erase(m_Mesh.Get());
        Engine::Destroy(m_Mesh.Get());
    }
    if (m_OriginalMesh && m_OriginalMesh->Name().find("Instance") != std::string::npos) {
        Engine::Destroy(m_OriginalMesh.Get());
    }
    m_Mesh = nullptr;
    m_OriginalMesh = nullptr;
}

}  // namespace ZADidaz
