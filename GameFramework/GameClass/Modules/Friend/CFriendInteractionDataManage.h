// Action-point gifts between friends (the hub's GetFriendInteraction). At its least here: the hub creates, clears and
// deletes it.
#pragma once

class CFriendInteractionDataManage {
public:
    CFriendInteractionDataManage() = default;
    ~CFriendInteractionDataManage() { clearData(); }
    CFriendInteractionDataManage(const CFriendInteractionDataManage&) = delete;
    CFriendInteractionDataManage& operator=(const CFriendInteractionDataManage&) = delete;

    void clearData() {}
};
