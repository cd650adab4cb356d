#pragma once

#include <string_view>

#include "framework/object/QBObject.h"

namespace ZADidaz::GenomIK {

class GenomePool;

/// The settings of a genetic simulation, with a developer panel to change them while it runs.
class SimConf : public QBObject {
public:
    /// The panel; the pool is not used.
    void OnGUI(const GenomePool* pool);
    using QBObject::OnGUI;

    /// A label, the value and a slider, in three cells from (x, y) down.
    static void Slider(int x, int y, int& value, int leftValue, int rightValue, std::string_view text);
    static void Slider(int x, int y, float& value, float leftValue, float rightValue, std::string_view text);

    int StartPoolSize() const { return m_StartPoolSize; }
    void SetStartPoolSize(int size) { m_StartPoolSize = size; }
    /// 0 or less: unbounded.
    int BestPoolSize() const { return m_BestPoolSize; }
    void SetBestPoolSize(int size) { m_BestPoolSize = size; }
    int AgentCount() const { return m_AgentCount; }
    void SetAgentCount(int count) { m_AgentCount = count; }
    int VisibleAgentCount() const { return m_VisibleAgentCount; }
    void SetVisibleAgentCount(int count) { m_VisibleAgentCount = count; }
    int NeededEvaluationCount() const { return m_NeededEvaluationCount; }
    void SetNeededEvaluationCount(int count) { m_NeededEvaluationCount = count; }
    /// Exclusive bound of a match's parent count.
    int GenomePerMatch() const { return m_GenomePerMatch; }
    void SetGenomePerMatch(int count) { m_GenomePerMatch = count; }
    int MatchCount() const { return m_MatchCount; }
    void SetMatchCount(int count) { m_MatchCount = count; }
    int ChildPerMatch() const { return m_ChildPerMatch; }
    void SetChildPerMatch(int count) { m_ChildPerMatch = count; }
    int MinMatchRange() const { return m_MinMatchRange; }
    void SetMinMatchRange(int index) { m_MinMatchRange = index; }
    /// Exclusive.
    int MaxMatchRange() const { return m_MaxMatchRange; }
    void SetMaxMatchRange(int index) { m_MaxMatchRange = index; }
    float MutationRate() const { return m_MutationRate; }
    void SetMutationRate(float rate) { m_MutationRate = rate; }
    /// Genomes closer than this are one branch.
    float ResearchAxisDif() const { return m_ResearchAxisDif; }
    void SetResearchAxisDif(float dif) { m_ResearchAxisDif = dif; }

private:
    int m_StartPoolSize = 2000;
    int m_BestPoolSize = 20;
    int m_AgentCount = 1500;
    int m_VisibleAgentCount = 12;
    int m_NeededEvaluationCount = 5;
    int m_GenomePerMatch = 5;
    int m_MatchCount = 20;
    int m_ChildPerMatch = 100;
    int m_MinMatchRange = 0;
    int m_MaxMatchRange = 20;
    float m_MutationRate = 0.02f;
    float m_ResearchAxisDif = 0.1f;
};

}  // namespace ZADidaz::GenomIK
