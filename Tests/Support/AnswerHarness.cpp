/*
 * Plays server answers against a game session set up in process and reports, as text, what each
 * answer did that it should not have, or failed to do. The session's constructor builds assets,
 * configuration, login and scene, then keeps a copy of the shared numbers, goods and troops. Enter
 * a module before measuring or running its cases, because the dump taken there is the reference
 * they are compared with. A case then restores the shared state, delivers one body through the
 * socket manager, compares dumps taken before and after, and removes what appeared in the scene.
 * The name of the running case sits in a global buffer, so that a sanitizer's report can end with
 * it.
 */
#include "Tests/Support/AnswerHarness.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "Engine/Array.h"
#include "Engine/AudioEngine.h"
#include "Engine/Clock.h"
#include "Engine/Dictionary.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Engine/NotificationCenter.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/String.h"
#include "Framework/NetworkFramework/SocketConn/CmdHandleDelegate.h"
#include "Framework/NetworkFramework/SocketConn/CommandMessage.h"
#include "Framework/NetworkFramework/SocketConn/SocketManage.h"
#include "GameFramework/GameClass/DataManage/CDataInitNetModule.h"
#include "GameFramework/GameClass/DataManage/CSubDataProperty.h"
#include "GameFramework/GameClass/DataManage/GameDataInitModule.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GamePlayer/CGamePlayer.h"
#include "GameFramework/GameClass/GamePlayer/ModuleManager.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/GameRecordModule.h"
#include "GameFramework/GameClass/Modules/Alliance/AllianceInfo.h"
#include "GameFramework/GameClass/Modules/Alliance/CAllianceInfoDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/CGamePlayerInfoManage.h"
#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Lord/PlayerInfo.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Storage/CEquipInfo.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/NoviceGuide/WizardSaveFile.h"
#include "GameFramework/GameLayer/GeneralLayer/CustomIndicator.h"
#include "GameFramework/GameLayer/GeneralLayer/GeneralLayerManager.h"
#include "GameFramework/GameLayer/GeneralLayer/IndicatorManager.h"
#include "Tests/Support/CityConfiguration.h"
#include "Tests/Support/CityMapAssets.h"
#include "Tests/Support/EngineDriver.h"
#include "Tests/Support/FarmMapAssets.h"
#include "Tests/Support/GameAssets.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/ImageFixtures.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestWait.h"
#include "Tests/Support/WorldMapSession.h"
#include "Tools/AssetBuilder/ConfigTable.h"
#include "Tools/AssetBuilder/PlistValue.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro, Clang through __has_feature. The Clang test is
// nested because a preprocessor without __has_feature could not parse it as part of a single
// condition.
#define ANSWER_HARNESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ANSWER_HARNESS_SANITIZED 1
#endif
#endif
#ifdef ANSWER_HARNESS_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

using assetbuilder::ConfigTable;
using assetbuilder::PlistValue;

namespace testing_support {

namespace {

// The game's singletons are forgotten as the game session fixtures forget them.
struct Forgetting : GameSession {
    using GameSession::forgetGame;
};

// Used for FarmVisit alone: startGame registers a second player under this id and asks for that
// player's farm instead of one's own.
constexpr int kFarmOwner = 90;
constexpr long kGameTime = 1394013600; // 2014-03-05 10:00:00 UTC
// Must name the same moment as kGameTime: the calendar clock is set from the number, the data hub
// and the farm snapshot from this text.
const char kGameTimeText[] = "2014-03-05 10:00:00";

PlistValue named(const char* name, const char* describe = "", const char* other = "") {
    return PlistValue::dictionary().set("Name", name).set("Describe", describe).set("Other", other);
}

// The small configuration the session runs on. Seed id 1 has two rows, told apart by SortId (12001
// and 12003), while id 2 has one.
std::vector<ConfigTable> sessionTables() {
    ConfigTable seeds("L_ResourceSeed", "id SortId Output UseUpTime UsePopulation", "id");
    seeds.row({1, 12001, 300, 120, 10}).row({2, 12002, 400, 240, 15}).row({1, 12003, 500, 300, 20});
    ConfigTable tree("L_MoneyTree", "NeedKick Output UseUpTime");
    tree.row({3, 50, 3600});
    ConfigTable farmHouse("L_Build_1011", "id CurLevelOwn NextLevelOwn", "id");
    farmHouse.row({1, 4, 1}).row({2, 6, 2}).row({3, 8, 3});
    ConfigTable ruins("L_RuinInfo", "RuinID Level ArmyCount:text", "RuinID");
    // The ruin's id is 1000 plus its level, so level 60 becomes ruin 1060. setUp names the ruins
    // from the same five levels, so a level added here needs its name there too.
    for (int level : {60, 61, 100, 105, 110})
        ruins.row({1000 + level, level, "100"});
    return {seeds, tree, farmHouse, ruins};
}

// The frame has a size but no texture, so code that lays out by frame size gets its numbers
// without a picture being loaded.
void addFrame(const std::string& name, float width, float height) {
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, width, height));
    engine::SpriteFrameCache::shared()->addSpriteFrame(frame, name);
}

// The steps of the guide's script (GameAssets::writeGuideScript).
constexpr int kGuideSteps = 43;

// The novice guide's script, and the pictures its layer shows.
void writeGuideScript(const GameAssets& assets) {
    // The two arrows named in the script are registered as frames below; a new name in this list
    // needs a frame as well.
    assets.writeGuideScript("arrow0,arrow1");
    addFrame("login_loginBack.png", 140, 60);
    addFrame("Red_Bar.png", 100, 10);
    addFrame("group_girl.png", 80, 120);
    addFrame("arrow0.png", 20, 30);
    addFrame("arrow1.png", 20, 30);
}

// The caller owns the message returned. logIn and probe hold it in a unique_ptr and call the
// handler themselves, while deliver and queue pass it on to the socket manager.
CommandMessage* received(unsigned short cmd, unsigned short action, const std::vector<uint8_t>& body) {
    CommandMessage built(cmd);
    built.PutAction(action);
    for (uint8_t b : body)
        built.WriteUByte(b);
    // The received copy holds exactly the command's bytes, so a read past them is seen.
    return CommandMessage::FromWire(built.GetCmd(), built.CmdSize());
}

// Returns a copy rather than the live list, so clearScene can remove children while it walks the
// result. A node without a child list gives an empty set, and the order is that of addresses, not
// of drawing.
std::set<engine::Node*> children(engine::Node* node) {
    std::set<engine::Node*> out;
    if (engine::Array* list = node->getChildren())
        for (unsigned int i = 0; i < list->count(); ++i)
            if (auto* child = list->at<engine::Node>(i)) out.insert(child);
    return out;
}

// Where two dumps part: the differing middle of each with a little of what comes before.
std::string difference(const std::string& before, const std::string& after) {
    // With "city{5001=1000}" and "city{5001=1300}" the common head is the 11 characters
    // "city{5001=1" and the common tail is "00}", so the message shows "city{5001=10" becoming
    // "city{5001=13".
    size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    // The tail may not reach into the head. For "aa" and "aaa" the head takes both characters of
    // the shorter text, so the tail must stay 0; otherwise the lengths computed below would wrap
    // around.
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    const size_t from = head > 40 ? head - 40 : 0;
    return "\"…" + before.substr(from, before.size() - tail - from) + "…\" became \"…" +
           after.substr(from, after.size() - tail - from) + "…\"";
}

bool indicatorRunning() {
    return CustomIndicator::sharedInstance()->getIndicator()->isRunningIndicator();
}

// One entry of a dump's block ("city{5001=1000,…}", "allies[…]"): the block's name and its place among the blocks
// of that name, the entry's place in the block, and where its text lies.
struct DumpEntry {
    // The occurrence keeps blocks of one name apart: the second "goods{" in a dump has occurrence
    // 1. The text runs from start up to, but not including, end.
    std::string block;
    int occurrence = 0;
    int index = 0;
    size_t start = 0, end = 0;
};

// In "city{5001=1000,5002=1000}" the block opens at 4, the comma at 14 closes entry 0 (5 to 14)
// and the brace at 24 closes entry 1 (15 to 24). Nested blocks are kept on a stack, so inner
// entries are listed before the outer entry whose text contains them. The kind of bracket is not
// matched, and a block that is never closed loses its last entry.
std::vector<DumpEntry> dumpEntries(const std::string& dump) {
    std::vector<DumpEntry> entries;
    std::map<std::string, int> seen;
    std::vector<DumpEntry> open; // the blocks open at this point, each with the entry it reads
    const auto close = [&](size_t at) {
        DumpEntry& entry = open.back();
        entry.end = at;
        // An empty entry is not recorded, but the index still moves on, so in "home{,5}" the 5
        // keeps its place 1. The places serve as keys for troop counts.
        if (entry.end > entry.start) entries.push_back(entry);
        ++entry.index;
        entry.start = at + 1;
    };
    for (size_t i = 0; i < dump.size(); ++i) {
        const char c = dump[i];
        if (c == '{' || c == '[') {
            // The name is the run of letters, digits and underscores directly before the bracket.
            // A bracket with no such run opens a block named "", which is numbered like the
            // others.
            size_t name = i;
            while (name > 0 && (std::isalnum(static_cast<unsigned char>(dump[name - 1])) || dump[name - 1] == '_'))
                --name;
            DumpEntry block;
            block.block = dump.substr(name, i - name);
            block.occurrence = seen[block.block]++;
            block.start = i + 1;
            open.push_back(block);
        } else if ((c == '}' || c == ']') && !open.empty()) {
            // The last entry has no comma after it, so the closing bracket has to end it before
            // the block leaves the stack.
            close(i);
            open.pop_back();
        } else if (c == ',' && !open.empty()) {
            close(i);
        }
    }
    return entries;
}

// The number a whole text is, if it is one.
bool wholeNumber(const std::string& text, double& value) {
    // strtod reads nothing from an empty text and leaves end at its start, which would pass the
    // test below as a complete number. Signs, fractions and exponents are accepted; "12a" is not,
    // since the a is left over.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

// An entry's amount and the key it is kept under in its block ("" when the entry is no amount): a troop count's
// place, a number's or a good's id, or, for a piece of equipment, the list itself.
std::string amountKey(const std::string& block, const std::string& text, int index, double& amount) {
    // In "city", "5001=1000" gives key "5001" and amount 1000; "20102x1" gives "20102" and 1; in
    // "home", a plain "10" at place 0 gives "#0" and 10. A key that is not all digits is no
    // amount. Read the amount only when the returned key is not empty, because a failed attempt
    // may have written to it.
    if (block == "home" || block == "wall") return wholeNumber(text, amount) ? "#" + std::to_string(index) : "";
    for (const char mark : {'=', 'x'}) {
        const size_t at = text.find(mark);
        if (at == std::string::npos || at == 0) continue;
        const std::string id = text.substr(0, at);
        if (id.find_first_not_of("0123456789") == std::string::npos && wholeNumber(text.substr(at + 1), amount))
            return id;
    }
    // Pieces of equipment carry no count, so each entry stands for one, and the shared key "*"
    // makes the caller count the pieces of the whole list.
    if (block == "equipment") {
        amount = 1;
        return "*";
    }
    return "";
}

} // namespace

// Tests whether an expected fragment can tell adding from setting. If 5001 is prepared as 1000 and
// the fragment shows 5001=1300, only an addition of 300 explains it. If it shows 20103=2 and the
// prepared dump has no 20103, adding and setting both give 2, so the row proves nothing and a
// message is returned. An empty result means no objection.
std::string setLeavesTheSame(const std::string& fragment, const std::string& prepared, const std::string& after) {
    // Only the first place where the fragment occurs is looked at. An empty fragment would be
    // found at 0, hence the separate test.
    const size_t from = after.find(fragment);
    if (fragment.empty() || from == std::string::npos) return "";
    const std::vector<DumpEntry> before = dumpEntries(prepared);
    std::string out;
    for (const DumpEntry& entry : dumpEntries(after)) {
        // Entries that the fragment covers only in part are passed over: "5001=13" found inside
        // "5001=1300" ends before the entry does, so its amount is not judged.
        if (entry.start < from || entry.end > from + fragment.size()) continue;
        const std::string text = after.substr(entry.start, entry.end - entry.start);
        double amount = 0;
        const std::string key = amountKey(entry.block, text, entry.index, amount);
        if (key.empty()) continue;
        double held = 0;
        // An entry is looked up by block name, occurrence and key, not by its position, because
        // goods inserted by the answer may have shifted the others.
        for (const DumpEntry& old : before) {
            if (old.block != entry.block || old.occurrence != entry.occurrence) continue;
            double value = 0;
            if (amountKey(old.block, prepared.substr(old.start, old.end - old.start), old.index, value) == key)
                held += key == "*" ? 1 : value;
        }
        if (held != 0) continue;
        out += std::string(out.empty() ? "" : "; ") + "\"" + fragment + "\" shows " + entry.block + "{" + text +
               "} of an adding row, but the prepared state holds " + (key == "*" ? "no " + entry.block : "none of it") +
               ", so a set would leave the same";
    }
    return out;
}

// The case running, kept where a sanitizer's last words can print it from.
char g_currentCase[512] = "";

void printCurrentCase() {
    // Both the death callback and the summary hook can get here for one failure; the flag lets the
    // name appear once.
    static bool printed = false;
    if (printed) return;
    printed = true;
    if (g_currentCase[0]) std::fprintf(stderr, "answer fuzzing: the program ended in case \"%s\"\n", g_currentCase);
}

} // namespace testing_support

#ifdef ANSWER_HARNESS_SANITIZED
// Every sanitizer report ends with its summary line, written through this hook (the undefined-behaviour runtime
// has death callbacks of its own, which the harness cannot reach): the case's name follows it.
extern "C" void __sanitizer_report_error_summary(const char* summary) {
    // This definition takes the place of the runtime's own, which prints the summary, so the line
    // has to be printed here or it would be lost.
    std::fprintf(stderr, "%s\n", summary);
    testing_support::printCurrentCase();
}
#endif

namespace testing_support {
namespace {

// Hears the notifications of one name while it lives.
class NoticeCounter : public engine::Object {
public:
    // An empty name registers nothing, and the destructor makes the same test, so adding and
    // removing stay paired.
    explicit NoticeCounter(const std::string& name) : m_name(name) {
        if (!name.empty())
            engine::NotificationCenter::shared()->addObserver(
                this, engine::callfuncOSelector(&NoticeCounter::heard), name, nullptr);
    }
    ~NoticeCounter() override {
        if (!m_name.empty()) engine::NotificationCenter::shared()->removeObserver(this, m_name);
    }
    void heard(engine::Object*) { ++count; }
    int count = 0;

private:
    std::string m_name;
};

// Counts the commands sent while it lives (the socket manager logs each one it sends).
class SentCounter {
public:
    // Counts by the beginning of the log line, so a change to that wording in the socket manager
    // makes the count stay 0. Lines are passed on to the observer that was there before. Counters
    // that overlap must end in reverse order of their creation, since each puts back the observer
    // it found.
    SentCounter() {
        m_previous = engine::setLogObserver([this](const engine::LogLine& line) {
            if (line.text.rfind("javasocket Send Message", 0) == 0) ++count;
            if (m_previous) m_previous(line);
        });
    }
    ~SentCounter() { engine::setLogObserver(m_previous); }
    // The installed observer holds this object's address, so a copy would not be the one counting,
    // and its destructor would put the old observer back too early.
    SentCounter(const SentCounter&) = delete;
    SentCounter& operator=(const SentCounter&) = delete;
    int count = 0;

private:
    engine::LogObserver m_previous;
};

// The numbers, goods and troops every module's answers may change, as the session began.
struct SharedState {
    // These hold just the CSubDataProperty part of the three managers. Troop counts, goods and
    // equipment live outside it and are therefore kept separately below.
    CSubDataProperty city, lord, troops;
    std::map<int, int> goods;
    std::vector<int> equipment;
    std::map<int, int> home, wall;
};

// Both ends are included, which makes five classes, 5102 to 5106. A class outside the range is
// neither given troops at the start nor put back between cases.
constexpr int kFirstArmsClass = 5102;
constexpr int kLastArmsClass = 5106;

SharedState keepShared() {
    SharedState kept;
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    kept.city = *hub->GetPlayerSceneDataPointer();
    kept.lord = *hub->GetLordDataManagePointer();
    CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    kept.troops = *troops;
    for (int armsClass = kFirstArmsClass; armsClass <= kLastArmsClass; ++armsClass) {
        kept.home[armsClass] = troops->GetArmsCountByClass(armsClass, ArmsType_Home);
        kept.wall[armsClass] = troops->GetArmsCountByClass(armsClass, ArmsType_Wall);
    }
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    kept.goods = storage->GetAllStorageGoods();
    // Pieces are kept as a list of ids, so two pieces of one kind stay two entries and are added
    // back twice.
    for (const CEquipInfo* piece : storage->GetEquipList())
        kept.equipment.push_back(piece->GetEquipID());
    return kept;
}

// Puts back what keepShared copied, before each case. Other fields of the city and lord managers
// are not touched here, so a module whose answers write them has to reset them in its own prepare.
void restoreShared(const SharedState& kept) {
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    static_cast<CSubDataProperty&>(*hub->GetPlayerSceneDataPointer()) = kept.city;
    static_cast<CSubDataProperty&>(*hub->GetLordDataManagePointer()) = kept.lord;
    CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer();
    // Clearing comes before the loops because they skip counts of 0: troops that a case gave to a
    // class kept as empty would otherwise remain.
    troops->ClearData();
    static_cast<CSubDataProperty&>(*troops) = kept.troops;
    for (const auto& [armsClass, count] : kept.home)
        if (count) troops->InitPlayerArms(armsClass, count, ArmsType_Home);
    for (const auto& [armsClass, count] : kept.wall)
        if (count) troops->InitPlayerArms(armsClass, count, ArmsType_Wall);
    CStorageDataManage* storage = hub->GetPlayStorageDataPointer();
    // The loop below visits only the goods that were kept, so a good granted by an earlier case
    // would stay in the storage without this.
    storage->ClearData();
    for (const auto& [id, count] : kept.goods)
        storage->AddGood(id, count);
    for (int id : kept.equipment)
        storage->AddEquipFromID(id);
}

} // namespace

// The scene is a bare pointer, used to recognise the scene the session started in. logOutAndIn
// sets it to null before leaving, and startGame records the new one.
struct AnswerSession::Parts {
    std::unique_ptr<GameAssets> assets;
    std::unique_ptr<EngineDriver> driver;
    TempDir scratch;
    engine::Scene* scene = nullptr;
    // The scene's own children, held so that none of them can go and leave its address to a newcomer.
    std::vector<engine::RefPtr<engine::Node>> sceneChildren;
    SharedState shared;
    // The players who log in as new accounts.
    std::vector<int> newAccounts;
    bool own(engine::Node* node) const {
        for (const auto& child : sceneChildren)
            if (child.get() == node) return true;
        return false;
    }
};

// A module "Farm" with command 4103, action 2 and label "visit" gives "Farm 4103/2 visit". Rows
// that share command and action are told apart by their label alone.
std::string seedName(const AnswerModule& module, const AnswerSeed& seed) {
    std::string name = module.name + " " + std::to_string(seed.cmd) + "/" + std::to_string(seed.action);
    if (!seed.label.empty()) name += " " + seed.label;
    return name;
}

// The 32-bit FNV-1a hash: a name gives the same number in each run and on each platform, which
// std::hash does not promise. The cast keeps bytes above 127 from being sign-extended, and the
// multiplication wraps modulo 2^32. An empty name gives the starting value.
uint32_t flipSeed(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (char c : name)
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash;
}

// Points into the list that answerModules() gives, so it holds as long as that list does; an
// unknown name gives null.
const AnswerModule* findAnswerModule(const std::string& name) {
    for (const AnswerModule& module : answerModules())
        if (module.name == name) return &module;
    return nullptr;
}

std::vector<std::string> answerModuleNames() {
    std::vector<std::string> names;
    for (const AnswerModule& module : answerModules())
        names.push_back(module.name);
    return names;
}

// Names longer than 511 characters are cut to fit the buffer. An empty name clears it, so that a
// later failure is not put down to a case already finished. ANSWER_FUZZ_TRACE counts as set
// whatever its value, even an empty one.
void AnswerSession::setCurrentCase(const std::string& name) {
    std::snprintf(g_currentCase, sizeof g_currentCase, "%s", name.c_str());
    if (std::getenv("ANSWER_FUZZ_TRACE") && !name.empty()) std::fprintf(stderr, "answer case: %s\n", name.c_str());
}

AnswerSession::AnswerSession(AnswerScene scene, int playerId, std::vector<int> newAccounts) : m_parts(new Parts()) {
#ifdef ANSWER_HARNESS_SANITIZED
    __sanitizer_set_death_callback(printCurrentCase);
#endif
    // Stored before setUp, which reads the list to decide whether the guide's script is written,
    // as startGame does to decide the player's level.
    m_parts->newAccounts = std::move(newAccounts);
    setUp(scene, playerId);
}

AnswerSession::~AnswerSession() {
    // The module leaves while the game still exists. The references to the scene's children are
    // dropped next, before the game is forgotten and the driver goes, so that no node is released
    // into an engine already taken down.
    if (m_module && m_module->leave) m_module->leave();
    m_parts->sceneChildren.clear();
    Forgetting::forgetGame();
    forgetCityConfiguration();
    m_parts->driver.reset();
    engine::setLogToStderr(true);
}

void AnswerSession::setUp(AnswerScene scene, int playerId) {
    Parts& p = *m_parts;
    engine::setLogToStderr(false);
    p.assets.reset(new GameAssets());
    p.driver.reset(new EngineDriver(960, 640));
    Forgetting::forgetGame();
    engine::AudioEngine::shared()->clearCalls();
    GameRecordModule::SharedIntance()->InitModule();
    SocketManage* sockets = SocketManage::Instance();
    sockets->startSchedule();
    sockets->newSocket("127.0.0.1", 8000, 0, false);

    forgetCityConfiguration();
    engine::Clock::shared().setCalendarSeconds(kGameTime);
    GameAssets& assets = *p.assets;
    PlistValue names = cityNames();
    for (const auto& entry : std::vector<std::pair<const char*, const char*>>{{"1001", "Town hall"},
                                                                              {"1002", "Wall"},
                                                                              {"1004", "Barracks"},
                                                                              {"1005", "Warehouse"},
                                                                              {"1007", "Institute"},
                                                                              {"1013", "Tower"},
                                                                              {"1014", "Arena"},
                                                                              {"1015", "Battlefield"},
                                                                              {"1019", "Pound"},
                                                                              {"1020", "Altar"},
                                                                              {"1021", "Souls"},
                                                                              {"1022", "Sky city"},
                                                                              {"5001", "Grain"},
                                                                              {"5002", "Wood"},
                                                                              {"5003", "Stone"},
                                                                              {"5004", "Iron"},
                                                                              {"5027", "Silver"},
                                                                              {"5102", "Infantry"}})
        names.set(entry.first, named(entry.second, entry.second));
    PlistValue ruinNames = PlistValue::dictionary();
    for (int level : {60, 61, 100, 105, 110})
        ruinNames.set(std::to_string(1000 + level), ("Ruin " + std::to_string(1000 + level)).c_str());
    assets.write("LocalPlist/RuinName.plist", ruinNames);
    assets.write("LocalPlist/FarmEvent.plist", PlistValue::dictionary()
                                                   .set("0", "%s stole%s")
                                                   .set("1", "%s watered")
                                                   .set("2", "%s took%s")
                                                   .set("3", "%s gave %d %s"));
    // A failure ends the set-up without an exception: no login happens and no scene is recorded,
    // only m_error tells of it. The destructor still cleans up what was made so far.
    if (!loadCityConfiguration(assets, p.scratch.path(), sessionTables(), names)) {
        m_error = "the configuration did not load";
        return;
    }
    writeCityMapAssets(assets);
    writeFarmAssets(assets);
    writeWorldMapAssets(assets);
    // Every text is its Chinese key; the shipped guide record, every account's first one, is done, so nothing covers
    // the scenes of an account that is not new.
    assets.writeFile("LocalPlist/Localizable", "\"-\" = \"-\";\n");
    CCLocalizedString::DestoryIntance();
    PlistValue progress = PlistValue::dictionary();
    // Marks the steps "0" to "42" as done, one key for each of the kGuideSteps.
    for (int step = 0; step < kGuideSteps; ++step)
        progress.set(std::to_string(step), "1");
    assets.write(WizardSaveFile::kAsset, progress);
    if (!p.newAccounts.empty()) writeGuideScript(assets);
    for (const char* box : {"backtop", "framenotice", "shurukuang", "graphbar", "dwe_back", "g_slider_back_s",
                            "exp_slider_cont", "g_notice", "clarityFrame", "seedBG", "seedBG_2", "exp_line"})
        assets.writeFile(std::string("Image_General/stretchImage/") + box + ".png", pngHeader(12, 12));
    startGame(scene, playerId);
}

void AnswerSession::logIn(int playerId) {
    // Handed to the login module directly, as the dispatch would, so that nothing queued before goes out first.
    LoginNetModule* login = LoginNetModule::getSharedInstance();
    // The module is entered for this one answer and left again afterwards; handleRemoveDelegates
    // then deals with pending removals here rather than during a later delivery.
    login->IntoDealNetCommand();
    std::unique_ptr<CommandMessage> answer(
        received(4097, 2,
                 AnswerShape("b=1 i#=" + std::to_string(playerId) + " t=127.0.0.1 i=8001 i=1234 t='' t=''").body()));
    login->cmdHandle(answer.get());
    login->LeaveNetCommand();
    SocketManage::Instance()->handleRemoveDelegates();
}

// Runs once from setUp and again from each logOutAndIn, so whatever a login or a new scene needs
// afresh belongs here and not in setUp. The order matters: login, player records, scene, the
// scene's own children, the amounts to spend, and last the copy of the shared state.
void AnswerSession::startGame(AnswerScene scene, int playerId) {
    Parts& p = *m_parts;
    for (const char* frame : {"button.png", "button2.png", "button_gray.png", "close.png", "close2.png"})
        addFrame(frame, 60, 25);
    addFrame("background.png", 480, 320);
    logIn(playerId);
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    hub->SetCurGameTime(kGameTimeText);
    engine::Dictionary* position = engine::Dictionary::create();
    position->setObject(engine::String::create("0.000000"), "tmpX");
    position->setObject(engine::String::create("0.000000"), "tmpY");
    position->setObject(engine::String::create("0.440000"), "scale");
    GameRecordModule::SharedIntance()->getGameSettings()->setObject(position, "mainCityPosition");
    PlayerInfo own;
    own.playerID = playerId;
    own.mName = "Own";
    own.castleLevel = 3;
    own.cellX = 37;
    own.cellY = 142;
    const bool newAccount =
        std::find(p.newAccounts.begin(), p.newAccounts.end(), playerId) != p.newAccounts.end();
    // A new account: level 1, no ranking number yet, the civilization a new city starts with.
    if (newAccount) own.level = 1;
    hub->GetPlayerInfoDataPointer()->AddPlayInfo(&own);
    if (newAccount) hub->GetPlayerSceneDataPointer()->SetPlayerProperty(OperateType_Set, 5011, 100);
    CAllianceInfoDataManage::GetIntance()->SetAInfo(AllianceInfo());
    CGamePlayer* player = CGamePlayer::GetInstance();

    switch (scene) {
    case AnswerScene::City:
        player->GotoCityView(hub);
        break;
    case AnswerScene::World:
        player->GotoWorldMapView(hub);
        break;
    case AnswerScene::Farm:
    case AnswerScene::FarmVisit: {
        const bool visit = scene == AnswerScene::FarmVisit;
        if (visit) {
            PlayerInfo owner;
            owner.playerID = kFarmOwner;
            owner.mName = "Friend";
            owner.castleLevel = 2;
            hub->GetPlayerInfoDataPointer()->AddPlayInfo(&owner);
        }
        // The farm request needs a scene to be running already, so an empty one is started if
        // there is none.
        if (!engine::Director::shared()->getRunningScene())
            engine::Director::shared()->runWithScene(engine::Scene::create());
        player->RequestGameInfoStatu(1, visit, visit ? kFarmOwner : 0);
        CommandMessage built(4103);
        built.PutAction(2);
        // The snapshot's first time is one minute before the session's game time, its second the
        // game time itself. Like other answers it is read back from its wire bytes, and it goes
        // straight to the module, not through the queue.
        writeFarmSnapshot(built, "2014-03-05 09:59:00", kGameTimeText);
        std::unique_ptr<CommandMessage> snapshot(CommandMessage::FromWire(built.GetCmd(), built.CmdSize()));
        CDataInitNetModule::GetSharedInstance()->cmdHandle(snapshot.get());
        p.driver->frame(0);
        break;
    }
    }
    ModuleManager::GetInstance()->AddNetModule();
    CustomIndicator::sharedInstance()->StopRunning();
    // A frame is run before the scene is read, so that a change of scene asked for above has taken
    // place.
    p.driver->frame(0);
    p.scene = GeneralLayerManager::getInstance()->getCurrScene();
    if (!p.scene) {
        m_error = "no scene runs";
        return;
    }
    // The baseline for all cases: a child of this scene that is not in the list counts as shown by
    // the answer and is removed by clearScene. It has to be taken after the scene is complete.
    for (engine::Node* child : children(p.scene))
        p.sceneChildren.emplace_back(child);
    // Resources, money, gold and coupons to spend, so that a spend shows in the dumps as a grant does; and one of
    // the good most answers grant and troops of every class at home, so that a grant shows as added to.
    if (CCPlayerSceneData* city = hub->GetPlayerSceneDataPointer())
        for (const auto& [property, amount] : std::vector<std::pair<int, int>>{
                 {5001, 1000}, {5002, 1000}, {5003, 1000}, {5004, 1000}, {5005, 10000}, {5006, 1000}, {5027, 1000}})
            city->SetPlayerProperty(OperateType_Set, property, amount);
    if (CStorageDataManage* storage = hub->GetPlayStorageDataPointer()) storage->AddGood(20102, 1);
    // The counts are 10, 20, 30, 40 and 50 for classes 5102 to 5106. As they all differ, an answer
    // that changes the wrong class shows in a dump.
    if (CCMilitaryAffairsManager* troops = hub->GetMilitaryDataPointer())
        for (int armsClass = kFirstArmsClass; armsClass <= kLastArmsClass; ++armsClass)
            troops->InitPlayerArms(armsClass, 10 * (armsClass - kFirstArmsClass + 1), ArmsType_Home);
    // Must stay after the amounts above: restoreShared brings back what is copied here, and
    // amounts set later would be gone from the first case on.
    p.shared = keepShared();
}

// The module's own step comes second, so it can replace shared values that its rows need
// otherwise.
void AnswerSession::prepare(const AnswerModule& module) {
    restoreShared(m_parts->shared);
    if (module.prepare) module.prepare();
}

// The module is kept by address and must outlive its use here, since the destructor or logOutAndIn
// calls its leave. Its instance is made before the state is prepared, and the dump taken last
// becomes the reference that lifts hands to run.
void AnswerSession::enter(const AnswerModule& module) {
    m_module = &module;
    if (module.instance) module.instance();
    prepare(module);
    m_entered = module.dump ? module.dump() : std::string();
}

// Takes the route of a received command, through the queue and the dispatch, whereas probe calls
// the handler directly. Removals that the handler asked for are carried out before control
// returns, so the caller sees the final set of delegates.
void AnswerSession::deliver(unsigned short cmd, unsigned short action, const std::vector<uint8_t>& body) {
    SocketManage* sockets = SocketManage::Instance();
    sockets->pushCmd(received(cmd, action, body));
    sockets->handleCommand();
    sockets->handleRemoveDelegates();
}

void AnswerSession::clearScene() {
    Parts& p = *m_parts;
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    // If the answer moved to another scene, that scene's children are left alone, because the
    // baseline describes only the recorded one.
    if (scene == p.scene) {
        for (engine::Node* child : children(scene))
            if (!p.own(child)) child->removeFromParentAndCleanup(true);
    }
    // Objects released late would otherwise be freed during the next case, and a failure in doing
    // so would be reported under the wrong name.
    engine::AutoreleasePool::shared().drain();
}

void AnswerSession::logOutAndIn(AnswerScene scene, int playerId, const std::function<void()>& atLoginScreen) {
    endCase();
    if (m_module && m_module->leave) m_module->leave();
    m_module = nullptr;
    m_entered.clear();
    // These references would keep the old scene's nodes alive past the logout, so they go before
    // the game leaves for the login screen.
    m_parts->sceneChildren.clear();
    m_parts->scene = nullptr;
    CGamePlayer::GetInstance()->LeaveGameToLogin();
    m_parts->driver->frame(0);
    // The login screen asks for the server list as it shows, and a player logs in only once that answer is in. The
    // login below skips the screen's road, so it waits for the answer here: otherwise, on a busy machine, the
    // screen's "version check failed" alert comes late and opens over the next account's city.
    if (!waitUntil([] { return engine::HttpClient::getInstance()->getPendingCount() == 0; },
                   [this] { m_parts->driver->frame(0); }))
        engine::log("AnswerSession: the login screen's requests are still on their way");
    if (atLoginScreen) atLoginScreen();
    // The next login success fills the configuration again.
    GameDataInitModule::GetInstance()->InitLocalData();
    m_parts->driver->frame(0);
    startGame(scene, playerId);
}

const GameAssets& AnswerSession::assets() const {
    return *m_parts->assets;
}

// Neither the shared state nor the module is prepared, so the dump shows what is there now, for
// instance what a logout and new login left behind.
std::string AnswerSession::dumpUnprepared(const AnswerModule& module) {
    if (module.instance) module.instance();
    return module.dump ? module.dump() : std::string();
}

// Nothing handles the answer here: it waits in the queue, unlike in deliver, which goes on to
// dispatch it.
void AnswerSession::queue(unsigned short cmd, unsigned short action, const std::vector<uint8_t>& body) {
    SocketManage::Instance()->pushCmd(received(cmd, action, body));
}

void AnswerSession::frames(int count, double dt) {
    m_parts->driver->frames(count, dt);
}

void AnswerSession::tap(float x, float y) {
    m_parts->driver->tap(engine::Point(x, y));
}

// Finds the actions a module reads by sending each of 0 to 255 with an empty body: a handler that
// tries to read a field runs past the end, which shows as an error or a negative count of bytes
// left. An action whose handler reads nothing is therefore not listed.
std::vector<std::pair<unsigned short, unsigned short>> AnswerSession::probe(const AnswerModule& module) {
    std::vector<std::pair<unsigned short, unsigned short>> handled;
    for (unsigned short group : module.groups)
        for (unsigned short action = 0; action < 256; ++action) {
            prepare(module);
            // The module is taken after its state was prepared, which may make it anew.
            CmdHandleDelegate* delegate = module.instance ? module.instance() : nullptr;
            if (!delegate) return handled;
            std::unique_ptr<CommandMessage> message(received(group, action, {}));
            delegate->cmdHandle(message.get());
            if (message->CheckError() || message->BytesLeft() < 0) handled.emplace_back(group, action);
            CustomIndicator::sharedInstance()->StopRunning();
            clearScene();
        }
    return handled;
}

// What one delivery did besides changing the dump.
struct AnswerSession::Seen {
    bool indicatorLeft = false;
    bool lockLeft = false;
    bool shown = false;
    int sent = 0;
    int notices = 0;
};

// Unless the row is a push, the busy indicator and the module's lock are put up first, as if the
// player had asked. The notice and command counters exist only when watch is set; without it both
// counts stay 0, whatever the answer did.
AnswerSession::Seen AnswerSession::deliverAsked(const AnswerModule& module, const AnswerSeed& seed,
                                                const std::vector<uint8_t>& body, bool watch) {
    Seen seen;
    const bool asked = seed.kind != AnswerSeed::Push;
    CustomIndicator* indicator = CustomIndicator::sharedInstance();
    if (asked)
        indicator->StartRunningWithoutText();
    else
        indicator->StopRunning();
    if (asked && module.lock) module.lock();
    NoticeCounter* notices = watch && !seed.notice.empty() ? new NoticeCounter(seed.notice) : nullptr;
    std::unique_ptr<SentCounter> sent(watch ? new SentCounter() : nullptr);
    deliver(seed.cmd, seed.action, body);
    if (notices) {
        // The count is read before the release, which may destroy the counter.
        seen.notices = notices->count;
        notices->release();
    }
    if (sent) seen.sent = sent->count;
    // Read here because endCase stops the indicator, after which it could no longer be told
    // whether the answer had done so.
    seen.indicatorLeft = indicatorRunning();
    seen.lockLeft = module.locked && module.locked();
    engine::Scene* scene = GeneralLayerManager::getInstance()->getCurrScene();
    // A new scene counts as something shown, and so does a single child that the baseline does not
    // hold.
    if (scene != m_parts->scene) {
        seen.shown = true;
    } else {
        for (engine::Node* child : children(scene))
            if (!m_parts->own(child)) seen.shown = true;
    }
    return seen;
}

// Callers take their dumps before this, since removing a layer may itself change the model.
void AnswerSession::endCase() {
    CustomIndicator::sharedInstance()->StopRunning();
    clearScene();
}

// Judges nothing: the outcome of each row is dropped, so what this brings to light is a row that
// ends the program.
void AnswerSession::playRows(const AnswerModule& module) {
    enter(module);
    for (const AnswerSeed& seed : module.seeds) {
        setCurrentCase(seedName(module, seed) + " played");
        prepare(module);
        deliverAsked(module, seed, AnswerShape(seed.body).body(), false);
        endCase();
    }
    setCurrentCase("");
}

// Measures which waits the well-formed answer ends, so that run can demand the same of damaged
// ones. Needs enter with the same module first, since the prepared dump is the one taken there.
// For a push both flags stay false, as no wait was started.
AnswerSession::Lifts AnswerSession::lifts(const AnswerModule& module, const AnswerSeed& seed) {
    Lifts lifts;
    setCurrentCase(seedName(module, seed) + " (its well-formed answer)");
    prepare(module);
    lifts.prepared = m_entered;
    const bool asked = seed.kind != AnswerSeed::Push;
    const Seen seen = deliverAsked(module, seed, AnswerShape(seed.body).body(), false);
    lifts.indicator = asked && !seen.indicatorLeft;
    lifts.lock = asked && module.locked && !seen.lockLeft;
    endCase();
    return lifts;
}

std::string AnswerSession::run(const AnswerModule& module, const AnswerSeed& seed, const AnswerCase& answerCase,
                               const Lifts& lifts) {
    setCurrentCase(seedName(module, seed) + " " + answerCase.name);
    prepare(module);
    const bool asked = seed.kind != AnswerSeed::Push;
    const bool whole = answerCase.kind == AnswerCase::Whole;
    const std::string before = module.dump ? module.dump() : std::string();
    const std::string keptBefore = module.kept ? module.kept() : std::string();
    const Seen seen = deliverAsked(module, seed, answerCase.body, whole);
    const std::string after = module.dump ? module.dump() : std::string();
    const std::string keptAfter = module.kept ? module.kept() : std::string();
    endCase();

    std::vector<std::string> problems;
    // Checked first because the comparisons below mean little if an earlier case still shows in
    // the starting state.
    if (before != lifts.prepared)
        problems.push_back("the case did not start from the module's prepared state (its prepare misses a field "
                           "an earlier case wrote, or the module keeps state from case to case): " +
                           difference(lifts.prepared, before));
    const bool refusal = seed.kind == AnswerSeed::Refusal;
    if (whole && !refusal) {
        switch (seed.effect) {
        // The remarks on a screen or a command hint that the row's effect may be Shows or Sends
        // rather than Changes.
        case AnswerSeed::Changes:
            if (before == after)
                problems.push_back(std::string("the whole answer changed nothing in the dump") +
                                   (seen.shown ? " (it showed a screen)" : "") +
                                   (seen.sent ? " (it sent a command)" : ""));
            break;
        case AnswerSeed::Shows:
            if (!seen.shown) problems.push_back("the whole answer showed nothing");
            break;
        case AnswerSeed::Sends:
            if (seen.sent == 0) problems.push_back("the whole answer sent no command");
            break;
        case AnswerSeed::Notifies: // the row's notification, below
            break;
        case AnswerSeed::EndsWait:
            // A push starts no wait, so a push row with this effect is reported each time.
            if (!asked || seen.indicatorLeft) problems.push_back("the whole answer did not end the wait");
            break;
        case AnswerSeed::Inert:
            break;
        }
        if (!seed.notice.empty() && seen.notices == 0)
            problems.push_back("the whole answer posted no \"" + seed.notice + "\"");
        // A fragment must be absent from the prepared dump and present afterwards. With 5001=1000
        // prepared, expecting "5001=1000" is reported even if the answer set it, because the text
        // was there before. Rows that add must also pass setLeavesTheSame, unless they are marked
        // as filling something emptied.
        for (const std::string& fragment : seed.expect) {
            if (lifts.prepared.find(fragment) != std::string::npos)
                problems.push_back("the prepared dump holds \"" + fragment + "\" already, so it shows nothing");
            else if (after.find(fragment) == std::string::npos)
                problems.push_back("the dump after the whole answer lacks \"" + fragment + "\"");
            else if (seed.adds && !seed.fillsEmptied) {
                const std::string same = setLeavesTheSame(fragment, lifts.prepared, after);
                if (!same.empty()) problems.push_back(same);
            }
        }
    }
    if (whole && asked && module.waits && !seed.unwaited && seen.indicatorLeft)
        problems.push_back("the whole answer left the busy indicator running");
    // A flipped byte, or on a paged row fields read from records past a list's count, may make another answer of
    // the same command (another kind, another page), which may rightly leave the wait running; every other case
    // must end it as the well-formed answer does.
    const bool sameAnswer = answerCase.kind != AnswerCase::Flip && !(answerCase.other && seed.paged);
    if (sameAnswer && lifts.indicator && seen.indicatorLeft) problems.push_back("the busy indicator was left running");
    if (sameAnswer && lifts.lock && seen.lockLeft) problems.push_back("the screen's lock was left up");
    const bool refusedWhole = refusal && whole;
    // For a refusing row, any cut counts, even one not marked incomplete, since no part of a
    // refusal may change the model. For other rows only incomplete bodies count, so a cut that
    // still leaves a full answer may change it.
    const bool cut = answerCase.incomplete || (refusal && answerCase.kind == AnswerCase::Cut);
    if ((cut || refusedWhole) && before != after)
        problems.push_back(std::string(cut ? "a cut" : "a refusing") +
                           " answer changed the model: " + difference(before, after));
    // Holds for each case, whole answers included, unlike the checks that depend on the row's
    // effect.
    if (keptBefore != keptAfter)
        problems.push_back("a field no answer writes changed: " + difference(keptBefore, keptAfter));
    setCurrentCase("");
    std::string out;
    for (const std::string& p : problems)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

// Adding rows are left out because a second delivery rightly changes the dump again: 1000 becomes
// 1300, then 1600. Refusals are left out too; run already demands that they change nothing.
bool AnswerSession::repeats(const AnswerSeed& seed) {
    return seed.kind != AnswerSeed::Refusal && !seed.adds && seed.body.find('*') != std::string::npos;
}

std::string AnswerSession::twice(const AnswerModule& module, const AnswerSeed& seed) {
    setCurrentCase(seedName(module, seed) + " twice");
    prepare(module);
    const std::vector<uint8_t> body = AnswerShape(seed.body).body();
    deliverAsked(module, seed, body, false);
    const std::string once = module.dump ? module.dump() : std::string();
    endCase();
    // The state is deliberately not prepared again: the second delivery has to meet what the first
    // one left, so that a list which is appended to instead of replaced shows up doubled.
    deliverAsked(module, seed, body, false);
    const std::string again = module.dump ? module.dump() : std::string();
    endCase();
    setCurrentCase("");
    if (once == again) return "";
    return "delivered again, the answer changed the dump it left once: " + difference(once, again);
}

} // namespace testing_support
