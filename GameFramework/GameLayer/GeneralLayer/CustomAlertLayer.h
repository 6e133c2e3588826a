// The program's one modal message box: a 280 × 125 panel ("al_alert.png") with a text and either confirm and
// cancel (type 0) or confirm alone (any other type), shown in the current scene at z 105 under tag 55, above
// everything but the novice guide and the busy indicator, as a window that opens by itself (AddLayerOnTop: the guide
// stands aside for it). While shown it claims and swallows every touch at -1024; its buttons, at -1025, see touches
// first.
//
// One shared instance: created by the first GetsharedInstance (holding its own reference, so it stays valid
// outside any scene), gone when closed (closeButtonCallBack) or forgotten (DestroyInstance); the next
// GetsharedInstance builds a fresh one with the default titles. MessageTitleType clears the callbacks, so
// callers set them after it. The callback target is retained while its question is shown and let go when the
// question ends: at the answer (before the callback runs, so a callback may ask a further question), at the close,
// when the instance is forgotten and when the next message replaces the question. A target may so outlive its
// screen; what acts from an answer acts on values it kept and looks its records up again. Confirm: click sound, confirm callback, novice-guide step 41 offered, then the
// panel shrinks for 0.3 s and the alert closes, unless the callback asked to keep it open
// (SetViewHideWhenDoubleView) for a further message. Cancel: cancel callback, closed at once, click sound.
// A message shown while the panel is shrinking stops the shrinking, so it is not closed by the earlier press.
// Rendering thread only.
#pragma once

#include <string>

#include "Engine/Layer.h"

namespace engine {
class Sprite;
}
class CCLabelTTFAutoResize;
class CCMenuItemButton;
class CCMenuManage;

// The type is an int from the callers (any value but 0 shows the single button), so the enum holds every int.
enum Alert_Type : int {
    AlertTypeConfirmCancel = 0,
    AlertTypeConfirm = 1,
};

class CustomAlertLayer : public engine::Layer {
public:
    static constexpr int kTag = 55;
    static constexpr int kZOrder = 105;
    static constexpr int kTouchPriority = -1024;
    static constexpr int kButtonPriority = -1025;
    static constexpr int kGuideStep = 41;
    static constexpr std::size_t kLongText = 100;
    static constexpr const char* kClickSound = "Sound_Android/click.ogg";

    static CustomAlertLayer* GetsharedInstance();
    bool init() override;

    virtual void closeButtonCallBack(engine::Object* sender);
    // Forgets the shared instance without removing it from its scene (leaving the game).
    virtual void DestroyInstance();
    virtual void MessageTitleType(const char* text, int type);
    virtual void setDelegateOKMethCancelMeth(engine::Object* target, engine::SEL_CallFuncO okMethod,
                                             engine::SEL_CallFuncO cancelMethod);
    // Replaces the button titles for the life of the instance; a null one stays.
    virtual void SetStrInYesNO(const char* yes, const char* no);
    virtual void showAlertView();
    virtual void dismissAlertView();
    virtual void BtnOKAction(engine::Object* sender);
    virtual void BtnCancelAction(engine::Object* sender);
    void SetViewHideWhenDoubleView(bool keepOpen) { m_keepOpen = keepOpen; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    static CustomAlertLayer* sharedInstance() { return s_instance; }
    Alert_Type getAlertType() const { return m_type; }
    engine::Layer* getPanel() const { return m_panel; }
    CCLabelTTFAutoResize* getMessageLabel() const { return m_label; }
    CCMenuItemButton* getConfirmButton() const { return m_confirm; }
    CCMenuItemButton* getCancelButton() const { return m_cancel; }

private:
    // The end of the shrinking.
    void closeAfterDismiss();
    // Lets the question's target go and forgets its methods.
    void clearCallbacks();
    // Ends the question and runs its answer on the target, which stays alive for the call.
    void answer(engine::SEL_CallFuncO method);
    // Hands the shared instance's own reference to the pool and clears the pointer.
    static void forget();

    static CustomAlertLayer* s_instance;
    engine::RefPtr<engine::Object> m_target;
    engine::SEL_CallFuncO m_okMethod = nullptr;
    engine::SEL_CallFuncO m_cancelMethod = nullptr;
    engine::Sprite* m_sprite = nullptr;
    CCMenuItemButton* m_confirm = nullptr;
    CCMenuItemButton* m_cancel = nullptr;
    CCLabelTTFAutoResize* m_label = nullptr;
    Alert_Type m_type = AlertTypeConfirm;
    engine::Layer* m_panel = nullptr;
    bool m_keepOpen = false;
};
