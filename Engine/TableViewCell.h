// One row (or column) of a table view: a node the table places at its slot and recycles when it scrolls out
// of view. Its index is that of the row it shows (kInvalidIndex while it waits in the table's free list).
// Game cells derive from it; the identifier text they are made with is kept but not used by the table.
#pragma once

#include <string>

#include "Engine/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr unsigned int kInvalidIndex = 0xffffffffu;

    explicit TableViewCell(const std::string& identifier = std::string()) : m_identifier(identifier) {}
    ENGINE_CREATE_FUNC(TableViewCell)

    unsigned int getIdx() const { return m_idx; }
    void setIdx(unsigned int idx) { m_idx = idx; }
    // Forgets the index (the table does this when it recycles the cell).
    virtual void reset() { m_idx = kInvalidIndex; }
    const std::string& getIdentifier() const { return m_identifier; }

private:
    std::string m_identifier;
    unsigned int m_idx = kInvalidIndex;
};

} // namespace engine
