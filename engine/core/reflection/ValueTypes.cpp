// How the engine's plain values are written in content.

#include "engine/core/math/AnimationCurve.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Gradient.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/math/Rect.h"
#include "engine/core/reflection/Serializer.h"

namespace Engine {
namespace {

/// One number stands for all of a vector's components.
template <class Vector>
void DescribeVector(TypeBuilder<Vector>& type) {
    type.Field("x", &Vector::x).Field("y", &Vector::y);
    // `length()` is a constant, so a two-component vector never compiles an access to a `z` that
    // it lacks.
    if constexpr (Vector::length() > 2) {
        type.Field("z", &Vector::z);
    }
    if constexpr (Vector::length() > 3) {
        type.Field("w", &Vector::w);
    }
    // With three components, 2 gives (2, 2, 2); an integer vector cuts 2.7 down to 2. For any
    // other node the vector stays untouched and the result is false.
    type.Reader([](Vector& vector, const Node& node, ReadContext&) {
        if (node.IsNumber()) {
            vector = Vector(static_cast<typename Vector::value_type>(node.AsFloat()));
        }
        return node.IsNumber();
    });
}

bool ReadColor(Color& color, const Node& node, ReadContext&) {
    // Alpha is set although a list ends in false below: whoever then fills the components from the
    // list starts from an opaque colour.
    if (node.IsList()) {
        color.a = 1.0f;
    }
    // Where # starts a comment, an unquoted colour such as #ff0000 is swallowed and arrives as
    // null, hence a message of its own.
    if (node.IsNull()) {
        node.Fail("expected a colour; one that starts with # needs quotes");
    }
    if (!node.IsText()) {
        return false;
    }
    const std::optional<Color> parsed = Color::Parse(node.AsText());
    // `Fail` must not return here, because `parsed` is dereferenced right after.
    if (!parsed) {
        node.Fail("'" + node.AsText() + "' is no colour");
    }
    color = *parsed;
    return true;
}

bool ReadGradient(Gradient& gradient, const Node& node, ReadContext& context) {
    if (!node.IsList()) {
        return false;
    }
    gradient = {};
    const std::vector<Node>& stops = node.Items();
    for (size_t index = 0; index < stops.size(); ++index) {
        const Node& stop = stops[index];
        // A two-item list is taken as time and colour, and any other node as a colour alone.
        const bool hasTime = stop.IsList() && stop.Items().size() == 2;
        // Stops without a time are placed by their index in the whole list: three stops get 0, 0.5
        // and 1. An explicit time does not shift the others: if the second says 0.2, the third
        // still gets 1. A lone stop gets 0, which avoids dividing by zero.
        const float even = stops.size() > 1 ? static_cast<float>(index) / static_cast<float>(stops.size() - 1) : 0.0f;
        const float time = hasTime ? stop.Items()[0].AsFloat() : even;
        Color color;
        context.Read(color, hasTime ? stop.Items()[1] : stop);
        gradient.colorKeys.push_back({color, time});
        gradient.alphaKeys.push_back({color.a, time});
    }
    return true;
}

}  // namespace

void DescribeType(TypeBuilder<Vector2>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector3>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector4>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector2Int>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Vector3Int>& type) {
    DescribeVector(type);
}

void DescribeType(TypeBuilder<Quaternion>& type) {
    type.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
    type.Reader([](Quaternion& rotation, const Node& node, ReadContext& context) {
        // Three items are Euler angles in degrees. Anything else, a list of all four components
        // included, returns false with the rotation untouched.
        if (!node.IsList() || node.Items().size() != 3) {
            return false;
        }
        Vector3 degrees{};
        context.Read(degrees, node);
        rotation = QuaternionMath::Euler(degrees);
        return true;
    });
}

void DescribeType(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
    type.Reader(&ReadColor);
}

void DescribeType(TypeBuilder<Color32>& type) {
    type.Field("r", &Color32::r).Field("g", &Color32::g).Field("b", &Color32::b).Field("a", &Color32::a);
    // Goes through a `Color` so that `ReadColor` serves both types. The result is stored even when
    // that returns false, which carries the alpha set for a list over to the bytes.
    type.Reader([](Color32& bytes, const Node& node, ReadContext& context) {
        Color color = bytes;
        const bool wasText = ReadColor(color, node, context);
        bytes = color;
        return wasText;
    });
}

void DescribeType(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

void DescribeType(TypeBuilder<Bounds>& type) {
    type.Field("center", &Bounds::center).Field("extents", &Bounds::extents);
}

void DescribeType(TypeBuilder<Keyframe>& type) {
    type.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent).Field("outTangent", &Keyframe::outTangent);
}

void DescribeType(TypeBuilder<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys);
    type.Field("preWrapMode", &AnimationCurve::preWrapMode).Field("postWrapMode", &AnimationCurve::postWrapMode);
    // A bare list is read as the keys and leaves both wrap modes as they were.
    type.Reader([](AnimationCurve& curve, const Node& node, ReadContext& context) {
        if (node.IsList()) {
            context.Read(curve.keys, node);
        }
        return node.IsList();
    });
}

void DescribeType(TypeBuilder<GradientColorKey>& type) {
    type.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void DescribeType(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void DescribeType(TypeBuilder<Gradient>& type) {
    type.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
    type.Field("mode", &Gradient::mode);
    type.Reader(&ReadGradient);
}

void DescribeType(TypeBuilder<Node>& type) {
    // Keeps the node as it stands, whatever its kind, so this reader never refuses one.
    type.Reader([](Node& value, const Node& node, ReadContext&) {
        value = node;
        return true;
    });
    type.Writer([](const Node& value) { return value; });
}

// Reader and writer take the whole vector, since its packed bits cannot be pointed at one by one.
void DescribeType(TypeBuilder<std::vector<bool>>& type) {
    type.Reader([](std::vector<bool>& flags, const Node& node, ReadContext&) {
        flags.clear();
        for (const Node& item : node.Items()) {
            flags.push_back(item.AsBool());
        }
        return true;
    });
    type.Writer([](const std::vector<bool>& flags) { return Node::List({flags.begin(), flags.end()}); });
}

}  // namespace Engine
