/*
 * Holds the plain data of one developer button: which method to call, how to label and colour it,
 * and how to look the method up. The constructors offer shorter forms of the same five settings.
 */
#pragma once

#include <string>

namespace QBGame {

// After Default, each hue has a light, plain and dark shade in that order. The values are
// implicit, so an entry put in the middle renumbers all those after it.
enum class ButtonColor {
    Default,
    LightBlue,
    Blue,
    DarkBlue,
    LightCyan,
    Cyan,
    DarkCyan,
    LightGreen,
    Green,
    DarkGreen,
    LightYellow,
    Yellow,
    DarkYellow,
    LightRed,
    Red,
    DarkRed,
    LightMagenta,
    Magenta,
    DarkMagenta,
};

/// The reflection flags that find the method, 20 meaning its public instance members.
enum class BindingFlags : int { PublicInstance = 20 };

/// Describes a button that a developer panel shows to call a method by name. It does nothing at run time.
struct QBButtonAttribute {
    QBButtonAttribute(std::string methodName, std::string buttonName, bool useValue, ButtonColor color,
                      BindingFlags flags);
    // Explicit, so that a lone string never turns into an attribute unnoticed.
    explicit QBButtonAttribute(std::string methodName);
    QBButtonAttribute(std::string methodName, bool useValue);
    QBButtonAttribute(std::string methodName, ButtonColor color);
    QBButtonAttribute(std::string methodName, BindingFlags flags);
    QBButtonAttribute(std::string methodName, std::string buttonName);
    QBButtonAttribute(std::string methodName, bool useValue, ButtonColor color);
    QBButtonAttribute(std::string methodName, bool useValue, BindingFlags flags);
    QBButtonAttribute(std::string methodName, ButtonColor color, BindingFlags flags);
    QBButtonAttribute(std::string methodName, std::string buttonName, ButtonColor color);
    QBButtonAttribute(std::string methodName, std::string buttonName, BindingFlags flags);
    QBButtonAttribute(std::string methodName, bool useValue, ButtonColor color, BindingFlags flags);
    QBButtonAttribute(std::string methodName, std::string buttonName, ButtonColor color, BindingFlags flags);

    // Returns the name unchanged, without adding spaces or capitals.
    std::string NicifyMethodName() const { return methodName; }

    std::string methodName;
    std::string buttonName;
    // Each constructor sets all five fields, so these defaults never take effect; a new default
    // belongs in the delegating constructors.
    bool useValue = false;
    BindingFlags flags = BindingFlags::PublicInstance;
    ButtonColor color = ButtonColor::Default;
};

}  // namespace QBGame
