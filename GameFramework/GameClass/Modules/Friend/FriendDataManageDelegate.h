// The callbacks through which the friends store tells its one listener the outcome of a friend answer, each with
// the answer's result byte (0 success, otherwise the server's error code); each does nothing by default. The
// store holds the listener by plain pointer; the interface is never deleted through.
#pragma once

class FriendDataManageDelegate {
public:
    virtual void AddFriendBack(unsigned char /*result*/) {}
    virtual void DelFriendBack(unsigned char /*result*/) {}
    virtual void LoadFriendListBack(unsigned char /*result*/) {}
    virtual void ValidateFriendBack(unsigned char /*result*/) {}
    virtual void LoadNeighborsListBack(unsigned char /*result*/) {}
    virtual void LoadEnemyListBack(unsigned char /*result*/) {}
    virtual void DelEnemyBack(unsigned char /*result*/) {}

protected:
    ~FriendDataManageDelegate() = default;
};
