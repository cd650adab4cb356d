#pragma once

#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel::DataAssets::Variables {

/// Shows one value: pushes the value of its reference (a constant or a shared variable) into its linkable, which
/// writes it into every linked target. It never watches its variable: it pushes when enabled, when given a value,
/// and when `UpdateLinks` is called, which content wires to the variable's change event. Typed linkers fix the four
/// type arguments; variants change what `UpdateLinks` pushes. Main thread only.
template <class TValue, class TVariable, class TReference, class TLinkable>
class VariableLinker : public Engine::Behaviour {
public:
    using ValueType = TValue;
    using VariableType = TVariable;
    using ReferenceType = TReference;
    using LinkableType = TLinkable;

    static void Describe(Engine::TypeBuilder<VariableLinker>& type) {
        type.Field("value", &VariableLinker::value);
        type.Field("links", &VariableLinker::links);
        type.Method("SetValue", &VariableLinker::SetValue);
        type.Method("UpdateLinks", [](VariableLinker& linker) { linker.UpdateLinks(); });
        type.Method("OnChangeLanguage", [](VariableLinker& linker) { linker.OnChangeLanguage(); });
    }

    /// The reference's constant or its variable's value; the type's default for a missing variable.
    TValue Value() const { return value.Value(); }
    /// Makes the reference a constant (its variable stays set, unread and unchanged) and pushes.
    void SetValue(TValue next) {
        value.SetValue(std::move(next));
        UpdateLinks();
    }

    virtual void UpdateLinks() { links.SetValue(Value()); }

    TReference& Reference() { return value; }
    TLinkable& Links() { return links; }

protected:
    void OnEnable() override { UpdateLinks(); }

    /// An edit pushes by the plain rule, also in the variants.
    void OnValidate() override {
        if (Enabled()) {
            links.SetValue(Value());
        }
    }

    TReference value;
    TLinkable links;

private:
    void OnChangeLanguage() { UpdateLinks(); }
};

/// A linker that also shows, in `previousLinks`, the value that it pushed before the latest one. `TLinker` is the
/// plain linker of the type.
template <class TLinker>
class PreviousLinker : public TLinker {
public:
    static void Describe(Engine::TypeBuilder<PreviousLinker>& type) {
        type.Field("previousLinks", &PreviousLinker::previousLinks);
    }

    void UpdateLinks() override {
        previousLinks.SetValue(this->links.Value());
        TLinker::UpdateLinks();
    }

    typename TLinker::LinkableType& PreviousLinks() { return previousLinks; }

protected:
    typename TLinker::LinkableType previousLinks;
};

}  // namespace Quorvel::DataAssets::Variables
