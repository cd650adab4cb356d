/*
 * Logs on behalf of the header's checks and conversions; the result is decided there, not here.
 */
#include "framework/checks/Validity.h"

#include <string>

#include "framework/data/TypeNames.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::EngineExtensions {

void ReportInvalid(std::string_view objName, const Engine::Object* context) {
    QBLog::LogRedWithContext("Error", std::string(objName) + " is invalid", context);
}

// Given the type of the object itself, not of the interface asked for.
void ReportEmptyInterface(const std::type_info& objectType) {
    QBLog::Log("Warning", "The interface object " + FullTypeNameOf(objectType) + " was \"empty\"");
}

// Only a warning: the conversion still returns its object.
void ReportUselessConversion(const std::type_info& wantedType) {
    QBLog::Log("Warning", "SafeConvert is uselesswith non-interface type - used here: " + TypeNameOf(wantedType));
}

}  // namespace ZADidaz::EngineExtensions
