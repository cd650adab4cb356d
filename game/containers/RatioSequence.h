#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <stdexcept>
#include <vector>

namespace Quorvel {

/// Hands out each value of an ordered list for as many consecutive steps as its amount says; a negative amount never
/// ends. A cursor moves from item to item as the caller's running step passes them, by one item a call, and never
/// passes the last item. Main thread only: reading moves the cursor.
template <class T>
class RatioSequence {
public:
    struct Item {
        std::int32_t amount = 0;
        T value{};
    };

    /// A lazy walk over the values, each repeated by its amount, from one item to the end.
    class Values {
    public:
        class Iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            Iterator(const std::vector<Item>* items, std::size_t item) : m_Items(items), m_Item(item) { Settle(); }

            const T& operator*() const { return (*m_Items)[m_Item].value; }
            Iterator& operator++() {
                ++m_Repeat;
                Settle();
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const Iterator& other) const {
                return m_Item == other.m_Item && m_Repeat == other.m_Repeat;
            }

        private:
            /// Steps over items whose amount is used up, or is 0 or less.
            void Settle() {
                while (m_Item < m_Items->size() && m_Repeat >= (*m_Items)[m_Item].amount) {
                    ++m_Item;
                    m_Repeat = 0;
                }
            }

            const std::vector<Item>* m_Items = nullptr;
            std::size_t m_Item = 0;
            std::int32_t m_Repeat = 0;
        };

        Values(const std::vector<Item>& items, std::size_t first) : m_Items(&items), m_First(first) {}

        Iterator begin() const { return Iterator(m_Items, m_First); }
        Iterator end() const { return Iterator(m_Items, m_Items->size()); }

    private:
        const std::vector<Item>* m_Items;
        std::size_t m_First;
    };

    std::uint32_t Length() const { return static_cast<std::uint32_t>(m_Sequence.size()); }

    void Init(std::span<const Item> items) {
        m_Sequence.assign(items.begin(), items.end());
        Reset();
    }
    void Push(Item item) { m_Sequence.push_back(std::move(item)); }
    void Clear() {
        m_Sequence.clear();
        Reset();
    }
    void Reset() {
        m_Index = 0;
        m_TotalAmount = 0;
    }

    /// Throws std::out_of_range on an empty sequence.
    const Item& GetCurrentItem() const {
        if (m_Index >= Length()) {
            throw std::out_of_range("Sequence is empty");
        }
        return m_Sequence[m_Index];
    }

    /// Moves to the next item and gives its value. On the last item it gives that item's value again only when
    /// `staysOnLastForever` is set.
    bool TryNext(T& value, bool staysOnLastForever) {
        value = T();
        if (m_Index >= Length()) {
            return false;
        }
        if (m_Index + 1 == Length()) {
            if (staysOnLastForever) {
                value = m_Sequence[m_Index].value;
            }
            return staysOnLastForever;
        }
        m_TotalAmount = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_TotalAmount) +
                                                  static_cast<std::uint32_t>(m_Sequence[m_Index].amount));
        ++m_Index;
        value = m_Sequence[m_Index].value;
        return true;
    }

    /// Throws std::out_of_range where TryNext() answers false.
    T Next(bool staysOnLastForever) {
        T value;
        if (!TryNext(value, staysOnLastForever)) {
            throw std::out_of_range("Sequence is empty");
        }
        return value;
    }

    /// The value for the caller's running `step`, counted from 0.
    bool TryGetValue(std::int32_t step, T& value) {
        bool goToNext = false;
        if (TryGetValue(step, value, goToNext)) {
            return true;
        }
        return goToNext && TryNext(value, true);
    }

    /// As above, but a step past the current item leaves the cursor and answers false with `goToNext` set.
    bool TryGetValue(std::int32_t step, T& value, bool& goToNext) {
        value = T();
        goToNext = false;
        if (m_Index >= Length()) {
            return false;
        }
        const Item& item = m_Sequence[m_Index];
        if (item.amount >= 0 &&
            static_cast<std::int64_t>(step) >= static_cast<std::int64_t>(item.amount) + m_TotalAmount) {
            goToNext = true;
            return false;
        }
        value = item.value;
        return true;
    }

    /// Throws std::out_of_range where TryGetValue() answers false.
    T GetValue(std::int32_t step) {
        T value;
        if (!TryGetValue(step, value)) {
            throw std::out_of_range("Sequence is empty");
        }
        return value;
    }

    Values GetRemainingSequence() const { return Values(m_Sequence, m_Index); }
    Values GetAllSequence() const { return Values(m_Sequence, 0); }

private:
    std::vector<Item> m_Sequence;
    std::uint32_t m_Index = 0;
    std::int32_t m_TotalAmount = 0;  // the amounts of the items before the cursor
};

}  // namespace Quorvel
