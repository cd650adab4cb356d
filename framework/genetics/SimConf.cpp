/*
 * Draws the developer panel for the simulation settings, as columns of labelled sliders. OnGUI
 * passes the members to Slider by reference, so the panel works on the live settings and not on a
 * copy.
 */
#include "framework/genetics/SimConf.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/debug/GUIHelper.h"

namespace ZADidaz::GenomIK {

void SimConf::Slider(int x, int y, int& value, int leftValue, int rightValue, std::string_view text) {
    GUIHelper::Box(x, y, text);
    GUIHelper::Box(x, y + 1, fmt::format("{}", value));
    GUIHelper::Slider(x, y + 2, value, leftValue, rightValue);
}

void SimConf::Slider(int x, int y, float& value, float leftValue, float rightValue, std::string_view text) {
    GUIHelper::Box(x, y, text);
    GUIHelper::Box(x, y + 1, fmt::format("{}", value));
    GUIHelper::Slider(x, y + 2, value, leftValue, rightValue);
}

void SimConf::OnGUI(const GenomePool* /*pool*/) {
    // Paired with RevertItemCount at the end; an early return in between would skip the revert.
    GUIHelper::SetItemCount(GUIHelper::EItemCount::W05_H24);
    Slider(1, 18, m_GenomePerMatch, 1, 10, "GenomePerMatch");
    Slider(1, 21, m_MutationRate, 0.0f, 0.5f, "MutationRate");
    GUIHelper::Box(2, 17, "FinalChildCount: ");
    // The product of the two sliders below: 20 matches of 100 children show 2000.
    GUIHelper::Box(3, 17, fmt::format("{}", m_MatchCount * m_ChildPerMatch));
    Slider(2, 18, m_MatchCount, 1, 500, "MatchCount");
    Slider(2, 21, m_ChildPerMatch, 1, 1000, "ChildPerMatch");
    // Ends at the smaller of the two limits: with a best pool of 20 and a maximum of 12, the
    // minimum stops at 12.
    Slider(3, 18, m_MinMatchRange, 0, std::min(m_BestPoolSize, m_MaxMatchRange), "MinMatchRange");
    // Starts one above the minimum because the maximum is exclusive, and an equal pair would cover
    // no index.
    Slider(3, 21, m_MaxMatchRange, m_MinMatchRange + 1, m_BestPoolSize, "MaxMatchRange");
    Slider(4, 18, m_ResearchAxisDif, 0.0f, 1.0f, "ResearchAxisDif");
    Slider(4, 21, m_AgentCount, 0, 2000, "AgentCount");
    GUIHelper::RevertItemCount();
}

}  // namespace ZADidaz::GenomIK
