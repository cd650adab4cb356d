/*
 * Evaluates a condition by finding the variable's concrete kind at run time and comparing it with
 * the reference of that kind. Each kind has its own branch that returns, so the other references
 * are ignored. Text goes on to IsValidText, where one mode picks the source of the other text and
 * a second picks the comparison. Nothing is cached, so each call reads the current values.
 */
#include "game/operators/Condition.h"

#include "engine/content/terms/Terms.h"
#include "game/input/InputManager.h"

namespace Quorvel {
namespace {

namespace Vars = DataAssets::Variables;

const Engine::Registered<Condition> c_ConditionType;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void Condition::Describe(Engine::TypeBuilder<Condition>& type) {
    type.Field("variable", &Condition::m_Variable);
    type.Field("modeOperator", &Condition::m_ModeOperator);
    type.Field("modeOperatorString", &Condition::m_ModeOperatorString);
    type.Field("modeCompareString", &Condition::m_ModeCompareString);
    type.Field("booleanRef", &Condition::m_BooleanRef);
    type.Field("intRef", &Condition::m_IntRef);
    type.Field("floatRef", &Condition::m_FloatRef);
    type.Field("inputRef", &Condition::m_InputRef);
    type.Field("colorRef", &Condition::m_ColorRef);
    type.Field("stringRef", &Condition::m_StringRef);
    type.Field("termRef", &Condition::m_TermRef);
}

bool Condition::IsValid() const {
    Engine::Object* variable = m_Variable.Get();
    // An unset variable has to be ruled out before the casts, since the test then fails whatever
    // the modes say.
    if (variable == nullptr) {
        return false;
    }
    if (const auto* flag = dynamic_cast<Vars::BooleanVariable*>(variable)) {
        return flag->Value() == m_BooleanRef.Value();
    }
    if (const auto* number = dynamic_cast<Vars::IntVariable*>(variable)) {
        const int x = number->Value();
        const int r = m_IntRef.Value();
        // Equal numbers fail both strict modes: 2 against 2 is false for modes 0 and 1 and true
        // only for mode 2.
        switch (m_ModeOperator) {
            case 0:
                return x < r;
            case 1:
                return x > r;
            case 2:
                return x == r;
            case 3:
                return x != r;
            default:
                return false;
        }
    }
    if (const auto* number = dynamic_cast<Vars::FloatVariable*>(variable)) {
        // Inclusive, unlike the strict integer modes.
        const float x = number->Value();
        // Equal values pass both modes: 2.0 against 2.0 is true for 0 and for 1. Other modes give
        // false, as there is no equality test for floats.
        const float r = m_FloatRef.Value();
        if (m_ModeOperator == 0) {
            return x <= r;
        }
        return m_ModeOperator == 1 && x >= r;
    }
    if (dynamic_cast<Vars::InputIdVariable*>(variable) != nullptr) {
        // The variable's own value is not read: its kind only selects this branch, and the
        // reference names the input to ask about. Without an input manager the result is false.
        const Engine::Ref<InputManager> input = InputManager::Instance(Engine::Edition::ZR2025);
        return input && input->IsPressed(m_InputRef.Value());
    }
    if (const auto* colour = dynamic_cast<Vars::ColorVariable*>(variable)) {
        return colour->Value() == m_ColorRef.Value();
    }
    if (const auto* text = dynamic_cast<Vars::StringVariable*>(variable)) {
        // Absent text compares as empty text.
        return IsValidText(text->Value().value_or(std::string()));
    }
    return false;
}

bool Condition::IsValidText(const std::string& text) const {
    if (m_ModeOperatorString == 0) {
        // A term without a translation is compared as empty text, which equals only empty text.
        const std::string term = Engine::Terms::TryTranslate(m_TermRef.Value().Value).value_or(std::string());
        switch (m_ModeCompareString) {
            case 0:
                return text == term;
            case 1:
                // An empty part is found in every string, so an empty translation makes this mode
                // true and mode 3 false.
                return Contains(text, term);
            case 2:
                return text != term;
            case 3:
                return !Contains(text, term);
            default:
                return false;
        }
    }
    if (m_ModeOperatorString == 1) {
        const std::string other = m_StringRef.Value().value_or(std::string());
        switch (m_ModeCompareString) {
            case 0:
                // An empty reference text never passes here, not even against empty text; the two
                // containing modes below carry the same guard.
                return text == other && !other.empty();
            case 1:
                return Contains(text, other) && !other.empty();
            case 2:
                return text != other;
            case 3:
                return !Contains(text, other) && !other.empty();
            default:
                return false;
        }
    }
    return false;
}

}  // namespace Quorvel
