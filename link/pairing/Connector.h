#pragma once

#include <algorithm>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "link/pairing/CompanionErrors.h"
#include "link/pairing/Encryption.h"
#include "link/pairing/Persisters.h"
#include "link/pairing/SecretJson.h"

namespace Quorvel::Companion {

using PingCallback = std::function<void(CompanionErrors, PingResponse)>;

/// What the phone's and the console's side of the pairing service share: its address, the ping, and a stored list of
/// the replies that were accepted. Requests run on the holder and end with it. Main thread only.
///
/// The list operations take a reply type as their `T`. None of them throws: a failure is logged, a list that cannot be
/// read counts as empty, and one that cannot be written stays as it was.
class Connector {
public:
    /// Gives the stored list a JSON object to live in.
    template <class T>
    struct WrappingClass {
        static void Describe(Engine::TypeBuilder<WrappingClass>& type) { type.Field("Items", &WrappingClass::Items); }

        std::vector<T> Items;
    };

    virtual ~Connector() = default;

    Engine::Ref<Engine::Behaviour> Behaviour() const { return m_coroutineHolder; }
    static std::string GetServerEndpoint();
    /// Takes the service's host from the settings again. Every constructor calls its own class's version.
    virtual void UpdateURLS();
    void Ping(PingCallback callback);

    virtual void RegisterPersister(std::shared_ptr<IPersister> persister);
    virtual void UnregisterPersister();
    virtual bool PersistedPairingInfosExist() const;
    virtual void DeletePersistedData();

    template <class T>
    std::vector<T> GetPersistedPairingInfos() const {
        std::vector<T> items;
        Guarded([this, &items] {
            const std::string stored = PairingLocalPersister ? PairingLocalPersister->Retrieve() : "";
            if (stored.empty()) {
                return;
            }
            const auto wrapped = ReadSecretJson<WrappingClass<T>>(Encryption::Decrypt(stored));
            if (!wrapped) {
                throw Engine::DataError("The stored value holds no list");
            }
            items = wrapped->Items;
            std::ranges::for_each(items, &T::Decode);
        });
        return items;
    }

    template <class T>
    std::vector<T> GetAlreadyPersistedItems() const {
        return PersistedPairingInfosExist() ? GetPersistedPairingInfos<T>() : std::vector<T>();
    }

    template <class T>
    void SavePersistedList(std::vector<T> items) {
        if (!PairingLocalPersister) {
            return;
        }
        Guarded([this, &items] {
            const WrappingClass<T> wrapped{std::move(items)};
            PairingLocalPersister->Persist(Encryption::Encrypt(Engine::Json::ToJson(wrapped)));
        });
    }

    /// Makes this the only stored item.
    template <class T>
    void LocalPersist(const T& item) {
        SavePersistedList<T>({item});
    }

    template <class T>
    void AddToLocalPersistance(const T& item) {
        std::vector<T> items = GetAlreadyPersistedItems<T>();
        if (FindEqual(items, item) == items.end()) {
            items.push_back(item);
            SavePersistedList(std::move(items));
        }
    }

    template <class T>
    void DeletePersistedData(const T& item) {
        std::vector<T> items = GetPersistedPairingInfos<T>();
        if (const auto found = FindEqual(items, item); found != items.end()) {
            items.erase(found);
        }
        SavePersistedList(std::move(items));
    }

protected:
    explicit Connector(Engine::Behaviour* holder);

    std::shared_ptr<IPersister> PairingLocalPersister;
    Engine::Ref<Engine::Behaviour> m_coroutineHolder;

private:
    template <class T>
    static auto FindEqual(const std::vector<T>& items, const T& item) {
        return std::ranges::find_if(items, [&item](const T& stored) { return stored.Equals(item); });
    }

    void Guarded(const std::function<void()>& action) const;

    std::string m_pingURL;
};

}  // namespace Quorvel::Companion
