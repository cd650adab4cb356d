/*
 * Adds up frame time and, once the limit is passed, shows the current page and works out the next.
 */
#include "game/ui/StoreLongDesc.h"

#include "engine/core/text/Utf16.h"
#include "engine/core/time/Time.h"

namespace Quorvel {
namespace {

const Engine::Registered<StoreLongDesc> c_StoreLongDescType;

constexpr float c_PageSeconds = 2.0f;
constexpr int c_PageUnits = 150;

}  // namespace

void StoreLongDesc::Describe(Engine::TypeBuilder<StoreLongDesc>&) {}

void StoreLongDesc::Update() {
    m_Cpt += Engine::Time::Delta();
    // Time also adds up while there is no text, so a late text may have its page set at once.
    if (!m_LongDesc || m_LongDesc->GetText().empty() || m_Cpt <= c_PageSeconds) {
        return;
    }
    m_Cpt = 0.0f;
    m_LongDesc->SetPageToDisplay(m_IPage);
    const int length = Engine::Utf16::Length(m_LongDesc->GetText());
    if (length < c_PageUnits + 1) {
        return;
    }
    // The return above keeps the divisor at 1 or more. At 450 units it is 3, so the index runs 1,
    // 2, 0, 1.
    m_IPage = (m_IPage + 1) % (length / c_PageUnits);
}

}  // namespace Quorvel
