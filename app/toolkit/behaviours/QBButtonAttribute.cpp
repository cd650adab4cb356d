/*
 * Fills in the button's description. The five-argument constructor alone sets the fields, and the
 * shorter ones delegate to it with defaults for what they leave out: the method name as label, no
 * value, the default colour and public instance methods.
 */
#include "app/toolkit/behaviours/QBButtonAttribute.h"

namespace QBGame {

// The parameters take colour before flags, but the initialisers follow the order in which the
// fields are declared, with flags first.
QBButtonAttribute::QBButtonAttribute(std::string methodName, std::string buttonName, bool useValue, ButtonColor color,
                                     BindingFlags flags)
    : methodName(std::move(methodName)),
      buttonName(std::move(buttonName)),
      useValue(useValue),
      flags(flags),
      color(color) {}

// The name is passed twice, as method and as label, so it is copied; moving it in one argument
// could leave the other empty.
QBButtonAttribute::QBButtonAttribute(std::string methodName)
    : QBButtonAttribute(methodName, methodName, false, ButtonColor::Default, BindingFlags::PublicInstance) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, bool useValue)
    : QBButtonAttribute(methodName, methodName, useValue, ButtonColor::Default, BindingFlags::PublicInstance) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, ButtonColor color)
    : QBButtonAttribute(methodName, methodName, false, color, BindingFlags::PublicInstance) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, BindingFlags flags)
    : QBButtonAttribute(methodName, methodName, false, ButtonColor::Default, flags) {}

// Here the two strings are separate, so both can be moved.
QBButtonAttribute::QBButtonAttribute(std::string methodName, std::string buttonName)
    : QBButtonAttribute(std::move(methodName), std::move(buttonName), false, ButtonColor::Default,
                        BindingFlags::PublicInstance) {}

// For example, "Reset" with true and ButtonColor::Red gives the label "Reset", the value in use,
// red, and PublicInstance.
QBButtonAttribute::QBButtonAttribute(std::string methodName, bool useValue, ButtonColor color)
    : QBButtonAttribute(methodName, methodName, useValue, color, BindingFlags::PublicInstance) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, bool useValue, BindingFlags flags)
    : QBButtonAttribute(methodName, methodName, useValue, ButtonColor::Default, flags) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, ButtonColor color, BindingFlags flags)
    : QBButtonAttribute(methodName, methodName, false, color, flags) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, std::string buttonName, ButtonColor color)
    : QBButtonAttribute(std::move(methodName), std::move(buttonName), false, color, BindingFlags::PublicInstance) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, std::string buttonName, BindingFlags flags)
    : QBButtonAttribute(std::move(methodName), std::move(buttonName), false, ButtonColor::Default, flags) {}

QBButtonAttribute::QBButtonAttribute(std::string methodName, bool useValue, ButtonColor color, BindingFlags flags)
    : QBButtonAttribute(methodName, methodName, useValue, color, flags) {}

// A label of its own together with useValue set to true is possible only through the five-argument
// constructor.
QBButtonAttribute::QBButtonAttribute(std::string methodName, std::string buttonName, ButtonColor color,
                                     BindingFlags flags)
    : QBButtonAttribute(std::move(methodName), std::move(buttonName), false, color, flags) {}

}  // namespace QBGame
