// The card-flip reward offer (the hub's GetCardsRewardDateManage): seven numbers (openable cards, flip price, next
// price, flips left, and the goods type, count and id of the last flip), the pool's goods keys in arrival order and
// the pool table (goods key to count, ascending, the first count of a key kept). A goods key is 0 for silver, 1 for
// coupons, otherwise a goods id. The offer push and the flip answer of the duel module fill it.
// GetsharedInstance / DestoryInstance keep a static instance of their own, apart from the hub's, made on first use
// and deleted through the virtual destructor; the game itself uses the hub's.
#pragma once

#include <map>
#include <vector>

class CardsRewardDataManage {
public:
    CardsRewardDataManage() = default;
    virtual ~CardsRewardDataManage() { ClearData(); }

    // The static instance, made on first use.
    static CardsRewardDataManage* GetsharedInstance();
    // Deletes the static instance, if any; the next GetsharedInstance makes a new one.
    static void DestoryInstance();

    // The seven numbers 0, both lists empty.
    void ClearData();

    void SetCanOpenCards(int value) { m_canOpen = value; }
    int GetCanOpenCards() const { return m_canOpen; }
    void SetopenCardsGold(int value) { m_openGold = value; }
    int GetopenCardsGold() const { return m_openGold; }
    void SetNextGold(int value) { m_nextGold = value; }
    int GetNextGold() const { return m_nextGold; }
    void SetRemainOpenNum(int value) { m_remaining = value; }
    int GetRemainOpenNum() const { return m_remaining; }
    void SetGoodsType(int value) { m_goodsType = value; }
    int GetGoodsType() const { return m_goodsType; }
    void SetGoodsNum(int value) { m_goodsNum = value; }
    int GetGoodsNum() const { return m_goodsNum; }
    void SetGoodsId(int value) { m_goodsId = value; }
    int GetGoodsId() const { return m_goodsId; }

    void addCardsRewardInfo(int key) { m_cards.push_back(key); }
    // A key already in the table keeps its count.
    void addCardsRewardListInfo(int key, int count) { m_pool.emplace(key, count); }
    const std::map<int, int>& GetCatdsTewardsList() const { return m_pool; }
    const std::vector<int>& GetCardsRewardsVec() const { return m_cards; }
    // Takes a flipped card's goods out of the pool: keyed by the type for types 0 and 1, else by the goods id; the
    // table entry and the first equal key of the list go.
    void ClearCardsData(int type, int goodsId);

private:
    int m_canOpen = 0;
    int m_openGold = 0;
    int m_nextGold = 0;
    int m_remaining = 0;
    int m_goodsType = 0;
    int m_goodsNum = 0;
    int m_goodsId = 0;
    std::vector<int> m_cards;
    std::map<int, int> m_pool;
};
