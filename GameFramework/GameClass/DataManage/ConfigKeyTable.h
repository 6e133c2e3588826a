// A table of configuration rows under three-number keys (BuildKey or T_PrimaryKey): every row handed to it is
// kept, in the order added, even when keys are equal, and stays in place (rows handed out remain valid); a
// lookup by value answers the first row added under an equal key. The table owns the key objects handed to it
// and deletes them when cleared or destroyed.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <utility>

#include "GameFramework/GameClass/DataManage/BuildKey.h"
#include "GameFramework/GameClass/DataManage/T_PrimaryKey.h"

inline std::array<int, 3> configKeyNumbers(const BuildKey& key) {
    return {key.id, key.subKey, key.level};
}
inline std::array<int, 3> configKeyNumbers(const T_PrimaryKey& key) {
    return {key.sortId, key.effectId, key.level};
}

template <class Key, class Row> class ConfigKeyTable {
public:
    struct Entry {
        Key* key;
        Row row;
    };

    ConfigKeyTable() = default;
    ~ConfigKeyTable() { clear(); }
    ConfigKeyTable(const ConfigKeyTable&) = delete;
    ConfigKeyTable& operator=(const ConfigKeyTable&) = delete;

    // Takes ownership of the key; a null key adds nothing.
    void add(Key* key, Row row) {
        if (!key) return;
        m_first.try_emplace(configKeyNumbers(*key), m_entries.size());
        m_entries.push_back(Entry{key, std::move(row)});
    }
    const Row* find(const Key& key) const {
        auto found = m_first.find(configKeyNumbers(key));
        return found == m_first.end() ? nullptr : &m_entries[found->second].row;
    }
    Row* find(const Key& key) {
        auto found = m_first.find(configKeyNumbers(key));
        return found == m_first.end() ? nullptr : &m_entries[found->second].row;
    }
    const std::deque<Entry>& entries() const { return m_entries; }
    size_t size() const { return m_entries.size(); }
    void clear() {
        for (Entry& entry : m_entries)
            delete entry.key;
        m_entries.clear();
        m_first.clear();
    }

private:
    // The order of std::array's own comparison, written out: the generic lexicographical loop is not inlined
    // and every row of a load is one insertion.
    struct KeyLess {
        bool operator()(const std::array<int, 3>& a, const std::array<int, 3>& b) const {
            if (a[0] != b[0]) return a[0] < b[0];
            if (a[1] != b[1]) return a[1] < b[1];
            return a[2] < b[2];
        }
    };

    std::deque<Entry> m_entries; // rows handed out stay where they are when more are added
    std::map<std::array<int, 3>, size_t, KeyLess> m_first; // the first entry of each key
};
