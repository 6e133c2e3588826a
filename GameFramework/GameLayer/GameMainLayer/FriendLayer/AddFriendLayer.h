// The add-friend popup (z-order 4, no tag, at most one, opened by the friends window's list tab): a player id
// typed into a digits-only field and checked before it is sent, and a neighbours tab whose tiles offer a friend
// request. The keyboard raises the popup and lowers it back. While built it is the profile module's add-friend
// screen; it withdraws when it goes (only while it is still the one registered). The neighbour question asks about
// the pressed tile's player and, at OK, invites him while he is still a neighbour: a neighbours' answer may rebuild
// the list meanwhile and move the selection to another tile.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameLayer/GeneralLayer/CCPRTLayer.h"

namespace engine {
class TextFieldTTF;
}
class CloseFriendLayer;
class PlayerListLayer;

class AddFriendLayer : public CCPRTLayer, public engine::TextFieldDelegate {
public:
    static constexpr int kLowestId = 1000001;
    static constexpr int kHighestId = 9999998;

    ENGINE_CREATE_FUNC(AddFriendLayer)
    ~AddFriendLayer() override;

    bool init() override;
    // Builds the view once; every call names the popup to the profile module.
    void initView();
    void initNeighor();
    void initQQFriend() {}
    void setParentTab(CloseFriendLayer* tab) { m_parentTab = tab; }

    void btnTabCallBack(engine::Object* sender = nullptr);
    void closeButtonCallBack(engine::Object* sender = nullptr);
    void pressScrollLayer(engine::Object* sender = nullptr);
    void pressAlertOK(engine::Object* sender = nullptr);
    void pressBTNAddFriend(engine::Object* sender = nullptr);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* text, int length) override;
    void showUpKeyBoard();
    void dismissKeyBoard();

    void STC_loadNeighorBack(unsigned char result);
    void STC_laodAddFriendBack(unsigned char /*result*/) {}

    PlayerListLayer* getPlayerList() const { return m_playerList; }
    engine::TextFieldTTF* getTextField() const { return m_textField; }
    bool isKeyboardUp() const { return m_isKeyboardUp; }

    // The decimal player id of the text, or -1 when it is not one or does not fit an int.
    static int parsePlayerId(const std::string& text);

private:
    CloseFriendLayer* m_parentTab = nullptr;
    PlayerListLayer* m_playerList = nullptr;
    engine::TextFieldTTF* m_textField = nullptr;
    int m_neighborPage = 0;
    // The neighbour the question is about (0 for none).
    int m_askedPlayerId = 0;
    bool m_isKeyboardUp = false;
    bool m_built = false;
    engine::Point m_touchBeganPoint = engine::Point(-1, -1);
};
