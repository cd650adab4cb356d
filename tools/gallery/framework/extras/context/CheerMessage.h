#pragma once

#include <string>

#include "framework/context/messages/CommonMessage.h"

namespace ZADidaz::Samples {

/// The sample title's common message: a player cheers with a word and a number of stars. A cheer without stars is
/// refused by the server.
class CheerMessage : public Context::Message::CommonMessage {
public:
    CheerMessage() = default;
    CheerMessage(std::string word, int stars) : m_Word(std::move(word)), m_Stars(stars) {}

    void PushRecreationIds(ArrayList& ids) override;
    void PushMessage(ArrayList& body) override;
    void RebuildMessage(const ArrayListPtr& body) override;
    bool CheckValidity(bool serverCheck) override;
    void Execute() override;

    const std::string& Word() const { return m_Word; }
    int Stars() const { return m_Stars; }

private:
    std::string m_Word;
    int m_Stars = 0;
};

}  // namespace ZADidaz::Samples
