#pragma once

#include "game/binding/events/GameEventTypedListener.h"

namespace Quorvel::Event {

// The listeners of the engine's own value types; the term listener is declared beside the term.
using GameEventBooleanListener = GameEventTypedListener<DataAssets::Variables::BooleanReference>;
using GameEventColorListener = GameEventTypedListener<DataAssets::Variables::ColorReference>;
using GameEventFloatListener = GameEventTypedListener<DataAssets::Variables::FloatReference>;
using GameEventIntListener = GameEventTypedListener<DataAssets::Variables::IntReference>;
using GameEventStringListener = GameEventTypedListener<DataAssets::Variables::StringReference>;
using GameEventEngineObjectListener = GameEventTypedListener<DataAssets::Variables::EngineObjectReference>;
using GameEventSpriteListener = GameEventTypedListener<DataAssets::Variables::SpriteReference>;
using GameEventTextureListener = GameEventTypedListener<DataAssets::Variables::TextureReference>;
using GameEventTransformListener = GameEventTypedListener<DataAssets::Variables::TransformReference>;

}  // namespace Quorvel::Event
