// What the team model knows of a player's character: name, level and battle power. The compare value is the
// player's matching strength as the registration offices use it; this base knows none and gives 0 (subclasses
// that know the character override it). Level and battle power start at 0, which the lobby shows until the
// server's data arrives.
#pragma once

#include <string>

class CRoleData {
public:
    CRoleData() = default;
    virtual ~CRoleData() = default;

    // 0 for every index.
    virtual int GetData(int index);
    virtual int GetCompareValue();

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    int GetLevel() const { return m_level; }
    void SetLevel(int level) { m_level = level; }
    int GetBattlePower() const { return m_battlePower; }
    void SetBattlePower(int power) { m_battlePower = power; }

private:
    std::string m_name;
    int m_level = 0;
    int m_battlePower = 0;
};
