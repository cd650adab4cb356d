/*
 * Runs a tree in which parents share ownership of their children and children refer back to the
 * parent. Attach is the way into the list: it counts the child and gives it its parent and root. A
 * child's code may change the list or drop its parent during a call, so the loops work by index or
 * from the end, and hold a shared pointer to the child they are calling.
 */
#include "framework/object/QBObject.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/checks/Validity.h"
#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"
#include "framework/object/ObjectCounter.h"

namespace ZADidaz {

// Of this class's own fields only the edition is copied. The copy starts active, and its empty
// m_CountedType means it is counted separately.
QBObject::QBObject(const QBObject& other) : Owner(other), enable_shared_from_this(other), m_Edition(other.m_Edition) {}

QBObject::~QBObject() {
    // The derived parts are already destroyed here and typeid(*this) would give QBObject, hence
    // the type saved by CountInstance.
    if (m_CountedType) {
        ObjectCounter::RemoveInstance(*m_CountedType);
    }
}

void QBObject::CountInstance() {
    // An object made while counting was off can still be entered later, when it is attached.
    if (!m_CountedType && ObjectCounter::Active()) {
        m_CountedType = &typeid(*this);
        ObjectCounter::AddInstance(*m_CountedType);
    }
}

void QBObject::Shutdown() {
    const auto self = KeepAlive();
    // The last child is looked up afresh each time, so children added during the loop are shut
    // down too. A child stays listed during its own Shutdown, and erasing by value does no harm if
    // it has already been removed.
    while (!m_Components.empty()) {
        const std::shared_ptr<QBObject> child = m_Components.back();
        child->Shutdown();
        std::erase(m_Components, child);
    }
    m_QBParent = nullptr;
    m_QBBehaviourRoot = nullptr;
}

void QBObject::Reset() {
    ForwardToAll(&QBObject::Reset);
}

void QBObject::Recycle() {
    ForwardToAll(&QBObject::Recycle);
}

void QBObject::FixedUpdate() {
    ForwardToActive(&QBObject::FixedUpdate);
}

void QBObject::Update() {
    ForwardToActive(&QBObject::Update);
}

void QBObject::LateUpdate() {
    ForwardToActive(&QBObject::LateUpdate);
}

void QBObject::OnGUI() {
    ForwardToAll(&QBObject::OnGUI);
}

void QBObject::OnDrawGizmos() {
    ForwardToAll(&QBObject::OnDrawGizmos);
}

void QBObject::ForwardToAll(void (QBObject::*step)()) {
    const auto self = KeepAlive();
    for (size_t i = 0; i < m_Components.size(); ++i) {
        const std::shared_ptr<QBObject> child = m_Components[i];
        ((*child).*step)();
    }
}

// Each flag is read just before the child's turn, so a child switched off by an earlier sibling is
// skipped in the same pass. This object's own flag is not tested: calling Update on an inactive
// object still reaches its active children.
void QBObject::ForwardToActive(void (QBObject::*step)()) {
    for (size_t i = 0; i < m_Components.size(); ++i) {
        if (m_Components[i]->m_Active) {
            const std::shared_ptr<QBObject> child = m_Components[i];
            ((*child).*step)();
        }
    }
}

void QBObject::SetQBActive(bool active) {
    if (active != m_Active) {
        m_Active = active;
        NotifyActiveChanged(this);
    }
}

void QBObject::NotifyActiveChanged(QBObject* affectedObject) {
    const auto self = KeepAlive();
    OnSetQBActive(affectedObject);
    for (size_t i = 0; i < m_Components.size(); ++i) {
        // Inactive children are told as well. The affected object is passed on unchanged, so a
        // receiver can compare it with itself to tell its own change from one above.
        m_Components[i]->NotifyActiveChanged(affectedObject);
    }
}

bool QBObject::QBActiveInHierarchy() const {
    // An object whose own flag is set still gives false if one ancestor is inactive.
    return m_Active && (!m_QBParent || m_QBParent->QBActiveInHierarchy());
}

void QBObject::AttachNew(const std::shared_ptr<QBObject>& component, bool active) {
    // The parent is set first so that OnSetQBActive can already use it; that hook runs only for a
    // child added inactive, since the flag starts as true. Initialize comes last, when the root is
    // set and siblings can be found.
    component->m_QBParent = this;
    component->SetQBActive(active);
    Attach(component);
    component->Initialize();
}

void QBObject::Attach(const std::shared_ptr<QBObject>& component) {
    if (!EngineExtensions::IsValid(component, "QBObject.AddExistingQBComponent.cmp")) {
        return;
    }
    component->CountInstance();
    component->m_QBParent = this;
    // Copied once, at attaching, so this object needs its own root before it takes children.
    component->m_QBBehaviourRoot = m_QBBehaviourRoot;
    m_Components.push_back(component);
}

bool QBObject::Detach(QBObject* component) {
    if (!component) {
        return false;
    }
    const auto place = std::ranges::find(m_Components, component, &std::shared_ptr<QBObject>::get);
    if (place == m_Components.end()) {
        QBLog::Log("Error",
                   "The component 'cpnt<" + component->GetFullTypeName() + ">' does not belong ot this object");
        return false;
    }
    // The list may hold the last owner, so this copy keeps the child alive through its Shutdown.
    // By then it is off the list, and a search among the components no longer finds it.
    const std::shared_ptr<QBObject> child = *place;
    m_Components.erase(place);
    child->Shutdown();
    return true;
}

void QBObject::RemoveMatching(bool (*matches)(const QBObject&)) {
    // The index moves on only past a child that is kept, as erasing brings the next one to the
    // same place: removing A and B from A, B, C leaves i at 0 until C is kept.
    for (size_t i = 0; i < m_Components.size();) {
        const std::shared_ptr<QBObject> child = m_Components[i];
        if (matches(*child)) {
            child->Shutdown();
            std::erase(m_Components, child);
        } else {
            ++i;
        }
    }
}

void QBObject::ClearQBComponents() {
    const auto self = KeepAlive();
    // The list is emptied only after the whole pass, so a child shutting down can still find its
    // siblings, including those already shut down.
    ForwardToAll(&QBObject::Shutdown);
    m_Components.clear();
}

QBObject* QBObject::FindTopQBParent() {
    return m_QBParent ? m_QBParent->FindTopQBParent() : this;
}

std::string QBObject::GetTypeName() const {
    return TypeNameOf(typeid(*this));
}

std::string QBObject::GetFullTypeName() const {
    return FullTypeNameOf(typeid(*this));
}

void QBObject::LogQBComps(bool startFromTopParent, bool logInactiveChildren, std::string_view logCat) {
    std::string text = "QBObject Component Hierarchy:\n";
    (startFromTopParent ? FindTopQBParent() : this)->AppendTree(text, 0, logInactiveChildren);
    QBLog::Log(logCat, text);
}

void QBObject::AppendTree(std::string& text, int depth, bool withInactiveChildren) const {
    text.append(depth, '\t');
    text += fmt::format("{} {} ({})\n", m_Active ? '+' : '-', GetFullTypeName(), m_Components.size());
    // An inactive object still gets its own line, with its number of direct children; only the
    // lines below it are left out.
    if (!m_Active && !withInactiveChildren) {
        return;
    }
    for (const auto& child : m_Components) {
        child->AppendTree(text, depth + 1, withInactiveChildren);
    }
}

void QBObject::LogMissingParent(const std::type_info& wanted) const {
    QBLog::LogRed(GetFullTypeName() + "." + FullTypeNameOf(wanted));
}

void QBObject::LogInvalidParent(const std::type_info& wanted) const {
    EngineExtensions::ReportInvalid(GetFullTypeName() + "." + FullTypeNameOf(wanted));
}

void QBObject::LogMissingArgument(int idx) {
    QBLog::LogRed(fmt::format("Unable to extract Argument from args at idx: {}", idx));
}

}  // namespace ZADidaz
