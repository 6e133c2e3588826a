// One alliance lottery prize item: class, prize id and number, granted through TaskDataProvideModule::HandlePrize.
#pragma once

class CPrize {
public:
    CPrize() = default;
    CPrize(int prizeClass, int prizeId, int prizeNum) : m_class(prizeClass), m_prizeId(prizeId), m_prizeNum(prizeNum) {}

    int GetPrizeClass() const { return m_class; }
    int GetPrizeID() const { return m_prizeId; }
    int GetPrizeNum() const { return m_prizeNum; }

private:
    int m_class = 0;
    int m_prizeId = 0;
    int m_prizeNum = 0;
};
