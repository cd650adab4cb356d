#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/data/Value.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// One datum in a tree. The child nodes are components, so the lifecycle calls of the root reach them all.
template <typename T>
class TreeNode : public QBObject {
public:
    void Initialize() override {
        m_Parent = dynamic_cast<TreeNode*>(QBParent());
        QBObject::Initialize();
    }

    void Shutdown() override {
        QBObject::Shutdown();
        m_Data = T();
    }

    /// Adds a child with that datum, without calling its OnSetData.
    std::shared_ptr<TreeNode> PushData(T data) {
        auto child = AddQBComponent<TreeNode>();
        child->m_Data = std::move(data);
        m_IsLeaf = false;
        return child;
    }

    /// Appends the data from this node up to the root, leaving out null ones. `reverse` turns the whole list round,
    /// with what it held before.
    void GetPath(std::vector<T>& path, bool reverse = false) const {
        for (const TreeNode* node = this; node != nullptr; node = node->m_Parent.Get()) {
            if (!Value::From(node->m_Data).IsNull()) {
                path.push_back(node->m_Data);
            }
        }
        if (reverse) {
            std::reverse(path.begin(), path.end());
        }
    }

    const T& Data() const { return m_Data; }

    void SetData(T data) {
        m_Data = std::move(data);
        OnSetData();
    }

    /// Only GetPath follows this link; setting it does not move the node.
    Engine::Ref<TreeNode> Parent() const { return m_Parent; }
    void SetParent(TreeNode* parent) { m_Parent = parent; }

    /// False from the first PushData on, even when the children are gone.
    bool IsLeaf() const { return m_IsLeaf; }
    bool IsRootNode() const { return dynamic_cast<const TreeNode*>(QBParent()) == nullptr; }

protected:
    virtual void OnSetData() {}

private:
    Engine::Ref<TreeNode> m_Parent;
    T m_Data{};
    bool m_IsLeaf = true;
};

}  // namespace ZADidaz
