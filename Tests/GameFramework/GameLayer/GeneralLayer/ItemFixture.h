// What the item popup tests share: the development property lists with a few goods of every kind on top
// (equipment 6101 of the development lists, relics 29005 and 29006, war beast 56010), their configuration values, the
// popup's stretched picture, a headless engine with a running scene, and the shared popup back at its start.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Scene.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/WorldMap/RelicExchangeDataManage.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemView.h"
#include "Tests/GameFramework/GameLayer/GeneralLayer/ScreenFixture.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/LogCapture.h"
#include "Tools/AssetBuilder/DevelopmentPlists.h"

namespace item_test {

using assetbuilder::PlistValue;

inline PlistValue named(const std::string& name, const std::string& describe) {
    return PlistValue::dictionary().set("Name", PlistValue::string(name)).set("Describe", PlistValue::string(describe));
}

// The development dictionary of a per-language file, to add entries to.
inline PlistValue developmentFile(const std::string& name) {
    for (const auto& file : assetbuilder::developmentDictionaries())
        if (file.first == "LocalPlist/" + name) return file.second;
    return PlistValue::dictionary();
}

// A description that wraps into four lines at 140 points (more than 50 high).
inline std::string longText() {
    return std::string(23, 'a') + " " + std::string(23, 'b') + " " + std::string(23, 'c') + " " + std::string(23, 'd');
}

inline const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

class ItemFixture : public ::testing::Test {
protected:
    ItemFixture() {
        resetSingletons();
        PlistValue relics = PlistValue::dictionary();
        relics.set("29005", named("Saint's cup", longText()));
        relics.set("29006", named("Saint's nail", "Small"));
        assets.write("LocalPlist/RelicDescribe.plist", relics);
        PlistValue pets = developmentFile("PetDes.plist");
        pets.set("56010", named("Fire spirit", "Burns"));
        assets.write("LocalPlist/PetDes.plist", pets);
        // 48 pixels: 24 points, cells of 8 points.
        std::filesystem::create_directories(assets.root() + "Image_General/stretchImage");
        std::ofstream(assets.root() + "Image_General/stretchImage/g_notice.png", std::ios::binary)
            << screen_test::png(48, 48);
        LocalDataManage* store = LocalDataManage::GetIntance();
        store->SetSingleKeyProperty(6101, {{5304, 12.7f}, {5305, 8}, {5306, 3}, {5307, 21}, {5219, 5}});
        scene = driver.runScene();
        PopupItemView* popup = PopupItemView::GetsharedInstance();
        if (popup->getParent()) popup->removeFromParentAndCleanup(false);
        popup->setTouchPriority(PopupItemView::kDefaultTouchPriority);
        popup->dismissAlertView();
    }
    ~ItemFixture() override {
        PopupItemView* popup = PopupItemView::GetsharedInstance();
        if (popup->getParent()) popup->removeFromParentAndCleanup(false);
        resetSingletons();
    }
    static void resetSingletons() {
        CCLocalizedString::DestoryIntance();
        LocalDataManage::DestoryIntance();
        GeneralDataManage::DestoryIntance();
        RelicExchangeDataManage::DestroyInstance();
    }
    static PopupItemView* popup() { return PopupItemView::GetsharedInstance(); }

    testing_support::LogCapture log;
    testing_support::GameAssets assets;
    testing_support::EngineDriver driver;
    engine::Scene* scene = nullptr;
};

} // namespace item_test
