/*
 * Lets layers reach the canvas, input and avatar guides through functions that others register.
 * Each edition has one slot per kind of hook, and each slot pairs the function with an owner. A
 * call copies the slot, checks that it is live and only then runs the function.
 */
#include "game/screens/layers/LayerHooks.h"

#include "engine/core/object/Object.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

template <class Function>
struct Hook {
    Engine::Ref<Engine::Object> owner;
    Function function;

    // Both parts are needed, so setting an empty function switches a hook off even while its owner
    // exists.
    bool Live() const { return owner && function; }
};

struct Hooks {
    Hook<LayerHooks::CanvasAlpha> canvas;
    Hook<LayerHooks::BlockInput> input;
    Hook<LayerHooks::AvatarGuides> guides;
    Hook<LayerHooks::InputPressed> pressed;
    Hook<LayerHooks::InputBlocked> blocked;
};

Hooks& For(Engine::Edition edition) {
    // The slots are shared by the whole process but separate per edition, so registering for one
    // edition leaves the others' hooks alone.
    return Engine::ProcessState<Engine::PerEdition<Hooks>>()[edition];
}

Engine::Ref<Engine::Object> OwnerRef(const Engine::Object* owner) {
    // The setters take a const owner, while the reference is made from a non-const pointer. In
    // this code the owner is only tested, never changed.
    return const_cast<Engine::Object*>(owner);
}

}  // namespace

void LayerHooks::SetCanvasAlpha(Engine::Edition edition, const Engine::Object* owner, CanvasAlpha hook) {
    // Replaces the earlier hook and its owner together; there is no list of hooks to fall back to.
    For(edition).canvas = {OwnerRef(owner), std::move(hook)};
}

void LayerHooks::SetBlockInput(Engine::Edition edition, const Engine::Object* owner, BlockInput hook) {
    For(edition).input = {OwnerRef(owner), std::move(hook)};
}

void LayerHooks::SetAvatarGuides(Engine::Edition edition, const Engine::Object* owner, AvatarGuides hook) {
    For(edition).guides = {OwnerRef(owner), std::move(hook)};
}

void LayerHooks::SetInputQueries(Engine::Edition edition, const Engine::Object* owner, InputPressed pressed,
                                 InputBlocked blocked) {
    // Both queries get the same owner, so they stop answering together when it goes.
    For(edition).pressed = {OwnerRef(owner), std::move(pressed)};
    For(edition).blocked = {OwnerRef(owner), std::move(blocked)};
}

bool LayerHooks::CallCanvasAlpha(Engine::Edition edition, float alpha, const std::optional<std::string>& title) {
    // A copy, because the function may register another hook for this slot while it runs, which
    // would replace the callable in use.
    const Hook<CanvasAlpha> hook = For(edition).canvas;
    if (!hook.Live()) {
        // False means that no hook ran; it says nothing about the outcome of one that did.
        return false;
    }
    hook.function(alpha, title);
    return true;
}

bool LayerHooks::CallBlockInput(Engine::Edition edition, bool block, const std::string& reason) {
    const Hook<BlockInput> hook = For(edition).input;
    if (!hook.Live()) {
        return false;
    }
    hook.function(block, reason);
    return true;
}

bool LayerHooks::CallAvatarGuides(Engine::Edition edition, bool enable) {
    const Hook<AvatarGuides> hook = For(edition).guides;
    if (!hook.Live()) {
        return false;
    }
    hook.function(enable);
    return true;
}

bool LayerHooks::IsPressed(Engine::Edition edition, InputId input) {
    const Hook<InputPressed> hook = For(edition).pressed;
    // Without a live hook every input counts as not pressed. The order matters: the function is
    // called only after the check.
    return hook.Live() && hook.function(input);
}

bool LayerHooks::IsInputBlocked(Engine::Edition edition) {
    const Hook<InputBlocked> hook = For(edition).blocked;
    // Without a live hook input counts as not blocked.
    return hook.Live() && hook.function();
}

}  // namespace Quorvel
