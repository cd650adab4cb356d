#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::DataAssets::Collections {

/// A list that lives in a data asset and is shared by all its holders. Items compare by identity (references are
/// held by shared pointer), duplicates and empty entries are allowed, and nothing is written back. Enumerating
/// fails at its next step once the list was changed through the collection. Main thread only.
template <class T>
class DataAssetCollection : public Engine::DataAsset {
public:
    using Item = T;
    using Predicate = std::function<bool(const T&)>;

    /// Walks the live list; throws std::logic_error at a step after the collection changed.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const DataAssetCollection* owner, std::size_t index)
            : m_Owner(owner), m_Index(index), m_Version(owner->m_Version) {}

        const T& operator*() const {
            Check();
            return m_Owner->Items()[m_Index];
        }
        Iterator& operator++() {
            Check();
            ++m_Index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const {
            const std::size_t size = m_Owner->Items().size();
            return std::min(m_Index, size) == std::min(other.m_Index, size);
        }

    private:
        void Check() const {
            if (m_Owner->m_Version != m_Version) {
                throw std::logic_error("Collection was modified; enumeration operation may not execute.");
            }
        }

        const DataAssetCollection* m_Owner = nullptr;
        std::size_t m_Index = 0;
        unsigned m_Version = 0;
    };

    virtual std::vector<T>& Items() = 0;
    virtual const std::vector<T>& Items() const = 0;
    virtual void SetItems(std::vector<T> items) = 0;
    virtual bool IsReadOnly() const = 0;

    int Count() const { return static_cast<int>(Items().size()); }

    /// These throw std::out_of_range outside 0 to Count() - 1.
    const T& operator[](int index) const { return Items().at(Checked(index, Count() - 1)); }
    void Set(int index, T item) {
        Items().at(Checked(index, Count() - 1)) = std::move(item);
        Changed();
    }

    void Add(T item) {
        Items().push_back(std::move(item));
        Changed();
    }
    void AddUnique(T item) {
        if (!Contains(item)) {
            Add(std::move(item));
        }
    }
    void Clear() {
        Items().clear();
        Changed();
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    int IndexOf(const T& item) const {
        const auto& items = Items();
        const auto found =
            std::find_if(items.begin(), items.end(), [&item](const T& entry) { return Same(entry, item); });
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    /// Position Count() appends.
    void Insert(int index, T item) {
        auto& items = Items();
        items.insert(items.begin() + Checked(index, Count()), std::move(item));
        Changed();
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }
    void RemoveAt(int index) {
        auto& items = Items();
        items.erase(items.begin() + Checked(index, Count() - 1));
        Changed();
    }
    /// Throws std::invalid_argument when the items do not fit from `start` on.
    void CopyTo(std::span<T> array, int start) const {
        if (start < 0 || start > std::ssize(array) - Count()) {
            throw std::invalid_argument("The array has no room for the collection's items");
        }
        std::copy(Items().begin(), Items().end(), array.begin() + start);
    }

    /// The default item when none fits. These throw std::invalid_argument without a predicate.
    T Find(const Predicate& match) const {
        const int index = FindIndex(match);
        return index < 0 ? T() : Items()[static_cast<std::size_t>(index)];
    }
    int FindIndex(const Predicate& match) const {
        if (!match) {
            throw std::invalid_argument("The collection needs a predicate");
        }
        const auto& items = Items();
        const auto found = std::find_if(items.begin(), items.end(), match);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }
    bool Exists(const Predicate& match) const { return FindIndex(match) >= 0; }

    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Items().size()); }

protected:
    DataAssetCollection() = default;

    void Changed() { ++m_Version; }

private:
    static std::size_t Checked(int index, int last) {
        if (index < 0 || index > last) {
            throw std::out_of_range("Index was out of range of the collection");
        }
        return static_cast<std::size_t>(index);
    }

    /// Identity for objects, whatever their holder.
    static bool Same(const T& a, const T& b) { return std::equal_to<T>()(a, b); }

    unsigned m_Version = 0;
};

/// The plain list of a data asset, stored as `items`.
template <class T>
class DataAssetList : public DataAssetCollection<T> {
public:
    static void Describe(Engine::TypeBuilder<DataAssetList>& type) { type.Field("items", &DataAssetList::items); }

    std::vector<T>& Items() override { return items; }
    const std::vector<T>& Items() const override { return items; }
    void SetItems(std::vector<T> list) override {
        items = std::move(list);
        this->Changed();
    }
    bool IsReadOnly() const override { return false; }

private:
    std::vector<T> items;
};

}  // namespace Quorvel::DataAssets::Collections
