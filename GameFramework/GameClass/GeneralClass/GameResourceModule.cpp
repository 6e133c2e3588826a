/*
 * Builds the lists of sheet names and feeds them one by one to the shared frame cache, or takes
 * them out again. The lists are made afresh at each call, so loading and removing walk the same
 * names as long as the market type stays the same.
 */
#include "GameFramework/GameClass/GeneralClass/GameResourceModule.h"

#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"
#include "Platform/Android/MarketAPI.h"

namespace {

GameResourceModule* s_instance = nullptr;

const char* const kUIImage = "Image_General/UIImage/";

// "<dir>image<base>_1.plist" … "_<last>.plist".
void addNumbered(std::vector<std::string>& out, const std::string& stem, int last) {
    // The last number is included: a stem ending in "image22" with 4 gives "image22_1.plist" to
    // "image22_4.plist"; a last number below 1 adds nothing.
    for (int i = 1; i <= last; ++i)
        out.push_back(stem + "_" + std::to_string(i) + ".plist");
}

} // namespace

GameResourceModule* GameResourceModule::SharedIntance() {
    if (!s_instance) s_instance = new GameResourceModule();
    return s_instance;
}

void GameResourceModule::DestoryIntance() {
    // The destructor empties the frame cache; without an instance nothing is deleted and the cache
    // stays as it is.
    delete s_instance;
    s_instance = nullptr;
}

GameResourceModule::~GameResourceModule() {
    engine::SpriteFrameCache::shared()->removeSpriteFrames();
}

std::vector<std::string> GameResourceModule::startSheets() {
    std::vector<std::string> sheets = {"Image_MultiLanguage/image22.plist"};
    const int market = MarketAPI::GetSharedInstance()->getMarketType();
    // The parts join image22.plist rather than replace it, so these markets start with 8 sheets
    // and the others with 4.
    if (market == 503 || market == 522 || market == 524) addNumbered(sheets, "Image_MultiLanguage/image22", 4);
    for (const char* name : {"image15", "image14", "image1"})
        sheets.push_back(std::string(kUIImage) + name + ".plist");
    return sheets;
}

std::vector<std::string> GameResourceModule::gameSheets() {
    const std::string dir = kUIImage;
    std::vector<std::string> sheets;
    for (const char* name :
         {"image2", "image3", "image4", "image5", "image6", "image7", "image8", "image9", "image9_1", "image10",
          "image11", "image12", "image12_1", "image13", "image16", "image17", "image18", "image19"})
        sheets.push_back(dir + name + ".plist");
    addNumbered(sheets, dir + "image19", 5);
    sheets.push_back(dir + "image20.plist");
    sheets.push_back(dir + "image20_1.plist");
    sheets.push_back(dir + "image21.plist");
    // With these the list reaches its 50: 18 named sheets, 5 parts of image19, image20 and
    // image20_1, image21 and its 24 parts.
    addNumbered(sheets, dir + "image21", 24);
    return sheets;
}

void GameResourceModule::InitModule() {
    // GetFileFullPath looks in the writable directory by bare file name, so "image22.plist" there
    // wins over "Image_MultiLanguage/image22.plist"; sheet names must therefore differ across
    // directories.
    for (const std::string& sheet : startSheets())
        AddImageResource(GetFileFullPath(sheet));
}

void GameResourceModule::LoadImageResourceAfterLogin() {
    for (const std::string& sheet : gameSheets())
        AddImageResource(GetFileFullPath(sheet));
}

void GameResourceModule::RemoveAllImageResource() {
    for (const std::string& sheet : startSheets())
        RemoveImageResource(GetFileFullPath(sheet));
    for (const std::string& sheet : gameSheets())
        RemoveImageResource(GetFileFullPath(sheet));
}

void GameResourceModule::AddImageResource(const std::string& fullPath) {
    engine::SpriteFrameCache::shared()->addSpriteFramesWithFile(fullPath);
}

void GameResourceModule::RemoveImageResource(const std::string& fullPath) {
    engine::SpriteFrameCache::shared()->removeSpriteFramesFromFile(fullPath);
}
