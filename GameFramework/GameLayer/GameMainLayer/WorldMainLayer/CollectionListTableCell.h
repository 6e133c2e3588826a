// One row of the bookmark list: a bookmarked player's id, name and cell, with a button that shows him on the world
// map and one that removes the bookmark after a confirmation (for the player it asked about, while he is still
// bookmarked: the row may show another by then). A row whose player is not cached keeps what it
// showed. A press whose button lies outside the list's visible rectangle is ignored. Rendering thread only.
#pragma once

#include "Engine/TableViewCell.h"

class CCLabelTTFAutoResize;
class CCMenuItemButton;
namespace engine {
class Menu;
class Sprite;
} // namespace engine

class CollectionListTableCell : public engine::TableViewCell {
public:
    static constexpr const char* kIdentifier = "cell-identifier";

    ENGINE_CREATE_FUNC(CollectionListTableCell)
    bool init() override;

    void setContent(int playerId);
    void btnSurePressed(engine::Object* sender);
    void btnDeletePressed(engine::Object* sender);
    void playerDelete(engine::Object* sender);

    int getPlayerID() const { return mPlayerID; }
    CCLabelTTFAutoResize* getIdLabel() const { return mIdLabel; }
    CCLabelTTFAutoResize* getNameLabel() const { return mNameLabel; }
    CCLabelTTFAutoResize* getCellLabel() const { return mCellLabel; }
    CCMenuItemButton* getSureButton() const { return mBtnSure; }
    CCMenuItemButton* getDeleteButton() const { return mBtnDelete; }

private:
    bool pressIsVisible(engine::Node* button) const;

    CCLabelTTFAutoResize* mIdLabel = nullptr;
    CCLabelTTFAutoResize* mNameLabel = nullptr;
    CCLabelTTFAutoResize* mCellLabel = nullptr;
    engine::Sprite* mLine = nullptr;
    CCMenuItemButton* mBtnSure = nullptr;
    CCMenuItemButton* mBtnDelete = nullptr;
    engine::Menu* mMenu = nullptr;
    int mPlayerID = 0;
    // The player the removal question asked about.
    int mAskedPlayer = 0;
    int mMapX = 0;
    int mMapY = 0;
};
