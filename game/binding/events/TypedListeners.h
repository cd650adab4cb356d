/*
 * Gives each engine value type a listener class of its own on top of `GameEventTypedListener`. The
 * template does the work: it joins the event's list while enabled, and on a raise it reads
 * `Parameter` at that moment and hands the value to `Responds`. A subclass chooses the reference
 * type, which fixes the reaction's argument through `TReference::ValueType`, and adds an alias for
 * the reaction.
 */
#pragma once

#include "game/binding/events/GameEventTypedListener.h"

namespace Quorvel::Event {

// The listeners of the engine's own value types, each naming its reaction's event as content knows it; the term
// listener is declared beside the term.

class GameEventBooleanListener : public GameEventTypedListener<DataAssets::Variables::BooleanReference> {
public:
    using EngineEventBoolean = ResponseEvent;
};

class GameEventColorListener : public GameEventTypedListener<DataAssets::Variables::ColorReference> {
public:
    using EngineEventColor = ResponseEvent;
};

class GameEventFloatListener : public GameEventTypedListener<DataAssets::Variables::FloatReference> {
public:
    using EngineEventFloat = ResponseEvent;
};

// Order and parameter are both int references here but independent: with order 2 and parameter 7,
// the listener is placed by 2 and the reaction gets 7.
class GameEventIntListener : public GameEventTypedListener<DataAssets::Variables::IntReference> {
public:
    using EngineEventInt = ResponseEvent;
};

class GameEventStringListener : public GameEventTypedListener<DataAssets::Variables::StringReference> {
public:
    using EngineEventString = ResponseEvent;
};

class GameEventEngineObjectListener : public GameEventTypedListener<DataAssets::Variables::EngineObjectReference> {
public:
    using EngineEventEngineObject = ResponseEvent;
};

class GameEventSpriteListener : public GameEventTypedListener<DataAssets::Variables::SpriteReference> {
public:
    using EngineEventSprite = ResponseEvent;
};

class GameEventTextureListener : public GameEventTypedListener<DataAssets::Variables::TextureReference> {
public:
    using EngineEventTexture = ResponseEvent;
};

class GameEventTransformListener : public GameEventTypedListener<DataAssets::Variables::TransformReference> {
public:
    using EngineEventTransform = ResponseEvent;
};

}  // namespace Quorvel::Event
