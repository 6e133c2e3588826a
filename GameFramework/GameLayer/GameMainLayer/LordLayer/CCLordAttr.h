// The lord screen's attributes tab: avatar, camp icon and tip, ten information rows (id, name, alliance, level,
// experience, coordinates, troops, castle level, peerage, battle record) and the four attributes attack, defence,
// intelligence and stamina with their base part, equipment bonus, description, bars and add-point buttons. From
// it the player assigns one free point at a time (4115/5), opens the point-reset items (tag 67, menus at -158) and
// the avatar picker. It unlocks the store achievement of the lord's peerage each time it is built.
// Without a cached own profile the avatar is "EP0.jpg", the camp icon the attack one and the coordinates empty.
// Descriptions are configuration texts used as formats through the checked formatter. Rendering thread only.
#pragma once

#include <map>
#include <string>

#include "GameFramework/GameClass/Modules/Alliance/AllianceManagerProtocol.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CLordDataManage;
class PopupActiveAreaView;

class CCLordAttr : public UILayer, public AllianceManagerProtocol {
public:
    static constexpr int kRows = 10;
    static constexpr int kAttributes = 4;
    static constexpr int kStartMaximum = 1000;
    static constexpr float kWideDescription = 180;

    ENGINE_CREATE_FUNC(CCLordAttr)
    ~CCLordAttr() override;
    bool init() override;
    void onExit() override;

    void loadLordData();
    void loadLardAttr(int row);
    void ReloadProperty();
    void STC_ClearPropertyBack() { ReloadProperty(); }
    void AssignPropertySuc(int propertyId);
    void setLeftpoint(int points);
    void updateLeftPointDisplay();
    float calculateScaleWithPoint(int value);
    void receive_m_imgTmp_Tag(const std::string& name, int id);
    void setHeadImvSuc(int id);
    void GetAInfo();
    void STC_GetAInfo(std::map<std::string, int>& data);
    void aDataRetrieved(std::map<std::string, int>& data) override;
    void aOperationDone(std::map<std::string, int>&) override {}

    void avatarBtnCallBack(engine::Object* sender);
    void addPointBtnCallBack(engine::Object* sender);
    void changePointBtnCallBack(engine::Object* sender);

    // --- what the tab shows ---
    CCLabelTTFAutoResize* getRowCaption(int row) const { return row >= 0 && row < kRows ? m_captions[row] : nullptr; }
    CCLabelTTFAutoResize* getRowValue(int row) const { return row >= 0 && row < kRows ? m_values[row] : nullptr; }
    CCLabelTTFAutoResize* getLeftPointLabel() const { return m_leftPoints; }
    CCLabelTTFAutoResize* getDescribeLabel(int k) const { return valid(k) ? m_describe[k] : nullptr; }
    CCLabelTTFAutoResize* getOverflowLabel(int k) const { return valid(k) ? m_overflow[k] : nullptr; }
    CCLabelTTFAutoResize* getValueLabel(int k) const { return valid(k) ? m_valueLabels[k] : nullptr; }
    CCMenuItemButton* getAddButton(int k) const { return valid(k) ? m_addButtons[k] : nullptr; }
    engine::Sprite* getTotalBar(int k) const { return valid(k) ? m_totalBars[k] : nullptr; }
    engine::Sprite* getBaseBar(int k) const { return valid(k) ? m_baseBars[k] : nullptr; }
    PopupActiveAreaView* getTipArea(int k) const { return valid(k) ? m_tipAreas[k] : nullptr; }
    PopupActiveAreaView* getCampTipArea() const { return m_campTip; }
    engine::Sprite* getAvatar() const { return m_avatar; }
    engine::Sprite* getCampIcon() const { return m_campIcon; }
    int getBarMaximum() const { return m_barMaximum; }
    int getFreePoints() const { return m_freePoints; }
    int getIconTag() const { return m_iconTag; }
    const std::string& getImgTmp() const { return m_imgTmp; }
    // How often the four rows were redrawn for a grown maximum.
    int getMaximumRedraws() const { return m_maximumRedraws; }

private:
    static bool valid(int k) { return k >= 0 && k < kAttributes; }
    void loadData();
    void initView();
    void showRow(int row, const std::string& value);
    void showTroops();
    void showAlliance(const std::string& name);
    std::string describe(int k, int total) const;

    CCMenuItemButton* m_avatarButton = nullptr;
    engine::Sprite* m_avatar = nullptr;
    engine::Sprite* m_campIcon = nullptr;
    CCLabelTTFAutoResize* m_captions[kRows] = {};
    CCLabelTTFAutoResize* m_values[kRows] = {};
    CCLabelTTFAutoResize* m_leftPoints = nullptr;
    CCLabelTTFAutoResize* m_describe[kAttributes] = {};
    CCLabelTTFAutoResize* m_overflow[kAttributes] = {};
    CCLabelTTFAutoResize* m_valueLabels[kAttributes] = {};
    int m_totals[kAttributes] = {};
    int m_bases[kAttributes] = {};
    CCMenuItemButton* m_addButtons[kAttributes] = {};
    engine::Sprite* m_totalBars[kAttributes] = {};
    engine::Sprite* m_baseBars[kAttributes] = {};
    int m_freePoints = 0;
    int m_barMaximum = kStartMaximum;
    CLordDataManage* m_lord = nullptr;
    std::string m_imgTmp;
    // The avatar id m_imgTmp was handed over with.
    int m_imgTmpId = 0;
    int m_iconTag = 0;
    PopupActiveAreaView* m_tipAreas[kAttributes] = {};
    PopupActiveAreaView* m_campTip = nullptr;
    int m_maximumRedraws = 0;
    bool m_waitingForAlliance = false;
};
