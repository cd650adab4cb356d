#pragma once

#include <string>

namespace Quorvel::Companion {

/// A store of one text.
class IPersister {
public:
    virtual ~IPersister() = default;

    virtual const std::string& Key() const = 0;
    virtual void Persist(const std::string& value) = 0;
    virtual bool Exist() const = 0;
    /// The empty text when there is none.
    virtual std::string Retrieve() const = 0;
    virtual void Delete() = 0;
};

/// Keeps the text in the preferences, which write it to disk at once.
class PlayerPrefsLocalPersister : public IPersister {
public:
    explicit PlayerPrefsLocalPersister(std::string key) : m_Key(std::move(key)) {}

    const std::string& Key() const override { return m_Key; }
    void Persist(const std::string& value) override;
    bool Exist() const override;
    std::string Retrieve() const override;
    void Delete() override;

private:
    std::string m_Key;
};

}  // namespace Quorvel::Companion
