// The map wrapper of the VIP containers: an ordered map (ascending keys) and one cursor into it. A lookup moves
// the same cursor a walk uses, so no lookup may run during a walk over the same map. AddToMap keeps an existing
// entry (the caller keeps a value that was not stored); DelAll deletes the values, ClearAll and the destructor
// only empty the map. Rendering thread only.
#pragma once

#include <map>
#include <utility>

template <class Key, class Value> class MapManager {
public:
    using Map = std::map<Key, Value>;

    MapManager() : m_cursor(m_map.end()) {}
    ~MapManager() { ClearAll(); }
    MapManager(const MapManager&) = delete;
    MapManager& operator=(const MapManager&) = delete;

    void ToFirst() const { m_cursor = m_map.begin(); }
    void Next() const {
        if (m_cursor != m_map.end()) ++m_cursor;
    }
    bool isEndItr() const { return m_cursor == m_map.end(); }
    // The value and the entry under the cursor (only while not past the end).
    Value CurItem() const { return isEndItr() ? Value() : m_cursor->second; }
    const std::pair<const Key, Value>& CurItr() const { return *m_cursor; }

    // Puts the cursor on the key's entry (or past the end).
    bool IsExistInMap(const Key& key) const {
        m_cursor = m_map.find(key);
        return m_cursor != m_map.end();
    }
    Value GetFromMap(const Key& key) const { return IsExistInMap(key) ? m_cursor->second : Value(); }
    // Stores the pair only when the key is absent; true when it was stored.
    bool AddToMap(const Key& key, Value value) {
        const bool stored = m_map.emplace(key, value).second;
        m_cursor = m_map.end();
        return stored;
    }
    // Deletes every value and empties the map.
    void DelAll() {
        for (auto& entry : m_map)
            delete entry.second;
        ClearAll();
    }
    void ClearAll() {
        m_map.clear();
        m_cursor = m_map.end();
    }

    bool empty() const { return m_map.empty(); }
    std::size_t size() const { return m_map.size(); }

private:
    Map m_map;
    mutable typename Map::const_iterator m_cursor;
};
