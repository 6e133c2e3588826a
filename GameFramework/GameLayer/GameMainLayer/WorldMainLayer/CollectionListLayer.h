// The bookmark list (screen tag 46, z-order 89), opened from the find-and-go dialog: one row per bookmarked player of
// the military relations, the first bookmark lowest, and the count against the limit of 50. It is the military net
// module's view delegate from its initialisation until it closes or leaves the scene, so that a removal's answer
// redraws it. Modal: it swallows every touch at -128; its table takes touches first at -129.
#pragma once

#include <vector>

#include "Engine/Layer.h"
#include "Engine/TableViewDataSource.h"
#include "Engine/TableViewDelegate.h"
#include "Framework/NetworkFramework/SocketConn/ViewShowRefreshDelegate.h"

class CCLabelTTFAutoResize;
class CPlayMilitaryRelation;
namespace engine {
class TableView;
}

class CollectionListLayer : public engine::Layer,
                            public engine::TableViewDelegate,
                            public engine::TableViewDataSource,
                            public ViewShowRefreshDelegate {
public:
    static constexpr int kLimit = 50;
    static constexpr int kTouchPriority = -128;
    static constexpr int kTablePriority = -129;

    ENGINE_CREATE_FUNC(CollectionListLayer)
    bool init() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void RefreshView() override;

    void receiveInfo(std::vector<int> ids);
    void SetLimitCurrent(int count);
    void closeButtonCallBack(engine::Object* sender);

    CCLabelTTFAutoResize* getCountLabel() const { return mCountLabel; }
    engine::TableView* getTableView() const { return mTableView; }

private:
    void leaveModule();

    CCLabelTTFAutoResize* mCountLabel = nullptr;
    int mReceivedCount = 0;
    int mLimit = 0;
    engine::TableView* mTableView = nullptr;
    std::vector<int> mReceivedIDs;
    CPlayMilitaryRelation* mStore = nullptr;
};
