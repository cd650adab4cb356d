#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/binding/variables/Families.h"
#include "game/binding/variables/GameFamilies.h"

namespace Quorvel {

/// Tests a shared variable of one of six kinds against a reference value of its kind, by the modes set in content.
/// A plain record, stored inline; main thread only.
class Condition {
public:
    static void Describe(Engine::TypeBuilder<Condition>& type);

    /// False without a variable or for a kind it does not know.
    bool IsValid() const;

private:
    bool IsValidText(const std::string& text) const;

    Engine::Ref<Engine::Object> m_Variable;
    int m_ModeOperator = 0;        // integers: 0 <, 1 >, 2 =, 3 !=; floats: 0 <=, 1 >=
    int m_ModeOperatorString = 0;  // 0 against the translation of termRef, 1 against stringRef
    int m_ModeCompareString = 0;   // 0 equals, 1 contains, 2 does not equal, 3 does not contain
    DataAssets::Variables::BooleanReference m_BooleanRef{false};
    DataAssets::Variables::IntReference m_IntRef{0};
    DataAssets::Variables::FloatReference m_FloatRef{0.0f};
    DataAssets::Variables::InputIdReference m_InputRef{InputId::Validate};
    DataAssets::Variables::ColorReference m_ColorRef{Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)};
    DataAssets::Variables::StringReference m_StringRef{std::optional<std::string>(std::string())};
    DataAssets::Variables::TermReference m_TermRef;
};

}  // namespace Quorvel
