#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/reflection/Serializer.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Makes the objects of one expanded content file and resolves the references in their fields. What it made is
/// destroyed again unless `Keep` is called, so a faulty file leaves nothing behind.
class ContentReader : public ReadContext {
public:
    ContentReader(std::string path, Edition edition) : m_Path(std::move(path)), m_Edition(edition) {}
    ~ContentReader() override;

    /// The objects are asleep and in no scene.
    std::vector<Ref<GameObject>> BuildObjects(const std::vector<Node>& roots);

    /// Two steps, so that an asset can be found by those that it refers to.
    Ref<Object> CreateAsset(const Node& node, std::string name);
    void ReadAsset(Object& asset, const Node& node);

    /// The loading went well: what it made stays, and is given to the caller (the first result first).
    std::vector<Ref<Object>> Keep() { return std::exchange(m_Made, {}); }

    bool IsContent() const override { return true; }
    Object* Resolve(const Node& reference, const TypeInfo& wanted) override;

private:
    struct PendingComponent {
        Ref<Component> component;
        const Node* fields;
    };

    struct NamedType {
        const TypeInfo* type;
        Edition edition;
    };

    Ref<GameObject> BuildShape(const Node& node, Transform* parent, std::vector<PendingComponent>& pending);
    /// The nodes of a model become children of the object, before those that the file lists.
    void PlaceModel(const Node& model, GameObject& object);
    static GameObject& PartOf(GameObject& object, const std::string& path, const Node& where);
    void BuildPart(const Node& node, GameObject& part, std::vector<PendingComponent>& pending);
    NamedType FindType(std::string_view name, const Node& where) const;
    void ReadFields(Object& object, const Node& fields);

    Object* ResolveInTree(const Node& reference, const TypeInfo& wanted) const;
    Transform* FindRelative(std::string_view path) const;
    Transform* FindNearest(std::string_view path) const;

    std::string m_Path;
    Edition m_Edition;
    Ref<Object> m_Holder;  // whose fields are being read
    std::vector<Ref<GameObject>> m_Roots;
    std::vector<Ref<Object>> m_Made;
};

}  // namespace Engine
