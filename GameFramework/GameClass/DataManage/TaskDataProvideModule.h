// The one place that applies prizes and costs to the player's state and measures quest requirements, on the
// stores of the hub it is bound to; the storage count of an equipment prize, the war-soul store of a war-soul
// prize and the city store of a resource prize are always the player's own hub's. Money kinds: 0 silver
// (5005), 1 vouchers (5027), 6 gold (5006). Every addition goes through the property stores' add operation,
// so a result of 0 or less becomes 0. Created and owned by the hub. Rendering thread only.
#pragma once

class GeneralDataManage;

class TaskDataProvideModule {
public:
    explicit TaskDataProvideModule(GeneralDataManage* hub) : m_hub(hub) {}
    virtual ~TaskDataProvideModule() = default;

    // False for another kind, or when the amount is more than is held; otherwise spends it.
    bool UseMoney(int kind, int amount);
    // 0 for another kind.
    float GetMoney(int kind) const;
    // False when the count is more than the lord's action points 5309; otherwise spends them.
    bool UseLordActionCount(int count);
    // Applies one prize: 0, 1, 6 money; 2 lord experience; 3 recruits up to their cap; 4 one equipment while the
    // storage has room; 8 peerage points; 9 medals; 14 one war soul of level 1; 15 one war-beast fragment;
    // 5001-5004 a resource up to the storage capacity less its protected amount; anything else goods.
    void HandlePrize(int type, int amountOrId);
    // Applies a one-piece prize (4 equipment, 14 war soul, 15 fragment) `count` times. Equipment stops once the
    // storage has no room: the rest would change nothing, and a huge count from the server cannot spin.
    void HandlePiecePrizes(int type, int id, int count);
    // The current value of a quest requirement (kinds 0 to 9; 0 for any other).
    float GetPropertyValue(int type, int a, int b) const;

private:
    // Whether the player's own storage takes one more equipment piece.
    static bool equipmentRoomLeft();

    GeneralDataManage* m_hub;
};
