#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Owner.h"
#include "engine/core/object/Ref.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz {

class QBBehaviour;

/// Makes a plain framework object and shows it to the ObjectCounter, which a constructor cannot do.
template <class T, class... Arguments>
std::shared_ptr<T> MakeQBObject(Arguments&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    object->CountInstance();
    return object;
}

/// Base of the framework's objects outside the scene. It owns an ordered list of children, its components, and passes
/// its lifecycle calls on to them. The list is read live: a child added during a pass is reached in that pass, and one
/// that is removed makes the pass skip its next sibling. Destruction never runs Shutdown. Main thread only.
class QBObject : public Engine::Owner, public std::enable_shared_from_this<QBObject> {
public:
    QBObject() = default;
    /// A copy has no parent and no children, and an assignment leaves both alone.
    QBObject(const QBObject& other);
    QBObject& operator=(const QBObject&) { return *this; }
    ~QBObject() override;

    virtual void Initialize() {}
    /// Shuts the children down and drops them, last to first, then forgets the parent.
    virtual void Shutdown();
    virtual void Reset();
    virtual void Recycle();
    /// These three reach the active children only.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGUI();
    virtual void OnDrawGizmos();
    /// A named message from any caller.
    virtual void ReceiveData(const ReferenceKey& /*reference*/, const ArrayList& /*args*/) {}

    QBObject* QBParent() const { return m_QBParent.Get(); }
    void SetQBParent(QBObject* parent) { m_QBParent = parent; }
    /// The scene's behaviour at the root of the tree, if there is one.
    Engine::Ref<QBBehaviour> QBBehaviourRoot() const { return m_QBBehaviourRoot; }
    Engine::Edition GetEdition() const { return m_Edition; }

    bool QBActive() const { return m_Active; }
    /// A change is told to this object and to all below it, whose own flags stay.
    void SetQBActive(bool active);
    bool QBActiveInHierarchy() const;

    /// Makes, attaches and initialises a child. It takes this object's edition unless another is given.
    template <std::derived_from<QBObject> T>
    std::shared_ptr<T> AddQBComponent(bool active = true, std::optional<Engine::Edition> edition = {}) {
        std::shared_ptr<T> component;
        {
            const Engine::EditionScope scope(edition.value_or(m_Edition));
            component = MakeQBObject<T>();
        }
        AttachNew(component, active);
        return component;
    }

    /// Only attaches: the child is not initialised.
    template <class T>
    std::shared_ptr<T> AddExistingQBComponent(std::shared_ptr<T> cmp) {
        Attach(cmp);
        return cmp;
    }

    /// Detaches the child and shuts it down. Null is ignored.
    void RemoveQBComponent(QBObject* cpnt) { Detach(cpnt); }

    /// The same, and empties the caller's variable.
    template <class T>
    void RemoveQBComponent(std::shared_ptr<T>& cpnt) {
        if (Detach(cpnt.get())) {
            cpnt = nullptr;
        }
    }

    template <class T>
    void RemoveQBComponents() {
        RemoveMatching([](const QBObject& child) { return dynamic_cast<const T*>(&child) != nullptr; });
    }

    /// Unlike Shutdown, goes from the first child to the last.
    void ClearQBComponents();

    template <class T>
    std::shared_ptr<T> GetQBComponent() const {
        for (const auto& child : m_Components) {
            if (auto match = std::dynamic_pointer_cast<T>(child)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetQBComponents() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& child : m_Components) {
            if (auto match = std::dynamic_pointer_cast<T>(child)) {
                matches.push_back(std::move(match));
            }
        }
        return matches;
    }

    template <class T>
    Engine::Ref<T> FindQBParent(bool logError = true, bool considerSelf = false) {
        for (QBObject* object = considerSelf ? this : QBParent(); object; object = object->QBParent()) {
            if (T* match = dynamic_cast<T*>(object)) {
                return match;
            }
        }
        if (logError) {
            LogMissingParent(typeid(T));
        }
        return nullptr;
    }

    template <std::derived_from<QBObject> T>
    Engine::Ref<QBObject> FindQBObjectParent(bool logError = true) {
        const Engine::Ref<QBObject> parent = FindQBParent<T>(false);
        if (!parent && logError) {
            LogInvalidParent(typeid(T));
        }
        return parent;
    }

    QBObject* FindTopQBParent();

    template <class T>
    std::shared_ptr<T> FindQBBrother() const {
        return m_QBParent ? m_QBParent->GetQBComponent<T>() : nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> FindQBBrothers() const {
        return m_QBParent ? m_QBParent->GetQBComponents<T>() : std::vector<std::shared_ptr<T>>();
    }

    /// Reads one value of a message. A missing one, or one of another type, is logged and gives T's default and false.
    template <class T>
    static bool GetArgument(int idx, const ArrayList& args, T& arg) {
        const bool inRange = idx >= 0 && idx < std::ssize(args);
        const std::optional<T> found = inRange ? args[idx].TryAs<T>() : std::optional<T>();
        if (!found) {
            LogMissingArgument(idx);
        }
        arg = found.value_or(T());
        return found.has_value();
    }

    std::string GetTypeName() const;
    std::string GetFullTypeName() const;
    void LogQBComps(bool startFromTopParent = true, bool logInactiveChildren = true, std::string_view logCat = "Info");

    /// Hold the result across a call that may drop this object's last owner. Empty for an object that is not shared.
    std::shared_ptr<QBObject> KeepAlive() { return weak_from_this().lock(); }
    /// Enters the object in the ObjectCounter, once. MakeQBObject and attaching do it.
    void CountInstance();

protected:
    /// The active flag of `affectedObject`, which is this object or one above it, has changed.
    virtual void OnSetQBActive(QBObject* /*affectedObject*/) {}

private:
    friend class QBBehaviour;

    void AttachNew(const std::shared_ptr<QBObject>& component, bool active);
    void Attach(const std::shared_ptr<QBObject>& component);
    bool Detach(QBObject* component);
    void RemoveMatching(bool (*matches)(const QBObject&));
    void ForwardToAll(void (QBObject::*step)());
    void ForwardToActive(void (QBObject::*step)());
    void NotifyActiveChanged(QBObject* affectedObject);
    void AppendTree(std::string& text, int depth, bool withInactiveChildren) const;
    void LogMissingParent(const std::type_info& wanted) const;
    void LogInvalidParent(const std::type_info& wanted) const;
    static void LogMissingArgument(int idx);

    Engine::Ref<QBObject> m_QBParent;
    Engine::Ref<QBBehaviour> m_QBBehaviourRoot;
    std::vector<std::shared_ptr<QBObject>> m_Components;
    bool m_Active = true;
    Engine::Edition m_Edition = Engine::CreationEdition();
    const std::type_info* m_CountedType = nullptr;
};

}  // namespace ZADidaz
