// The screen waiting for a rankings answer: it is handed the head (column key → title) and the rows (row index →
// row dictionary) the rankings service just read; it does not own them.
#pragma once

namespace engine {
class Dictionary;
}

class RankDelegate {
public:
    virtual void requestSuccexx(engine::Dictionary* /*head*/, engine::Dictionary* /*page*/) {}

protected:
    ~RankDelegate() = default;
};
