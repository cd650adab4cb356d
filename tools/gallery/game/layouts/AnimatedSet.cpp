/*
 * Passes each step of an animation on to four properties, with the same progress for all of them,
 * so that they move together.
 */
#include "tools/gallery/game/layouts/AnimatedSet.h"

namespace Gallery {

void AnimatedSet::Describe(Engine::TypeBuilder<AnimatedSet>& type) {
    type.Field("alpha", &AnimatedSet::alpha);
    type.Field("color", &AnimatedSet::color);
    type.Field("size", &AnimatedSet::size);
    type.Field("spacing", &AnimatedSet::spacing);
}

void AnimatedSet::Init() {
    alpha.Init();
    color.Init();
    size.Init();
    spacing.Init();
}

void AnimatedSet::UpdateValue(float t) {
    alpha.UpdateValue(t);
    color.UpdateValue(t);
    size.UpdateValue(t);
    spacing.UpdateValue(t);
}

// Lands on the end values directly, so a caller that stops early or overshoots needs no last
// `UpdateValue`.
void AnimatedSet::SetToEndValue() {
    alpha.SetToEndValue();
    color.SetToEndValue();
    size.SetToEndValue();
    spacing.SetToEndValue();
}

}  // namespace Gallery
