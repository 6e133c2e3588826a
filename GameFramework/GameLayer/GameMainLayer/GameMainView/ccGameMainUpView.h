// The city main screen's top bar: the lord's head and level, the action points with their bar and the ball
// that offers the action-point items, the population, the four resources, silver with its hourly income, gold,
// coupons and the recharge button. Every figure has an invisible tooltip area over it (z 1) that pops the shared
// message bubble with the full value. The figures come from the player's city and lord property stores and the
// money of TaskDataProvideModule, taken once at creation; once a game second Update compares them with what is
// shown and redraws a figure and its tooltip only when it changed (the action points are redrawn every second).
// A lord level change plays the level-up sound and announces itself in the level-up popup (tag 54, z 99).
//
// Numbers: stocks above 99 999 and hourly figures above 999 are abbreviated with "K"; tooltips give the full
// value with "," between groups of three digits. Localized texts with placeholders are filled by the checked
// formatter; every label and tooltip text is cut at 511 bytes.
//
// Geometry: 480 × 35.2, anchor (0.5, 1) counted for the position, at (window width / 2, window height); the
// bar takes no touches itself, its menus keep the engine's default priority. The effect row (BuffView) is added
// to it by the container. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CLordDataManage;
class CSubDataProperty;
class PopupActiveAreaView;
class TaskDataProvideModule;
class UseItemLayer;
struct PlayerInfo;

class ccGameMainUpView : public engine::Layer {
public:
    // The two action-point items the ball and the bar offer.
    static constexpr int kActionItemFirst = 20102;
    static constexpr int kActionItemSecond = 20103;
    static constexpr int kUseItemPriority = -138;
    static constexpr int kBallPopupZ = 99;
    static constexpr int kBarPopupZ = 100;
    static constexpr float kActionFillPerPoint = 21.2f;

    ENGINE_CREATE_FUNC(ccGameMainUpView)
    bool init() override;
    void initView();
    void initData();
    void Update();
    // The fill's horizontal scale points × 21.2 / cap (empty for a cap of 0) and the label "points/cap".
    void setAction(int points, int cap);
    // The head picture of the profile held since creation: "EP0.jpg" for picture 127 or no profile, else the
    // picture GetIconImvByTag names.
    void SetHeadImg();

    void chargeCallBack(engine::Object* sender);
    void headBtnCallBack(engine::Object* sender);
    void actionBallBtnCallBack(engine::Object* sender);
    // The action-point area's delegate: with no points, the use-item popup with its use part.
    void ActionTouch(engine::Object* sender);

    // --- what the bar shows (tests and the lord screen read them) ---
    CCMenuItemButton* getHeadButton() const { return m_headButton; }
    CCMenuItemButton* getActionBall() const { return m_actionBall; }
    CCMenuItemButton* getRechargeButton() const { return m_rechargeButton; }
    engine::Sprite* getActionFrame() const { return m_actionFrame; }
    engine::Sprite* getActionFill() const { return m_actionFill; }
    CCLabelTTFAutoResize* getActionLabel() const { return m_actionLabel; }
    CCLabelTTFAutoResize* getPopulationLabel() const { return m_populationLabel; }
    CCLabelTTFAutoResize* getGrowthLabel() const { return m_growthLabel; }
    CCLabelTTFAutoResize* getLevelLabel() const { return m_levelLabel; }
    CCLabelTTFAutoResize* getMetalLabel() const { return m_metalLabel; }
    CCLabelTTFAutoResize* getStoneLabel() const { return m_stoneLabel; }
    CCLabelTTFAutoResize* getWoodLabel() const { return m_woodLabel; }
    CCLabelTTFAutoResize* getFoodLabel() const { return m_foodLabel; }
    CCLabelTTFAutoResize* getSilverLabel() const { return m_silverLabel; }
    CCLabelTTFAutoResize* getIncomeLabel() const { return m_incomeLabel; }
    CCLabelTTFAutoResize* getGoldLabel() const { return m_goldLabel; }
    CCLabelTTFAutoResize* getCouponsLabel() const { return m_couponsLabel; }
    PopupActiveAreaView* getMetalArea() const { return m_metalArea; }
    PopupActiveAreaView* getStoneArea() const { return m_stoneArea; }
    PopupActiveAreaView* getWoodArea() const { return m_woodArea; }
    PopupActiveAreaView* getFoodArea() const { return m_foodArea; }
    PopupActiveAreaView* getSilverArea() const { return m_silverArea; }
    PopupActiveAreaView* getGoldArea() const { return m_goldArea; }
    PopupActiveAreaView* getPopulationArea() const { return m_populationArea; }
    PopupActiveAreaView* getLevelArea() const { return m_levelArea; }
    PopupActiveAreaView* getActionArea() const { return m_actionArea; }
    int getFreePopulation() const { return m_freePopulation; }
    int getIncome() const { return m_income; }
    int getLordLevel() const { return m_lordLevel; }

private:
    // A figure label: "0" at size 10 in the bar's colour, anchor (0, 0), at the point.
    CCLabelTTFAutoResize* addFigureLabel(const engine::Point& at);
    engine::Sprite* addIcon(const char* frame, const engine::Point& at, float scale = 1);
    PopupActiveAreaView* addArea(const engine::Point& at, const engine::Size& size, const std::string& text);
    // The stores' values, 0 without a store.
    int cityValue(int property) const;
    int lordValue(int property) const;
    int money(int kind) const;

    void showResource(CCLabelTTFAutoResize* label, PopupActiveAreaView* area, int nameId, int value);
    void showSilverTip();
    void showGoldTip();
    void showPopulation();
    void showPopulationTip();
    void showIncome();
    void showActionTip();
    // Takes the use-item popup under its tag, or adds a new one at the z-order with its menus at -138.
    UseItemLayer* takeUseItemLayer(int zOrder);
    void announceLevel();

    CCMenuItemButton* m_headButton = nullptr;
    CCMenuItemButton* m_actionBall = nullptr;
    CCMenuItemButton* m_rechargeButton = nullptr;
    engine::Sprite* m_actionFrame = nullptr;
    engine::Sprite* m_actionFill = nullptr;
    CCLabelTTFAutoResize* m_actionLabel = nullptr;
    CCLabelTTFAutoResize* m_populationLabel = nullptr;
    CCLabelTTFAutoResize* m_growthLabel = nullptr;
    CCLabelTTFAutoResize* m_levelLabel = nullptr;
    CCLabelTTFAutoResize* m_metalLabel = nullptr;
    CCLabelTTFAutoResize* m_stoneLabel = nullptr;
    CCLabelTTFAutoResize* m_woodLabel = nullptr;
    CCLabelTTFAutoResize* m_foodLabel = nullptr;
    CCLabelTTFAutoResize* m_silverLabel = nullptr;
    CCLabelTTFAutoResize* m_incomeLabel = nullptr;
    CCLabelTTFAutoResize* m_goldLabel = nullptr;
    CCLabelTTFAutoResize* m_couponsLabel = nullptr;

    int m_metal = 0;
    int m_stone = 0;
    int m_wood = 0;
    int m_food = 0;
    int m_silver = 0;
    int m_gold = 0;
    int m_freePopulation = 0;
    int m_totalPopulation = 0;
    int m_populationCap = 0;
    int m_lordLevel = 0;
    int m_busyPopulation = 0;
    int m_growth = 0;
    int m_actionPoints = 0;
    int m_actionCap = 0;
    int m_income = 0;
    int m_coupons = 0;

    CSubDataProperty* m_cityStore = nullptr;
    CLordDataManage* m_lordStore = nullptr;
    TaskDataProvideModule* m_money = nullptr;
    int m_playerId = 0;
    PlayerInfo* m_profile = nullptr;

    PopupActiveAreaView* m_metalArea = nullptr;
    PopupActiveAreaView* m_stoneArea = nullptr;
    PopupActiveAreaView* m_woodArea = nullptr;
    PopupActiveAreaView* m_foodArea = nullptr;
    PopupActiveAreaView* m_silverArea = nullptr;
    PopupActiveAreaView* m_goldArea = nullptr;
    PopupActiveAreaView* m_populationArea = nullptr;
    PopupActiveAreaView* m_levelArea = nullptr;
    PopupActiveAreaView* m_actionArea = nullptr;
};
