// The batch sale popup (screen tag 93, z-order 2): the backpack's detail panel and the smithy's sale tab open it
// with initEquip (a piece of equipment and the count of equal pieces held). It shows the piece, its unit price
// (silver value 5005 × 0.3, truncated) and the count; the sell button sends one sale request (4112/7) and the
// popup goes at once. It keeps the piece by serial with its category's pieces (KeptPiece), not a pointer: an
// answer landing while it is open may delete or change the storage's pieces. When the storage held the piece at
// the opening, the sale names the piece as the storage holds it now, checked against its category's count now:
// none left sends nothing (a log line says so) and the popup goes. Its discard mode (initData) throws
// away goods (4112/16, then the popup goes), war-beast fragments 50000 to 59999 (4132/21) or the war soul set with
// setWarSoulObjectID for ids 21601 to 21998 (4132/42), the popup staying for those two. Its count box takes touches
// at -129. Rendering thread only.
#pragma once

#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameLayer/GameMainLayer/BackPackLayer/BatchPopupLayer.h"
#include "GameFramework/GameLayer/GameMainLayer/BlacksmithLayer/KeptPiece.h"

class CEquipInfo;

class BatchSaleView : public BatchPopupLayer {
public:
    static constexpr int kModeSale = 0;
    static constexpr int kModeDiscard = 1;

    ENGINE_CREATE_FUNC(BatchSaleView)
    void initView() override;

    // The sale of equal pieces; nothing for a null piece. The piece stays the caller's: the popup keeps its serial.
    void initEquip(CEquipInfo* equipment, int heldCount);
    // The discard mode for a goods id.
    void initData(int goodsId, int heldCount);
    void setWarSoulObjectID(const ObjectID& warSoul) { m_warSoul = warSoul; }
    void setInfoByItem() {}
    void putToNormal() {}
    void BtnSellPressed(engine::Object* sender = nullptr);
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The unit price of an equipment id.
    static int unitPrice(int equipId);

    int getGoodsId() const { return m_goodsId; }
    int getHeldCount() const { return m_heldCount; }
    int getMode() const { return m_mode; }
    CCLabelTTFAutoResize* getPriceLabel() const { return m_priceLabel; }
    engine::Sprite* getMoneyIcon() const { return m_moneyIcon; }
    engine::Sprite* getEquipFrame() const { return m_equipFrame; }

private:
    bool isFragment() const { return m_goodsId >= 50000 && m_goodsId <= 59999; }
    bool isWarSoul() const { return m_goodsId >= 21601 && m_goodsId <= 21998; }
    void showPrice(int first, int second);

    CCLabelTTFAutoResize* m_priceLabel = nullptr;
    engine::Sprite* m_equipFrame = nullptr;
    engine::Sprite* m_moneyIcon = nullptr;
    int m_goodsId = 0;
    int m_heldCount = 0;
    int m_mode = kModeSale;
    blacksmith_tab::KeptPiece m_piece;
    // The storage held the piece when the popup opened.
    bool m_heldAtOpen = false;
    ObjectID m_warSoul;
};
