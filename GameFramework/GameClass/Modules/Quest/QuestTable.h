// The record table shared by the three local quest tables: records by id, owned by the table and deleted with
// it. Adding keeps the first record of an id: a record handed in for an id already present is deleted and
// the add answers false, so the caller never frees what it handed over.
#pragma once

#include <map>

template <class Record> class QuestTable {
public:
    QuestTable() = default;
    ~QuestTable() { clear(); }
    QuestTable(const QuestTable&) = delete;
    QuestTable& operator=(const QuestTable&) = delete;

    // Takes ownership of the record in every case; true when it was kept.
    bool add(int id, Record* record) {
        if (!record) return false;
        if (!m_records.emplace(id, record).second) {
            delete record;
            return false;
        }
        return true;
    }
    Record* get(int id) const {
        auto found = m_records.find(id);
        return found == m_records.end() ? nullptr : found->second;
    }
    std::map<int, Record*>& records() { return m_records; }
    const std::map<int, Record*>& records() const { return m_records; }
    void clear() {
        for (auto& entry : m_records)
            delete entry.second;
        m_records.clear();
    }

private:
    std::map<int, Record*> m_records;
};
