#pragma once

#include <string>

namespace Quorvel {

/// Asks the authoring tools for a button beside a field that calls `methodName`. Nothing reads it at run time.
class ButtonAttribute {
public:
    ButtonAttribute(std::string buttonName, std::string methodName, bool callWithArg = false, std::string tooltip = {},
                    bool editableRequire = false)
        : buttonName(std::move(buttonName)),
          methodName(std::move(methodName)),
          tooltip(std::move(tooltip)),
          editableRequire(editableRequire),
          callWithArg(callWithArg) {}

    std::string buttonName;
    std::string methodName;
    std::string tooltip;
    bool editableRequire = false;
    bool callWithArg = false;
};

/// Asks the authoring tools for a list of the types that the member `MemberName` may hold.
class TypeSupportedAttribute {
public:
    explicit TypeSupportedAttribute(std::string memberName) : MemberName(std::move(memberName)) {}

    std::string MemberName;
    std::string DropdownTitle;
};

}  // namespace Quorvel
