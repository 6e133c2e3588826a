/*
 * Prepares a game session in which the farm can be entered, answered and tapped without a server.
 * SetUp writes the assets and configuration, then fills the data hub with two players and starts a
 * plain scene. Entering a farm sends the real request, feeds a locally built snapshot to the
 * handler and runs one frame so the farm scene takes over. After that, tests tap soils through
 * computed screen points, feed further answers with reply and read the results from map layers,
 * sounds and player properties.
 */
#include "Tests/Support/FarmSession.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/AudioEngine.h"
#include "Engine/Clock.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Engine/TMXLayer.h"
#include "Engine/TMXTiledMap.h"
#include "Engine/Touch.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Farm/CFarmModule.h"
#include "GameFramework/GameClass/Modules/Farm/FarmNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPManager.h"
#include "GameFramework/GameClass/Modules/VIP/CVIPPlayer.h"
#include "GameFramework/GameLayer/GameMainLayer/FarmLayer/CCFarm.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameLayer/GeneralLayer/UILayerTag.h"
#include "GameFramework/GameMapLayer/FarmMap/FarmMapLayer.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/FarmMapAssets.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ShellRecorder.h"

using assetbuilder::ConfigTable;

namespace testing_support {

std::vector<ConfigTable> FarmSession::extraTables() const {
    // The id does not identify a seed by itself: 1 occurs with both SortId 12001 and 12003.
    ConfigTable seeds("L_ResourceSeed", "id SortId Output UseUpTime UsePopulation", "id");
    seeds.row({1, 12001, 300, 120, 10}).row({2, 12002, 400, 240, 15}).row({1, 12003, 500, 300, kSeedPopulation});
    ConfigTable tree("L_MoneyTree", "NeedKick Output UseUpTime");
    tree.row({3, 50, 3600});
    ConfigTable farmHouse("L_Build_1011", "id CurLevelOwn NextLevelOwn", "id");
    farmHouse.row({1, 4, 1}).row({2, 6, 2}).row({3, 8, 3});
    return {seeds, tree, farmHouse};
}

// Extends the city's names rather than replacing them. Resources carry their text under "Name" and
// crops under "Other", so an entry added under the wrong field would not match its group.
assetbuilder::PlistValue FarmSession::farmNames() {
    assetbuilder::PlistValue names = cityNames();
    const char* resources[][2] = {
        {"5001", "Grain"}, {"5002", "Wood"}, {"5003", "Stone"}, {"5004", "Iron"}, {"5027", "Silver"}};
    for (const auto& r : resources)
        names.set(r[0], assetbuilder::PlistValue::dictionary().set("Name", r[1]));
    const char* crops[][2] = {{"12001", "Rice"}, {"12002", "Pine"}, {"12003", "Ore"}, {"12004", "Rock"}};
    for (const auto& c : crops)
        names.set(c[0], assetbuilder::PlistValue::dictionary().set("Other", c[1]));
    return names;
}

// The base SetUp has to come first, because the asset folder, scratch path and log used below
// belong to the session. Any configuration left from before is dropped before this test's tables
// are loaded.
void FarmSession::SetUp() {
    GameSession::SetUp();
    forgetCityConfiguration();
    engine::Clock::shared().setCalendarSeconds(kGameTime);
    writeFarmAssets(*assets);
    // The news formats by event kind, taking the arguments in the order the news gives them.
    assets->write("LocalPlist/FarmEvent.plist", assetbuilder::PlistValue::dictionary()
                                                    .set("0", "%s stole%s")
                                                    .set("1", "%s watered")
                                                    .set("2", "%s took%s")
                                                    .set("3", "%s gave %d %s"));
    // The screens' box pictures, 12 × 12 pixels.
    for (const char* box : {"clarityFrame", "seedBG", "seedBG_2", "exp_line"})
        assets->writeFile(std::string("Image_General/stretchImage/") + box + ".png", pngHeader(12, 12));
    // A failed assertion leaves SetUp here, and GoogleTest then skips the test body, so no test
    // runs with the pointers assigned below still unset.
    ASSERT_TRUE(loadCityConfiguration(*assets, scratch.path(), extraTables(), farmNames()));
    hub = GeneralDataManage::GetIntance();
    hub->SetPlayID(kOwn);
    // The same moment that writeSnapshotWith sends as the server time, so the hub and the snapshot
    // agree on what time it is.
    hub->SetCurGameTime("2024-01-01 12:00:00");
    city = hub->GetPlayerSceneDataPointer();
    set(5007, 100);
    set(5009, 40);
    for (int id : {kOwn, kFriend}) {
        PlayerInfo profile;
        profile.playerID = id;
        profile.mName = id == kOwn ? "Own" : "Friend";
        profile.castleLevel = 2;
        hub->GetPlayerInfoDataPointer()->AddPlayInfo(&profile);
    }
    auto* vip = new CVIPPlayer();
    vip->playerId = kOwn;
    vip->vipPoints = 150;
    vip->isVip = 1;
    hub->GetVIPDataManage()->AddVIPPlayer(vip);
    player = CGamePlayer::GetInstance();
    // A scene runs before the farm, as the city or the login does, so the farm takes over at the next frame.
    engine::Director::shared()->runWithScene(engine::Scene::create());
    // Comes last so that a test's log starts without the entries made by this preparation.
    log->clear();
}

// At 1136 × 640 the fixed height keeps 320 design points and widens the view to 1136 × 320 / 640 =
// 568 points.
void FarmSession::useWideWindow() {
    engine::GLView* view = engine::GLView::shared();
    view->setFrameSize(1136, 640);
    view->setDesignResolutionSize(480, 320, engine::ResolutionPolicy::FixedHeight);
}

void FarmSession::TearDown() {
    GameSession::TearDown();
    forgetCityConfiguration();
}

// Soil 2 was planted one minute before the server time, and the money tree is still collecting
// waterings.
void FarmSession::writeSnapshot(CommandMessage& m) {
    writeSnapshotWith(m, "2024-01-01 11:59:00", nullptr);
}

void FarmSession::writeSnapshotWith(CommandMessage& m, const char* planted, const char* countdownBegin) {
    writeFarmSnapshot(m, planted, "2024-01-01 12:00:00", countdownBegin);
}

// Goes through the whole entry: request, snapshot, scene change. The check on the sent command is
// not fatal, so a test continues after a mismatch; when nothing was sent there is no request to
// answer and the result is null. The records are cleared before the request, to compare this
// command alone, and again at the end, so a test sees what happens after entry.
FarmMapLayer* FarmSession::enter(bool visit, int owner, void (*snapshot)(CommandMessage&)) {
    ShellRecorder::clear();
    player->RequestGameInfoStatu(1, visit, owner);
    const std::vector<SentCommand> sent = sentCommands();
    EXPECT_EQ(sentCommandNames(), std::vector<std::string>{"4103/1"});
    if (sent.empty()) return nullptr;
    answerFarmRequest(snapshot);
    // The new scene takes over within a frame; a dt of 0 lets that happen without moving the
    // clock.
    driver->frame(0);
    CustomIndicator::sharedInstance()->StopRunning();
    ShellRecorder::clear();
    engine::AudioEngine::shared()->clearCalls();
    log->clear();
    return mapLayer();
}

// The message is rebuilt from its wire bytes, so the handler reads it from the start as it would a
// received one. It is destroyed when this returns. The snapshot goes to the data initialisation
// module, whereas reply feeds the farm's own module.
void FarmSession::answerFarmRequest(void (*snapshot)(CommandMessage&)) {
    CommandMessage built(4103);
    built.PutAction(2);
    snapshot(built);
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
    CDataInitNetModule::GetSharedInstance()->cmdHandle(received.get());
}

FarmMapLayer* FarmSession::enterFarm(void (*snapshot)(CommandMessage&)) {
    return enter(false, 0, snapshot);
}

FarmMapLayer* FarmSession::enterFriendFarm(void (*snapshot)(CommandMessage&)) {
    return enter(true, kFriend, snapshot);
}

FarmMapLayer* FarmSession::mapLayer() const {
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    // The map is looked up as the child with tag 0; the cast gives null when another kind of scene
    // is running.
    return scene ? dynamic_cast<FarmMapLayer*>(scene->getChildByTag(0)) : nullptr;
}

CCFarm* FarmSession::farmScreen() const {
    return dynamic_cast<CCFarm*>(GeneralLayerManager::getInstance()->GetUILayerByTag(kTagCCFarm));
}

CFarmModule* FarmSession::farm() const {
    return ModuleManager::GetInstance()->GetFarmModule();
}

void FarmSession::reply(unsigned short action, const BodyWriter& write) {
    CommandMessage built(4103);
    built.PutAction(action);
    // Without a writer the answer consists of the action alone.
    if (write) write(built);
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
    FarmNetModule::GetsharedInstance()->cmdHandle(received.get());
}

namespace {
// 0 means an empty cell but also a missing map or layer, so a test expecting 0 should first make
// sure that the map is there.
unsigned gidOf(engine::TMXTiledMap* map, const char* layer, int column, int row) {
    engine::TMXLayer* tiles = map ? map->layerNamed(layer) : nullptr;
    return tiles ? tiles->tileGIDAt(engine::Point(static_cast<float>(column), static_cast<float>(row))) : 0;
}
} // namespace

unsigned FarmSession::gridGid(const char* layer, int column, int row) const {
    FarmMapLayer* map = mapLayer();
    return gidOf(map ? map->GetFarmMap() : nullptr, layer, column, row);
}

unsigned FarmSession::backgroundGid(const char* layer, int column, int row) const {
    FarmMapLayer* map = mapLayer();
    return gidOf(map ? map->GetBackGroundLayer() : nullptr, layer, column, row);
}

// Turns a grid cell into a GL point for a tap, going through the position in the layer so that the
// map's scrolling and scale are included. Without a farm map it returns the origin.
engine::Point FarmSession::cellPoint(int m, int n) const {
    FarmMapLayer* map = mapLayer();
    engine::TMXLayer* top = map && map->GetFarmMap() ? map->GetFarmMap()->layerNamed("Selected_Layer") : nullptr;
    if (!top) return engine::Point();
    // The inverse of the map's grid arithmetic, at the middle of the cell.
    const double hw = 30, hh = 15, W = kFarmColumns, H = kFarmRows;
    const double a = m, b = n + 0.5;
    // The 30 and 15 are half the tile's 60 × 30 pixels. For cell (1, 1), a is 1 and b is 1.5, so x
    // = 30 × 19.5 / 2 = 292.5 and y = 15 × (9.75 - 10 + 20 - 1) = 281.25.
    const double x = hw * (W + a - b) / 2;
    const double y = hh * (x / hw - W / 2 + H - a);
    return top->convertToWorldSpace(engine::Point(static_cast<float>(x), static_cast<float>(y)));
}

// Takes a point in the background map's own coordinates; without that map the point comes back
// unchanged.
engine::Point FarmSession::backgroundPoint(const engine::Point& node) const {
    FarmMapLayer* map = mapLayer();
    return map && map->GetBackGroundLayer() ? map->GetBackGroundLayer()->convertToWorldSpace(node) : node;
}

void FarmSession::tapAt(const engine::Point& glPoint) {
    driver->touchDown(glPoint);
    driver->touchUp(glPoint);
}

void FarmSession::tapSoil(int soilId) {
    const int p = LocalDataManage::GetIntance()->GetFarmPicturePosition(soilId, 0);
    // Soils cover 3 × 3 cells and the + 1 picks the middle one. Positions 1 to 25 fill rows of
    // five: 7 gives cell (4, 4). Later ones line up in column 16: 27 gives (16, 4). Positions
    // count from 1, so 0 would give a cell outside the grid.
    const int m = p <= 25 ? 3 * ((p - 1) % 5) + 1 : 16, n = p <= 25 ? 3 * ((p - 1) / 5) + 1 : 3 * (p - 26) + 1;
    tapAt(cellPoint(m, n));
}

// Taps one point in from the bottom left corner, then runs 18 frames of 1/30 s so that whatever
// the tap started has time to play.
void FarmSession::dismissPopups() {
    driver->tap(engine::Point(1, 1));
    driver->runFor(0.6);
}

bool FarmSession::busy() {
    return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator();
}

void FarmSession::pressAlertOK() {
    // Calls the button's handler directly instead of tapping it, and does nothing when there is no
    // alert.
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->BtnOKAction(nullptr);
}

// Returns the effects in playing order, repeats included, since the calls were last cleared, which
// enter does at its end.
std::vector<std::string> FarmSession::sounds() {
    std::vector<std::string> played;
    for (const auto& call : engine::AudioEngine::shared()->calls())
        if (call.call == engine::AudioEngine::Call::PlayEffect) played.push_back(call.path);
    return played;
}

// Replaces the property's value instead of adding to it. It works through the city pointer, so it
// can be used once SetUp has assigned that.
void FarmSession::set(int id, double value) {
    city->SetPlayerProperty(OperateType_Set, id, value);
}

double FarmSession::get(int id) const {
    return city->GetPlayerProperty(id);
}

} // namespace testing_support
