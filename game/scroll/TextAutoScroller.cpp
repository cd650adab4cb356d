/*
 * Passes start, stop and per-frame steps on to a list of scrollers, skipping empty entries. A
 * start is deferred: StartQv wraps it in a callback and hands that to a routine that waits, and
 * StartScrollers runs when the wait is over. Stop and step act at once.
 */
#include "game/scroll/TextAutoScroller.h"

#include "game/screens/routines/BehaviourManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<TextAutoScroller> c_TextAutoScrollerType("Quorvel.TextAutoScroller");

}  // namespace

void TextAutoScroller::Describe(Engine::TypeBuilder<TextAutoScroller>& type) {
    type.Field("scrollers", &TextAutoScroller::m_Scrollers);
    type.Method("StartQv", &TextAutoScroller::StartQv);
    type.Method("StopQv", &TextAutoScroller::StopQv);
}

void TextAutoScroller::StartQv(int frames) {
    // The group may be gone before the wait ends; the start is then dropped.
    const Engine::Ref<TextAutoScroller> self(this);
    // Holds its own copy of the reference, since it runs after this call has returned.
    auto start = [self] {
        if (self) {
            self->StartScrollers();
        }
    };
    const Engine::Ref<BehaviourManager> host = BehaviourManager::Instance(GetEdition());
    if (frames < 1) {
        // The shared manager carries the wait when there is one; without it this object runs the
        // same wait as its own routine.
        if (host) {
            host->WaitFor(start, Engine::EndOfFrame());
        } else {
            StartRoutine(BehaviourManager::WaitForCoroutine(start, Engine::EndOfFrame()));
        }
        return;
    }
    if (host) {
        host->WaitFor(start, WaitForFrames(frames));
    } else {
        StartRoutine(BehaviourManager::WaitForCoroutine(start, WaitForFrames(frames)));
    }
}

void TextAutoScroller::StopQv() {
    for (const Engine::Ref<AutoScroller>& scroller : m_Scrollers) {
        if (scroller) {
            scroller->StopQv();
        }
    }
}

void TextAutoScroller::Update() {
    for (const Engine::Ref<AutoScroller>& scroller : m_Scrollers) {
        if (scroller) {
            scroller->UpdateQv();
        }
    }
}

void TextAutoScroller::StartScrollers() {
    for (const Engine::Ref<AutoScroller>& scroller : m_Scrollers) {
        if (scroller) {
            scroller->StartQv();
        }
    }
}

}  // namespace Quorvel
