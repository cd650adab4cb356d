/*
 * Builds scene object templates and assets from parsed nodes. Objects are made in two passes: the
 * first creates the whole tree with its components and queues each component with the node of its
 * fields, the second reads those fields, so that a reference can point at an object written later
 * in the file. An asset is likewise created first and filled afterwards. References are resolved
 * to an asset written in place, a loaded asset or an object of the tree; for the last, the search
 * starts from the holder that ReadFields sets. Whatever is still listed as made when the reader
 * goes is destroyed with it.
 */
#include "engine/content/ContentReader.h"

#include <fmt/format.h>

#include <cctype>
#include <deque>

#include "engine/content/Assets.h"
#include "engine/core/reflection/Members.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Instantiate.h"

namespace Engine {
namespace {

// A capital first letter marks a component, as in "Light" or "Light#2". An empty key reads as the
// terminating zero and is no component. The cast is needed because isupper is undefined for
// negative values.
bool IsComponentKey(const std::string& key) {
    return std::isupper(static_cast<unsigned char>(key[0])) != 0;
}

void ReadObjectKey(GameObject& object, const std::string& key, const Node& value) {
    if (key == "active") {
        object.SetActive(value.AsBool());
    } else if (key == "tag") {
        object.SetTag(value.AsText());
    } else if (key == "layer") {
        const int layer = value.IsNumber() ? value.AsInt() : LayerByName(value.AsText());
        if (layer < 0 || layer > 31) {
            value.Fail(fmt::format("there is no layer '{}'", value.AsText()));
        }
        // Both a number and a name end up here only within 0 to 31; 32 fails above.
        object.SetLayer(layer);
    } else if (key != "name" && key != "children" && key != "model" && key != "parts") {
        value.Fail(fmt::format(
            "an object has no field '{}' (name, active, layer, tag, model, parts, children, extends, with)", key));
    }
}

void SetLayerBelow(Transform& node, int layer) {
    node.GetGameObject()->SetLayer(layer);
    for (Transform* child : node.Children()) {
        SetLayerBelow(*child, layer);
    }
}

/// Breadth first, the starting points included.
Transform* FindBelow(std::deque<Transform*> open, std::string_view path) {
    const size_t slash = path.find('/');
    for (; !open.empty(); open.pop_front()) {
        Transform* next = open.front();
        if (next->Name() == path.substr(0, slash)) {
            // For "Arm/Hand" an object named "Arm" counts only if "Hand" is found from it;
            // otherwise the search goes on to the next "Arm".
            if (Transform* end = slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1)).Get()) {
                return end;
            }
        }
        open.insert(open.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

}  // namespace

ContentReader::~ContentReader() {
    for (const Ref<Object>& object : m_Made) {
        DestroyImmediate(object);
    }
}

std::vector<Ref<GameObject>> ContentReader::BuildObjects(const std::vector<Node>& roots) {
    const EditionScope scope(m_Edition);
    // Holds pointers into `roots`, which must therefore stay unchanged until the second loop is
    // done.
    std::vector<PendingComponent> pending;
    for (const Node& root : roots) {
        m_Roots.push_back(BuildShape(root, nullptr, pending));
    }
    for (const auto& [component, fields] : pending) {
        ReadFields(*component, *fields);
    }
    return m_Roots;
}

Ref<GameObject> ContentReader::BuildShape(const Node& node, Transform* parent, std::vector<PendingComponent>& pending) {
    std::vector<std::pair<NamedType, const Node*>> components;
    const TypeInfo* transformType = nullptr;
    // The component types are gathered before the object exists, because its transform class must
    // be known when it is created.
    for (const auto& [key, value] : node.Members()) {
        if (!IsComponentKey(key)) {
            continue;
        }
        const NamedType named = FindType(std::string_view(key).substr(0, key.find('#')), value);
        if (!named.type->IsA(TypeOf<Component>()) || named.type->IsAbstract()) {
            value.Fail(fmt::format("{} cannot be added to an object", named.type->FullName()));
        }
        // Of related transform classes the most derived wins, whatever their order in the file; of
        // unrelated ones the first stays.
        if (named.type->IsA(TypeOf<Transform>()) && (transformType == nullptr || named.type->IsA(*transformType))) {
            transformType = named.type;
        }
        components.emplace_back(named, &value);
    }

    const std::string name = node["name"].IsNull() ? "GameObject" : node["name"].AsText();
    const Ref<GameObject> object = Hierarchy::CreateTemplate(name, parent, transformType);
    // Only a root is listed as made; a child hangs from its parent. The child takes over its
    // parent's layer before its own keys are read, so that a "layer" key still overrides it.
    if (parent == nullptr) {
        m_Made.push_back(object);
    } else {
        object->SetLayer(parent->GetGameObject()->Layer());
    }
    for (const auto& [key, value] : node.Members()) {
        if (!IsComponentKey(key)) {
            ReadObjectKey(*object, key, value);
        }
    }
    // Placed after the object's keys, since the model's nodes take the object's layer, and before
    // the parts, which are looked up among those nodes.
    if (const Node* model = node.Find("model")) {
        PlaceModel(*model, *object);
    }

    // Entries from here on belong to this object. The earlier ones are other objects' and must not
    // be given its transform below.
    const size_t first = pending.size();
    for (const auto& [named, fields] : components) {
        pending.push_back({Hierarchy::Attach(*object, *named.type, named.edition), fields});
    }
    // A second loop, so that a required class written further down in the file is already on the
    // object when requirements are attached.
    for (const auto& [named, fields] : components) {
        Hierarchy::AttachRequirements(*object, *named.type, named.edition);
    }
    // A requirement may have replaced the transform that the file named.
    for (size_t index = first; index < pending.size(); ++index) {
        if (!pending[index].component) {
            pending[index].component = object->GetTransform();
        }
    }

    // Parts come before children, so that a part's path cannot match an object from this node's
    // own "children" list.
    for (const auto& [path, part] : node["parts"].Members()) {
        BuildPart(part, PartOf(*object, path, part), pending);
    }
    for (const Node& child : node["children"].Items()) {
        BuildShape(child, object->GetTransform(), pending);
    }
    return object;
}

void ContentReader::PlaceModel(const Node& model, GameObject& object) {
    auto* original = dynamic_cast<GameObject*>(Resolve(model, TypeOf<GameObject>()));
    if (original == nullptr) {
        model.Fail(fmt::format("'{}' is no model", model.AsText()));
    }
    // The copy is made whole, so that the skins' bones are remapped, and then gives its nodes to the object.
    const Ref<GameObject> copy = Instantiate(original, object.GetTransform());
    // Iterates over a copy of the list, because SetParent takes each node out of the original.
    // Only the nodes below the copy's root move; what sits on that root is destroyed with it.
    for (Transform* node : std::vector<Transform*>(copy->GetTransform()->Children())) {
        node->SetParent(object.GetTransform(), false);
        SetLayerBelow(*node, object.Layer());
    }
    DestroyImmediate(copy);
}

// The search starts at the object itself, so a path equal to its own name gives the object and not
// a node below it.
GameObject& ContentReader::PartOf(GameObject& object, const std::string& path, const Node& where) {
    // Found as `~` finds an object, so that a model's own root node need not be written.
    Transform* found = FindBelow({object.GetTransform()}, path);
    if (found == nullptr) {
        where.Fail(fmt::format("'{}' has no part '{}'", object.Name(), path));
    }
    return *found->GetGameObject();
}

// Applies one entry of "parts" to a node that the model brought along. Its own keys are all read
// before its children are built, so the children inherit a layer given here. A transform class is
// refused like an abstract one.
void ContentReader::BuildPart(const Node& node, GameObject& part, std::vector<PendingComponent>& pending) {
    for (const auto& [key, value] : node.Members()) {
        if (key == "name" || key == "model" || key == "parts") {
            value.Fail(fmt::format("a part of a model has no field '{}'", key));
        }
        if (!IsComponentKey(key)) {
            ReadObjectKey(part, key, value);
            continue;
        }
        const NamedType named = FindType(std::string_view(key).substr(0, key.find('#')), value);
        if (!named.type->IsA(TypeOf<Component>()) || named.type->IsAbstract() || named.type->IsA(TypeOf<Transform>())) {
            value.Fail(fmt::format("{} cannot be added to a part of a model", named.type->FullName()));
        }
        // A class that the model already put on the part is that component, so that its fields can be changed.
        Ref<Component> component = key.find('#') == std::string::npos ? part.GetComponent(*named.type) : nullptr;
        if (!component) {
            component = Hierarchy::Attach(part, *named.type, named.edition);
            Hierarchy::AttachRequirements(part, *named.type, named.edition);
        }
        pending.push_back({component, &value});
    }
    for (const Node& child : node["children"].Items()) {
        BuildShape(child, part.GetTransform(), pending);
    }
}

ContentReader::NamedType ContentReader::FindType(std::string_view name, const Node& where) const {
    // A prefix before the first dot that names an edition overrides the reader's own. The edition
    // is returned with the type, because the component or asset must be created for the same one.
    const Edition edition = ParseEdition(name.substr(0, name.find('.'))).value_or(m_Edition);
    const TypeInfo* type = nullptr;
    try {
        type = Types::Find(name, edition);
    } catch (const DataError& ambiguous) {
        where.Fail(ambiguous.what());
    }
    if (type == nullptr) {
        where.Fail(fmt::format("there is no type '{}'", name));
    }
    return {type, edition};
}

// Only creates and names the asset; ReadAsset has to follow to fill its fields.
Ref<Object> ContentReader::CreateAsset(const Node& node, std::string name) {
    if (!node["type"].IsText()) {
        node.Fail("an asset needs a type");
    }
    const NamedType named = FindType(node["type"].AsText(), node["type"]);
    if (!named.type->IsObject() || named.type->IsAbstract() || named.type->IsA(TypeOf<Component>())) {
        node["type"].Fail(fmt::format("{} is no kind of asset", named.type->FullName()));
    }
    const EditionScope scope(named.edition);
    const Ref<Object> asset = Create(*named.type);
    // If the class has a field called "name", the key belongs to that field and the asset takes
    // the name passed in. ReadAsset makes the same distinction when it removes the key.
    const bool namesItself = node["name"].IsScalar() && !FindField(*named.type, "name");
    asset->SetName(namesItself ? node["name"].AsText() : std::move(name));
    // Listed before its fields are read, so that the destructor still finds it if reading them
    // throws.
    m_Made.push_back(asset);
    return asset;
}

void ContentReader::ReadAsset(Object& asset, const Node& node) {
    // A copy, because the keys that are no fields are removed and the caller's node must keep
    // them.
    Node fields = node;
    fields.Remove("type");
    if (!FindField(asset.GetType(), "name")) {
        fields.Remove("name");
    }
    ReadFields(asset, fields);
    // Enabled only now, when the fields have their values.
    if (auto* data = dynamic_cast<DataAsset*>(&asset)) {
        data->Enable();
    }
}

void ContentReader::ReadFields(Object& object, const Node& fields) {
    const EditionScope scope(object.GetEdition());
    // An asset written inside a component's field still finds objects from that component.
    const Ref<Object> outer = m_Holder;
    // The holder changes unless a component is the current holder and the object is not one. An
    // asset inside another asset thus becomes the holder itself, until the outer one is put back
    // below.
    if (!outer.As<Component>() || dynamic_cast<Component*>(&object) != nullptr) {
        m_Holder = &object;
    }
    Read(object.GetType(), InstanceOf(object), fields);
    m_Holder = outer;
}

Object* ContentReader::Resolve(const Node& reference, const TypeInfo& wanted) {
    if (reference.IsMap()) {
        Node typed = reference;
        // Without a type the asset gets the class that the field wants. The added node copies the
        // reference's origin, so that an error about it still points into the file.
        if (typed.Find("type") == nullptr) {
            typed.Set("type", wanted.FullName()).CopyOrigin(reference);
        }
        const Ref<Object> asset = CreateAsset(typed, typed["type"].AsText());
        ReadAsset(*asset, typed);
        return asset;
    }
    const std::string& text = reference.AsText();
    if (text.starts_with('.') || text.starts_with('~')) {
        return ResolveInTree(reference, wanted);
    }
    // A leading '#' means another asset of this same file: with the path "Props/Lamp", "#Glow"
    // loads "Props/Lamp#Glow".
    Object* asset = Assets::LoadOrThrow(text.starts_with('#') ? m_Path + text : text, wanted);
    if (asset == nullptr) {
        reference.Fail(fmt::format("there is no {} '{}'", wanted.Name(), text));
    }
    return asset;
}

// Reads a path, then optionally a colon, a class and a count. "~Arm/Hand:Light#2" splits into the
// path "~Arm/Hand", the class "Light" and the count 2, which gives the second Light on that
// object.
Object* ContentReader::ResolveInTree(const Node& reference, const TypeInfo& wanted) const {
    const std::string_view text = reference.AsText();
    if (!m_Holder.As<Component>()) {
        // Outside a component there is no tree to search, so "." can only mean the asset itself.
        if (text != ".") {
            reference.Fail("an asset cannot refer to a scene object");
        }
        return m_Holder;
    }
    const size_t colon = text.rfind(':');
    const std::string_view path = text.substr(0, colon);
    const Transform* found = path.starts_with('~') ? FindNearest(path.substr(1)) : FindRelative(path);
    if (found == nullptr) {
        reference.Fail(fmt::format("there is no object '{}'", path));
    }
    // Without a class, a field that wants a GameObject or one of its bases gets the object;
    // otherwise the wanted class is looked for among the components.
    if (colon == std::string_view::npos && TypeOf<GameObject>().IsA(wanted)) {
        return found->GetGameObject();
    }

    const std::string_view which = colon != std::string_view::npos ? text.substr(colon + 1) : "";
    const size_t hash = which.find('#');
    const TypeInfo& type = which.empty() ? wanted : *FindType(which.substr(0, hash), reference).type;
    int remaining = hash != std::string_view::npos ? Node(which.substr(hash + 1)).AsInt() : 1;
    for (Component* component : found->GetGameObject()->Components()) {
        if (component->GetType().IsA(type) && --remaining == 0) {
            return component;
        }
    }
    // ":GameObject" matches no component and so names the object itself.
    if (type != TypeOf<GameObject>()) {
        reference.Fail(fmt::format("'{}' has no {}", found->Name(), type.Name()));
    }
    return found->GetGameObject();
}

// Needs a component as holder, which ResolveInTree has checked.
Transform* ContentReader::FindRelative(std::string_view path) const {
    return m_Holder.As<Component>()->GetTransform()->Find(path);
}

Transform* ContentReader::FindNearest(std::string_view path) const {
    // Searches the holder's own subtree first, then that of each ancestor in turn, so the nearest
    // match wins: with a "Bulb" under each of two lamps, "~Bulb" from within one lamp finds its
    // own.
    for (Transform* from = m_Holder.As<Component>()->GetTransform(); from != nullptr; from = from->ParentOrNull()) {
        if (Transform* found = FindBelow({from}, path)) {
            return found;
        }
    }
    // The roots share one queue, so a root with the name is found before a deeper object of an
    // earlier root. The list is complete by the time BuildObjects reads fields.
    std::deque<Transform*> roots;
    for (const Ref<GameObject>& root : m_Roots) {
        roots.push_back(root->GetTransform());
    }
    return FindBelow(std::move(roots), path);
}

}  // namespace Engine
