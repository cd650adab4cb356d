/*
 * Registers the two mask components, describes their properties and enters each into its canvas
 * node. They use separate slots, Stencil and Clip, so one node can hold both kinds.
 */
#include "engine/ui/canvas/Masks.h"

#include "engine/ui/canvas/CanvasPicture.h"

namespace Engine {
namespace {

const Registered<Mask> c_MaskType;
const Registered<RectMask2D> c_RectMaskType;

}  // namespace

void Mask::Describe(TypeBuilder<Mask>& type) {
    // Described through the setter rather than the field, so that a new value goes through Change.
    type.Property("showGraphic", &Mask::ShowMaskGraphic, &Mask::SetShowMaskGraphic);
}

void Mask::Join(CanvasNode& node) {
    node.Stencil = this;
}

void RectMask2D::Describe(TypeBuilder<RectMask2D>& type) {
    type.Property("padding", &RectMask2D::Padding, &RectMask2D::SetPadding);
    type.Property("radius", &RectMask2D::Radius, &RectMask2D::SetRadius);
    type.Property("softness", &RectMask2D::Softness, &RectMask2D::SetSoftness);
}

void RectMask2D::Join(CanvasNode& node) {
    node.Clip = this;
}

}  // namespace Engine
