// Badge counts of the city main screen's right panel, by button type (10002 wheel of fortune, 10008 daily
// liveness, 10009 golden egg, …): a button shows its badge while its count is at least 1, and the panel
// animates while the total is at least 1. Owned by the model hub and emptied with the city data.
#pragma once

#include <map>

class CRightUINewTypeDataManage {
public:
    CRightUINewTypeDataManage() = default;

    void setClientType(int type, int count);
    // Adds one, or takes one away but not below 0; an absent type counts as 0 and is inserted.
    void up_downClientType(int type, bool up);
    // 0 for an absent type (nothing is inserted).
    int getClientTypeCount(int type) const;
    // Recomputes the total and returns it.
    int getAllNewTypeCount();
    void initAllNewTypeCount();
    void clearData();

private:
    std::map<int, int> m_counts;
    int m_total = 0;
};
