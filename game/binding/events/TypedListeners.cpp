/*
 * Registers the typed listeners of the engine's value types, each under its own text name. Their
 * fields are described once, in the template they share, and not here. A new listener class
 * therefore needs just its own line below.
 */
#include "game/binding/events/TypedListeners.h"

#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture.h"
#include "engine/scene/Transform.h"

namespace Quorvel::Event {
namespace {

// The constants are not read again: each is there for what its constructor does during static
// initialisation, whose order against other source files the language leaves open.
const Engine::Registered<GameEventBooleanListener> c_Boolean("Quorvel.Event.GameEventBooleanListener");
const Engine::Registered<GameEventColorListener> c_Color("Quorvel.Event.GameEventColorListener");
const Engine::Registered<GameEventFloatListener> c_Float("Quorvel.Event.GameEventFloatListener");
const Engine::Registered<GameEventIntListener> c_Int("Quorvel.Event.GameEventIntListener");
const Engine::Registered<GameEventStringListener> c_String("Quorvel.Event.GameEventStringListener");
const Engine::Registered<GameEventEngineObjectListener> c_EngineObject("Quorvel.Event.GameEventEngineObjectListener");
const Engine::Registered<GameEventSpriteListener> c_Sprite("Quorvel.Event.GameEventSpriteListener");
const Engine::Registered<GameEventTextureListener> c_Texture("Quorvel.Event.GameEventTextureListener");
const Engine::Registered<GameEventTransformListener> c_Transform("Quorvel.Event.GameEventTransformListener");

}  // namespace
}  // namespace Quorvel::Event
