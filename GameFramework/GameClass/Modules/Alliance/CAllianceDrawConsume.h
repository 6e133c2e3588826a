// The contribution the alliance lottery costs at one alliance level (a row of L_AllianceDrawConsume).
#pragma once

class CAllianceDrawConsume {
public:
    CAllianceDrawConsume() = default;
    CAllianceDrawConsume(int level, int consume) : m_level(level), m_consume(consume) {}

    int GetLevel() const { return m_level; }
    int GetConsume() const { return m_consume; }

private:
    int m_level = 0;
    int m_consume = 0;
};
