// A numeric property store: maps from a property id (four- or five-digit numbers shared with the server and
// the configuration rows) to a double, and from an id to a text. Adding counts from the stored value, or from 0
// for an absent id, and keeps a floor at 0; a set stores the value as given (negative ones too). Reading an absent
// number gives 0 without inserting it; reading an absent text logs and gives "". Rendering thread only.
#pragma once

#include <map>
#include <string>

// The operation of SetPlayerProperty (also taken by the city's ModifyPlayerMoney and the troops' AddArmsPower).
enum OperateType {
    OperateType_Add = 0,
    OperateType_Set = 1,
};

class CSubDataProperty {
public:
    CSubDataProperty() = default;
    ~CSubDataProperty();

    void ClearSubData();

    double GetPlayerProperty(int id) const;
    std::map<int, double> GetPlayerPropertyList() const { return m_numbers; }
    void SetPlayerProperty(OperateType op, int id, double value);

    void SetPlayerStringProperty(int id, const std::string& value);
    std::string GetPlayerStringProperty(int id) const;

private:
    std::map<int, double> m_numbers;
    std::map<int, std::string> m_texts;
};
