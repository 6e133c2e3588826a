/*
 * Prepares a city whose screens can be opened without real art or a server, and drives them frame
 * by frame. SetUp() puts the strings, the finished guide, the sprite frames and the box pictures
 * in place; enter() must follow before a test uses net. Time passes only as the driver runs
 * frames, so each step that needs a slide, a game second or a dispatch runs them itself. Server
 * answers come in two ways: through the socket, where they wait for a dispatch, or straight into a
 * net module, where they are handled at once.
 */
#include "Tests/Support/CityScreenSession.h"

#include <memory>

#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/TouchDelegate.h"
#include "Engine/TouchDispatcher.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/Modules/City/CityBuildingNetModule.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomAlertLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "Tests/Support/AnswerShape.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/ShellRecorder.h"

using assetbuilder::PlistValue;

namespace testing_support {

// The conversions must match the arguments the screens pass in number, type and order, since
// printf formatting with a missing or wrong argument is undefined.
const char* const kTownHallDescribe = "Hall %d: silver to %dK, at most level %d";
const char* const kDwellingsDescribe = "Dwellings %d house %d people, at most level %d";
const char* const kWarehouseDescribe = "Warehouse %d keeps %dK of each, at most level %d";
const char* const kPopulationDescribe = "The people of the city";

namespace {

PlistValue named(const char* name, const char* describe, const char* other = "") {
    return PlistValue::dictionary().set("Name", name).set("Describe", describe).set("Other", other);
}

void addFrame(const std::string& name, float width, float height) {
    // The frame has no texture, only a name and a size, which is what layout and hit tests need.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

} // namespace

void CityScreenSession::SetUp() {
    CitySession::SetUp();
    // A strings table of one unrelated entry: every text is its Chinese key.
    assets->writeFile("LocalPlist/Localizable", "\"-\" = \"-\";\n");
    // Drops strings that may already have been read, so the next use reads the file just written.
    CCLocalizedString::DestoryIntance();
    // A finished guide: nothing covers the city.
    PlistValue progress = PlistValue::dictionary();
    // Marks the steps "0" to "42" as done, 43 in all. The file must be there before enter(), or
    // the guide could cover the city.
    for (int step = 0; step < 43; ++step)
        progress.set(std::to_string(step), "1");
    assets->writeWritable(WizardSaveFile::fileName(), progress);

    struct Frame {
        const char* name;
        float width, height;
    };
    const Frame frames[] = {
        {"button.png", 60, 25},
        {"button2.png", 60, 25},
        {"button_gray.png", 60, 25},
        {"close.png", 30, 30},
        {"close2.png", 30, 30},
        {"background.png", 480, 320},
        {"al_alert.png", 255, 115},
        {"exp_line.png", 20, 2},
        {"exp_sbutton.png", 44, 22},
        {"exp_sbutton2.png", 44, 22},
        {"exp_sbutton_gray.png", 44, 22},
        {"dwe_working.png", 30, 12},
        {"dwe_idle.png", 30, 12},
        {"dwe_stable.png", 20, 20},
        {"dwe_increase.png", 20, 20},
        {"metal.png", 20, 20},
        {"stone.png", 20, 20},
        {"wood.png", 20, 20},
        {"food.png", 20, 20},
        {"gameMoney.png", 20, 20},
        {"graphline.png", 4, 1},
        {"graphgreen.png", 20, 10},
        {"graphred.png", 20, 10},
        {"exp_sword_s.png", 16, 16},
        {"build_1001_1.png", 60, 60},
        {"build_1001_2.png", 60, 60},
        {"build_1001_3.png", 60, 60},
        {"build_1003_1.png", 60, 60},
        {"build_1003_2.png", 60, 60},
        {"build_1003_3.png", 60, 60},
        {"build_1005_1.png", 60, 60},
        {"build_1005_2.png", 60, 60},
        {"build_1005_3.png", 60, 60},
    };
    // The frames go into the shared cache under the exact names the screens ask for.
    for (const Frame& f : frames)
        addFrame(f.name, f.width, f.height);
    // Box pictures of 12 × 12 pixels: cells of 2 × 2 points.
    for (const char* box :
         {"backtop", "framenotice", "shurukuang", "graphbar", "dwe_back", "g_slider_back_s", "exp_slider_cont", "g_notice"})
        assets->writeFile(std::string("Image_General/stretchImage/") + box + ".png", pngHeader(12, 12));
}

void CityScreenSession::addNames(PlistValue& names) const {
    names.set("1001", named("Town hall", kTownHallDescribe));
    names.set("1003", named("Dwellings", kDwellingsDescribe));
    names.set("1005", named("Warehouse", kWarehouseDescribe));
    names.set("5007", named("Population", kPopulationDescribe));
    names.set("5102", named("Infantry", "Foot soldiers"));
    names.set("11101", named("Drill", "Drill of a class", " drill"));
    names.set("11003", named("Masonry", "Stronger stone", " masonry"));
}

void CityScreenSession::enter() {
    // A failed ASSERT returns from enter() only, not from the test: net then stays null while the
    // test body goes on.
    ASSERT_NE(enterCity(), nullptr);
    ModuleManager::GetInstance()->AddNetModule();
    net = CityBuildingNetModule::GetsharedInstance();
    // Stops an indicator left running by the entry, so that busy() later tells of the test's own
    // requests.
    CustomIndicator::sharedInstance()->StopRunning();
    ShellRecorder::clear();
    clearSounds();
    log->clear();
}

void CityScreenSession::addScreen(engine::Node* layer, int tag) {
    GeneralLayerManager::getInstance()->AddLayerToCurScene(layer, 2, tag);
}

void CityScreenSession::addSettled(engine::Node* window, int tag) {
    addScreen(window, tag);
    settle();
    // Stopped after the frames, because the window may start the indicator while it is entering.
    CustomIndicator::sharedInstance()->StopRunning();
}

void CityScreenSession::settle() {
    driver->runFor(0.4);
}

void CityScreenSession::passTime(double seconds) {
    driver->runFor(seconds, 1.0 / 15);
}

void CityScreenSession::nextGameSecond() {
    // The mark is read before the first frame, so a change can only come from the frames run here.
    // The loop ends after 60 frames of 1/15 s, which is 4 s and twice the two seconds a game
    // second may need; a clock that stands still fails the test instead of hanging it.
    const long mark = player->GetSecondMark();
    for (int frame = 0; frame < 60 && player->GetSecondMark() == mark; ++frame)
        driver->frame(1.0 / 15);
    ASSERT_NE(player->GetSecondMark(), mark) << "no game second within 4 s";
}

engine::Point CityScreenSession::centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // The centre is given in the node's own coordinates, (30, 12.5) for a 60 × 25 button, and then
    // converted, so the positions and scales of its parents count.
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

void CityScreenSession::tap(engine::Node* node) {
    driver->tap(centreOf(node));
}

engine::Node* CityScreenSession::screen(int tag) {
    return GeneralLayerManager::getInstance()->GetUILayerByTag(tag);
}

std::string CityScreenSession::swallowingPriority(engine::Node* handler) {
    auto* delegate = dynamic_cast<engine::TouchDelegate*>(handler);
    int priority = 0;
    bool swallows = false;
    // A node that is no TouchDelegate ends up as "not registered" as well, because the cast gives
    // null. A delegate registered as swallowing at priority -1 gives "-1", so a test compares one
    // string for both facts.
    if (!delegate || !engine::Director::shared()->getTouchDispatcher()->findTargeted(delegate, &priority, &swallows))
        return "not registered";
    return swallows ? std::to_string(priority) : "not swallowing";
}

int CityScreenSession::alertType() {
    CustomAlertLayer* alert = CustomAlertLayer::sharedInstance();
    // The shared alert can exist without being shown; it counts as open only while it has a
    // parent.
    return alert && alert->getParent() ? alert->getAlertType() : -1;
}

void CityScreenSession::pressAlertOK() {
    // Calls the button's handler directly, so no touch is sent and no frame runs. Without an alert
    // nothing happens.
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->BtnOKAction(nullptr);
}

void CityScreenSession::pressAlertCancel() {
    if (CustomAlertLayer* alert = CustomAlertLayer::sharedInstance()) alert->BtnCancelAction(nullptr);
}

std::vector<std::string> CityScreenSession::sounds() {
    std::vector<std::string> played;
    // The audio engine records its calls; only played effects are kept, in the order played since
    // the last clearSounds(). Music and other calls are left out.
    for (const auto& call : engine::AudioEngine::shared()->calls())
        if (call.call == engine::AudioEngine::Call::PlayEffect) played.push_back(call.path);
    return played;
}

void CityScreenSession::clearSounds() {
    engine::AudioEngine::shared()->clearCalls();
}

bool CityScreenSession::busy() {
    return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator();
}

void CityScreenSession::demolitionLandsUnder(int site, const std::function<void()>& open) {
    // The order is the point of this helper. The request goes out first, while the building still
    // exists, then the screen opens on it, and only then does the answer take the building away.
    CityBuildingNetModule::GetsharedInstance()->BackoutBuilding(city->GetCityBuildInfo(0, site));
    open();
    // The body ends with the city index 0 and the site. The site travels as one byte, so it must
    // lie between 0 and 255.
    deliver(CityBuildingNetModule::kCommand, 8, [site](CommandMessage& m) {
        m.WriteUByte(1);
        m.WriteUByte(0);
        m.WriteUByte(static_cast<unsigned char>(site));
    });
    tick();
    // Confirms that the tick really dispatched the answer; otherwise the test would go on with the
    // building still standing.
    EXPECT_EQ(city->GetCityBuildInfo(0, site), nullptr) << "the demolition's answer was not dispatched";
    // Gives the open screen its refresh with the building gone.
    nextGameSecond();
}

void CityScreenSession::anotherAnswerStopsTheIndicator() {
    // The group-buy result "none took place" (4116/2, result 2): it only stops the shared busy indicator.
    deliver(4116, 2, [](CommandMessage& m) { m.WriteUByte(2); });
    tick();
}

void CityScreenSession::reply(unsigned short action, const BodyWriter& write) {
    // Skips the socket and its dispatch: the module has handled the command when this returns, and
    // no frame has run.
    handTo(CityBuildingNetModule::GetsharedInstance(), CityBuildingNetModule::kCommand, action, write);
}

void CityScreenSession::handTo(CmdHandleDelegate* module, unsigned short cmd, unsigned short action,
                               const BodyWriter& write) {
    CommandMessage built(cmd);
    built.PutAction(action);
    // An empty writer, the default of reply(), sends a command without a body.
    if (write) write(built);
    // The message is built for writing and then read back from its bytes, so the module gets it as
    // a received one, with its fields read from the wire form. It is freed when this function
    // returns, so a module must not keep the pointer.
    std::unique_ptr<CommandMessage> received(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
    module->cmdHandle(received.get());
}

void CityScreenSession::serverAnswers(unsigned short cmd, unsigned short action, const std::string& notation) {
    const AnswerShape shape(notation);
    // A mistake in the notation stops here with the parser's message, before anything is
    // delivered.
    ASSERT_TRUE(shape.ok()) << shape.error();
    const std::vector<uint8_t> body = shape.body();
    deliver(cmd, action, [&body](CommandMessage& m) {
        for (uint8_t byte : body)
            m.WriteUByte(byte);
    });
    // 0.6 s is longer than one dispatch interval, so at least one dispatch falls within it.
    driver->runFor(0.6); // the dispatch runs every 0.5 s
}

std::string CityScreenSession::battleReport(int target, bool won) const {
    std::string army;
    // The same five army entries are used whether the battle is won or lost.
    for (int i = 0; i < 5; ++i)
        army += " b=1 i=100 i=10";
    // The flag after the army's owner and the flag after the target are opposites, and the losing
    // side has 1: a win gives the player "b=0" and the target "b=1". The order of the fields is
    // the wire order, so a field added or dropped shifts all that follow.
    return "i=" + std::to_string(target) + " t='2014-03-05 09:50:00' i=" + std::to_string(hub->GetPlayID()) +
           (won ? " b=0" : " b=1") + army + " i=" + std::to_string(target) + (won ? " b=1" : " b=0") +
           " b=0 b=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 i=0 b=0 h=0 i=0";
}

} // namespace testing_support
