// The shared pet widgets' tests: a game session in the city (CityScreenSession) with the pet names and
// descriptions in "PetDes.plist", animation rectangles in "PetAnimationRect.plist", the sprite frames the widgets
// name (sizes in points), and the player's pet manager ready to hold beasts. Widgets are added to the running
// scene, driven by taps on the manual clock and read back through their parts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupMessageView.h"
#include "Tests/Support/CityScreenSession.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace pet_widgets {

using assetbuilder::PlistValue;

// Passes no texture, so the frame carries only its name and size. That is enough for a sprite made
// by name to report its content size, which the layout checks measure.
inline void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

inline const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

// Stores every value as a string node, numbers included, so "Width" goes into the list as the text
// "100".
inline PlistValue entry(std::initializer_list<std::pair<const char*, std::string>> fields) {
    PlistValue value = PlistValue::dictionary();
    for (const auto& [name, text] : fields) value.set(name, PlistValue::string(text));
    return value;
}

class PetWidgetTest : public testing_support::CityScreenSession {
protected:
    // The order matters: the lists are written before the dictionaries load, and the manager is
    // fetched from the hub only after the session has been entered.
    void SetUp() override {
        CityScreenSession::SetUp();
        PlistValue names = PlistValue::dictionary();
        names.set("49001", entry({{"Name", "Wolf"}}));
        names.set("49002", entry({{"Name", "Bear"}}));
        names.set("49007", entry({{"Name", "Owl"}}));
        names.set("48002", entry({{"Name", "Boar"}}));
        names.set("21601", entry({{"Name", "Fang"}}));
        // The descriptions are printf-style formats with different argument types: 40101 takes a
        // floating value and prints a percent sign (2.5 gives "Attack up 2.5%"), while 40102 takes
        // an integer.
        names.set("40101", entry({{"Name", "Attack"}, {"Describe", "Attack up %.1f%%"}}));
        names.set("40102", entry({{"Name", "Defence"}, {"Describe", "Defence up %d"}}));
        assets->write("LocalPlist/PetDes.plist", names);
        PlistValue rects = PlistValue::dictionary();
        // The plain case, with no offset and scale 1. The next entry differs in all of that: zero
        // width, an offset of 10 and scale 2. 49007 has animation frames but no rectangle here.
        rects.set("49001", entry({{"Width", "100"}, {"High", "50"}, {"Left", "0"}, {"Top", "0"}, {"Scale", "1"},
                                  {"LightBand", "0"}}));
        rects.set("49002", entry({{"Width", "0"}, {"High", "50"}, {"Left", "10"}, {"Top", "10"}, {"Scale", "2"},
                                  {"LightBand", "5"}}));
        assets->write("LocalPlist/PetAnimationRect.plist", rects);
        LocalDataManage::GetIntance()->InitLocalDictionary();
        const struct {
            const char* name;
            float width, height;
        } frames[] = {
            {"goods_bg.png", 40, 40},        {"petLight.png", 48, 48},       {"Institue_lock.png", 20, 24},
            {"petEquipSingleBG.png", 40, 40}, {"petWar-small.png", 10, 10},  {"petGuard-small.png", 12, 12},
            {"exp_trans.png", 10, 10},       {"pet_rmp.png", 14, 14},        {"pet_rmp2.png", 14, 14},
            {"full_star25.png", 25, 25},     {"empty_star36.png", 36, 36},   {"full_star36.png", 36, 36},
            {"petBottom.png", 90, 30},       {"petAtk.png", 20, 20},         {"petDef.png", 20, 20},
            {"petBlance.png", 20, 20},       {"chat_button.png", 60, 25},    {"chat_button2.png", 60, 25},
            {"chat_button_gray.png", 60, 25}, {"recharge_background.png", 440, 280}, {"WarLogo.png", 100, 100},
            {"page_up_1.png", 20, 40},       {"page_up_2.png", 20, 40},      {"page_down_1.png", 20, 40},
            {"page_down_2.png", 20, 40},     {"exp_line.png", 20, 2},        {"close.png", 30, 30},
            {"close2.png", 30, 30},          {"button.png", 60, 25},         {"button2.png", 60, 25},
            {"button_gray.png", 60, 25},     {"49001.jpg", 82, 82},          {"49002.jpg", 82, 82},
            {"49007.jpg", 82, 82},           {"48002.jpg", 82, 82},          {"petGreenEgg.png", 50, 60},
        };
        for (const auto& f : frames) addFrame(f.name, f.width, f.height);
        // These names count from 1, whereas the animation frames below count from 0. Kinds 49002
        // and 48002 get a picture but no animation frames.
        for (int k = 1; k <= 10; ++k) addFrame("21601_" + std::to_string(k) + ".png", 40, 40);
        for (int k = 0; k < 12; ++k) addFrame("PetAnimation_49001_" + std::to_string(k) + ".png", 100, 50);
        for (int k = 0; k < 7; ++k) addFrame("PetAnimation_49007_" + std::to_string(k) + ".png", 100, 50);
        enter();
        pets = hub->GetPetManage();
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so a body can
        // use pets without checking it.
        ASSERT_NE(pets, nullptr);
        // The summon tab requests the beast list when this flag is false, so a test of that
        // request has to reset it first.
        pets->SetLoaded(true);
        // Removes a bubble left from entering the city, so that bubbleText reports only what the
        // test itself causes.
        PopupMessageView::GetsharedInstance()->dismissAlertView();
    }

    // A beast the manager holds: level, star, attribute kind, position.
    CPetData* hold(const ObjectID& key, int level = 1, int stars = 1, int kind = 0, int position = 0) {
        // The fixture has no delete for this beast. AddPet hands it to the manager, and the
        // returned pointer is good only while the manager keeps this record under the key.
        auto* beast = new CPetData(key);
        beast->SetPlayerProperty(OperateType_Set, 5501, level);
        beast->SetPlayerProperty(OperateType_Set, 5503, stars);
        // A kind or position of 0 leaves the property unset instead of storing a zero.
        if (kind) beast->SetPlayerProperty(OperateType_Set, 5504, kind);
        if (position) beast->SetPlayerProperty(OperateType_Set, 5511, position);
        pets->AddPet(key, beast);
        return beast;
    }

    engine::Scene* scene() const { return engine::Director::shared()->getRunningScene(); }

    // The text the bubble shows, "" when it is not shown.
    static std::string bubbleText();

    // Borrowed from the hub in SetUp and not freed here.
    CPetManager* pets = nullptr;
};

inline std::string PetWidgetTest::bubbleText() {
    PopupMessageView* bubble = PopupMessageView::GetsharedInstance();
    // The labels are read only while the bubble is up, so text left in them from an earlier
    // message is not reported.
    if (!bubble->isShowing()) return "";
    std::string text;
    // A message may sit in up to three line labels or in the wrapped label. Hidden or absent
    // labels are skipped and the visible ones are joined with no separator, so expected texts
    // contain no line breaks.
    for (int i = 0; i < 3; ++i)
        if (auto* line = bubble->getLineLabel(i); line && line->isVisible()) text += line->getString();
    if (auto* wrapped = bubble->getWrappedLabel(); wrapped && wrapped->isVisible()) text += wrapped->getString();
    return text;
}

} // namespace pet_widgets
