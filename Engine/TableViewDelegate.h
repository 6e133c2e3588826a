// What a table view tells its delegate, besides the scroll view's calls: a cell tapped (a touch that began on
// it and ended inside the view without becoming a drag), a cell pressed and released (highlight), and a cell
// about to be recycled. All default to nothing.
#pragma once

#include "Engine/ScrollViewDelegate.h"

namespace engine {

class TableView;
class TableViewCell;

class TableViewDelegate : public ScrollViewDelegate {
public:
    virtual void tableCellTouched(TableView*, TableViewCell*) {}
    virtual void tableCellHighlight(TableView*, TableViewCell*) {}
    virtual void tableCellUnhighlight(TableView*, TableViewCell*) {}
    virtual void tableCellWillRecycle(TableView*, TableViewCell*) {}
};

} // namespace engine
