// The password dialog (screen tag 92, z 2), one dialog for four tasks chosen by its mode:
//   1  change the login password of the current account (LoginNetModule::ChangePassWord, 4097/11);
//   2  change the security lock (the storage's sell password; StorageNetModule::CTS_SetSellPassw, 4112/24);
//   3  set the security lock (the same request, without an old password);
//   4  enter the security lock to confirm a protected action (2 and 3 demolish the set building, 2 first calling
//      the close callback; 4 the blacksmith's equipment sale; 5 the backpack's discard; 6 the sale of the
//      equipment shown in the open backpack's panel; any other runs nothing and leaves the dialog open), marking in the storage model that the lock was entered.
// Checks (lengths in bytes, texts compared byte for byte; a new password is 6 to 20 bytes) fail with a
// one-button alert and keep the typed texts; nothing is sent. In mode 1 the old password is compared with the
// one remembered for the chosen server; when none is remembered (none saved, or it cannot be read) the
// comparison is left to the server, whose answer (4097/12) decides.
//
// Passwords and the security lock are never logged or written to a file by the dialog. Keyboard focus follows
// the text-entry rule (TextEntryTouch): a tap in a shown field attaches it (the dialog slides up by 50 in
// 0.3 s), a tap elsewhere slides the dialog back to the centre; a drag changes nothing. Touch: targeted at
// -128, swallowing every touch; its buttons' menu at -129. Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"
#include "Engine/TextFieldDelegate.h"
#include "GameFramework/GameClass/Modules/City/BuildSiteKey.h"
#include "GameFramework/GameLayer/LoginLayer/TextEntryTouch.h"

namespace engine {
class Menu;
class Sprite;
class TextFieldTTF;
} // namespace engine
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CEquipInfo;
struct BuildStruct;

class UpdatePasswd : public engine::Layer, public engine::TextFieldDelegate {
public:
    enum Mode { kLoginPassword = 1, kChangeLock = 2, kSetLock = 3, kEnterLock = 4 };
    enum Field { kOldField = 0, kNewField = 1, kConfirmField = 2, kFieldCount = 3 };
    static constexpr std::size_t kMinLength = 6, kMaxLength = 20;
    static constexpr float kSlide = 0.3f;
    // The protected actions of mode 4 that sell the smithy sale tab's selected equipment and the equipment shown
    // in the open backpack's panel.
    static constexpr int kSmithySale = 4;
    static constexpr int kBackpackSale = 6;
    // The sale gate: in store channel 509, with a sell password set and not yet entered, a piece above 7999 asks
    // for the password first. Then a dialog in mode 4 for the action opens (tag 92, z 2 or above the window of
    // opener) and the answer is true; otherwise false, and the caller sells at once.
    static bool askBeforeSale(const engine::Node* opener, const CEquipInfo* piece, int action);

    ENGINE_CREATE_FUNC(UpdatePasswd)
    bool init() override;
    void initView();
    // Sets the mode, resets the protected action to 0 and shapes the dialog for the mode.
    void initData(int mode);

    void setCharIndex(int action) { m_action = action; }
    int getCharIndex() const { return m_action; }
    // The building that actions 2 and 3 demolish, kept by its key in the shown city: the demolition looks the
    // record up when it is confirmed and sends nothing (logged) once the building has gone from its site.
    void setBuildStruct(const BuildStruct* building) { m_building = BuildSiteKey::ofShownCity(building); }
    // The callback that action 2 runs with the dialog.
    void setCloseDelegate(engine::Object* target, engine::SEL_CallFuncO selector);

    void OKBtnClick(engine::Object* sender = nullptr);
    void CloseBtnClick(engine::Object* sender = nullptr);
    void CancelBtnClick(engine::Object* sender = nullptr);
    // Slides the dialog back to the window's centre.
    void dismisskeyboard();

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {}

    bool onTextFieldAttachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* field) override;
    bool onTextFieldInsertText(engine::TextFieldTTF*, const char*, int) override { return false; }
    bool onTextFieldDeleteBackward(engine::TextFieldTTF*, const char*, int) override { return false; }

    int getMode() const { return m_mode; }
    // Null outside 0 … kFieldCount - 1.
    engine::TextFieldTTF* getField(int field) const;
    engine::Sprite* getFieldBackground(int field) const;
    engine::Sprite* getKeyIcon(int field) const;
    engine::Sprite* getBackground() const { return m_background; }
    CCLabelTTFAutoResize* getTitle() const { return m_title; }
    CCLabelTTFAutoResize* getHint() const { return m_hint; }
    CCMenuItemButton* getCloseButton() const { return m_closeButton; }
    CCMenuItemButton* getOkButton() const { return m_okButton; }
    CCMenuItemButton* getCancelButton() const { return m_cancelButton; }

private:
    static bool validField(int field) { return field >= kOldField && field < kFieldCount; }
    static bool validLength(const std::string& text) { return text.size() >= kMinLength && text.size() <= kMaxLength; }
    void showRow(int field, bool shown);
    void close();
    // The OK check of each mode; the alert key of a failed check, or null when the mode's action ran.
    const char* checkLoginPassword();
    const char* checkLock(bool withOld);
    void enterLock();
    void runProtectedAction();
    void demolish();

    engine::TextFieldTTF* m_fields[kFieldCount] = {};
    engine::Sprite* m_background = nullptr;
    CCMenuItemButton* m_closeButton = nullptr;
    CCLabelTTFAutoResize* m_title = nullptr;
    CCLabelTTFAutoResize* m_hint = nullptr;
    engine::Sprite* m_fieldBackgrounds[kFieldCount] = {};
    engine::Sprite* m_keyIcons[kFieldCount] = {};
    CCMenuItemButton* m_okButton = nullptr;
    CCMenuItemButton* m_cancelButton = nullptr;
    int m_mode = kLoginPassword;
    int m_action = 0;
    TextEntryTouch m_touch;
    BuildSiteKey m_building;
    engine::Object* m_closeTarget = nullptr;
    engine::SEL_CallFuncO m_closeSelector = nullptr;
};
