#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object/Object.h"

namespace Engine {

/// Base of what is loaded from a file or made at run time and shared: textures, sounds, materials.
/// `Assets::UnloadUnused` destroys those that no `Ref` points at.
class Asset : public Object {};

/// Base of assets that hold plain fields, written in YAML. There is one instance for a path; changes are never
/// written back.
class DataAsset : public Asset {
public:
    /// Makes one at run time, with its hooks run.
    template <class T>
    static Ref<T> CreateInstance() {
        Ref<T> asset = Create<T>();
        asset->Enable();
        return asset;
    }

    /// Runs `OnEnable`, once. The loader and the cloner call it when the fields are set.
    void Enable();
    void Validate() { OnValidate(); }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnValidate() {}

    void TearDown() override;

private:
    bool m_Enabled = false;
};

/// Any file as it is on disk.
class TextAsset : public Asset {
public:
    TextAsset() = default;
    explicit TextAsset(std::string text) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }
    std::vector<uint8_t> Bytes() const { return {m_Text.begin(), m_Text.end()}; }

private:
    std::string m_Text;
};

}  // namespace Engine
