/*
 * Names one linker class per value type by filling `VariableLinker` with a value type, its
 * variable, its reference and its holder. The four arguments belong together and must change
 * together. Being classes and not aliases, the linkers can be registered, wrapped by
 * `PreviousLinker` and derived from. `BooleanNotLinker` and `ColorLerpLinker` do the last: they
 * replace `UpdateLinks` to compute a value before pushing it through `links`.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/math/Color.h"
#include "game/binding/linkers/VariableLinker.h"
#include "game/binding/links/LinkableBoolean.h"
#include "game/binding/links/LinkableColor.h"
#include "game/binding/links/LinkableEngineObject.h"
#include "game/binding/links/LinkableFloat.h"
#include "game/binding/links/LinkableInt.h"
#include "game/binding/links/LinkableMedal.h"
#include "game/binding/links/LinkableSprite.h"
#include "game/binding/links/LinkableString.h"
#include "game/binding/links/LinkableTexture.h"
#include "game/binding/links/LinkableTransform.h"
#include "game/binding/variables/EnumFamilies.h"
#include "game/binding/variables/Families.h"

namespace Quorvel::DataAssets::Variables {

// The linkers of the engine's value types and of medals, each with its variant that also shows the previous value.
// They add nothing to their base, which a holder's linker kind names.

class BooleanLinker : public VariableLinker<bool, BooleanVariable, BooleanReference, Link::LinkableBoolean> {};
// Takes the linker above as its argument, so that one has to be declared first; the same order
// holds for the pairs below.
class BooleanLinkerPrevious : public PreviousLinker<BooleanLinker> {};

// Also the base of `ColorLerpLinker`, which takes this linker's own colour as the start of its
// blend.
class ColorLinker : public VariableLinker<Engine::Color, ColorVariable, ColorReference, Link::LinkableColor> {};
class ColorLinkerPrevious : public PreviousLinker<ColorLinker> {};

class FloatLinker : public VariableLinker<float, FloatVariable, FloatReference, Link::LinkableFloat> {};
class FloatLinkerPrevious : public PreviousLinker<FloatLinker> {};

class IntLinker : public VariableLinker<int, IntVariable, IntReference, Link::LinkableInt> {};
class IntLinkerPrevious : public PreviousLinker<IntLinker> {};

// The value is optional, so a missing string stays distinct from one that is present but empty.
class StringLinker
    : public VariableLinker<std::optional<std::string>, StringVariable, StringReference, Link::LinkableString> {};
class StringLinkerPrevious : public PreviousLinker<StringLinker> {};

// From here to the transforms the value is a `Ref`, so what is passed on is a reference to an
// object and not its contents.
class EngineObjectLinker : public VariableLinker<Engine::Ref<Engine::Object>, EngineObjectVariable,
                                                 EngineObjectReference, Link::LinkableEngineObject> {};
class EngineObjectLinkerPrevious : public PreviousLinker<EngineObjectLinker> {};

class SpriteLinker
    : public VariableLinker<Engine::Ref<Engine::Sprite>, SpriteVariable, SpriteReference, Link::LinkableSprite> {};
class SpriteLinkerPrevious : public PreviousLinker<SpriteLinker> {};

class TextureLinker
    : public VariableLinker<Engine::Ref<Engine::Texture>, TextureVariable, TextureReference, Link::LinkableTexture> {};
class TextureLinkerPrevious : public PreviousLinker<TextureLinker> {};

class TransformLinker : public VariableLinker<Engine::Ref<Engine::Transform>, TransformVariable, TransformReference,
                                              Link::LinkableTransform> {};
class TransformLinkerPrevious : public PreviousLinker<TransformLinker> {};

// Has no variant for the previous value, unlike the linkers above.
class MedalLinker : public VariableLinker<Medal, MedalVariable, MedalReference, Link::LinkableMedal> {};

}  // namespace Quorvel::DataAssets::Variables
