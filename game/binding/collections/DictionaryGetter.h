#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/Behaviour.h"

namespace Quorvel::DataAssets::Collections {

/// Looks its key up in a read-only dictionary and pushes the value into its linkable value, when enabled and when
/// content calls UpdateLinks; it does not follow later changes of the key. A key that the dictionary lacks fails
/// the update and leaves the linked targets as they were. Main thread only.
template <class TKeyReference, class TDictionary, class TLinkable>
class DictionaryGetter : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DictionaryGetter>& type) {
        type.Field("dictionary", &DictionaryGetter::m_Dictionary);
        type.Field("key", &DictionaryGetter::key);
        type.Field("links", &DictionaryGetter::links);
        type.Method("UpdateLinks", &DictionaryGetter::UpdateLinks);
    }

    /// Throws Engine::NullReferenceError without a dictionary, and the dictionary's error for a missing key.
    virtual void UpdateLinks() { links.SetValue((*m_Dictionary)[key.Value()]); }

    void SetDictionary(TDictionary* dictionary) { m_Dictionary = dictionary; }

protected:
    void OnEnable() override { UpdateLinks(); }
    void OnValidate() override { UpdateLinks(); }

    TKeyReference key;
    TLinkable links;

private:
    Engine::Ref<TDictionary> m_Dictionary;
};

}  // namespace Quorvel::DataAssets::Collections
