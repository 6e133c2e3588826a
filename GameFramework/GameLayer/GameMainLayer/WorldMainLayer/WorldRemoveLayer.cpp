#include "GameFramework/GameLayer/GameMainLayer/WorldMainLayer/WorldRemoveLayer.h"

void WorldRemoveLayer::setCurrentCell(int x, int y) {
    mCurrentX = std::to_string(x);
    mCurrentY = std::to_string(y);
}

void WorldRemoveLayer::setMoveCell(int x, int y) {
    mMoveX = std::to_string(x);
    mMoveY = std::to_string(y);
}
