// Contents of the development property lists and strings file.
#include "Tools/AssetBuilder/DevelopmentPlists.h"

namespace assetbuilder {

namespace {

using P = PlistValue;

// Only a null pointer leaves "Describe" or "Other" out; an empty text still writes the key. Since
// the parameters are positional, an entry that needs "Other" has to give "Describe" as well.
P named(const char* name, const char* describe = nullptr, const char* other = nullptr) {
    P entry = P::dictionary();
    entry.set("Name", name);
    if (describe) entry.set("Describe", describe);
    if (other) entry.set("Other", other);
    return entry;
}

// The position in the list is the only index a reader has, so inserting a text in the middle
// renumbers those behind it. Add new texts at the end unless the renumbering is wanted.
P textArray(std::initializer_list<const char*> texts) {
    P array = P::array();
    for (const char* text : texts)
        array.append(text);
    return array;
}

// One dictionary serves two ranges of numbers, with the properties from "5001" and the buildings
// and sites from "1000", so a key must be unique across both. The keys are decimal text, not
// integers.
P propertyNames() {
    P names = P::dictionary();
    names.set("5001", named("Grain", "Feeds the troops", "grain"));
    names.set("5002", named("Wood", "Builds houses", "wood"));
    names.set("5003", named("Iron", "Forges weapons", "iron"));
    names.set("5004", named("Stone", "Raises walls", "stone"));
    names.set("5005", named("Silver", "The common coin", "silver"));
    names.set("5006", named("Gold", "The precious coin", "gold"));
    names.set("5027", named("Voucher", "Paid out by events", "voucher"));
    names.set("5303", named("Experience", "Lord experience", ""));
    names.set("5304", named("Attack", "Lord attack", ""));
    names.set("5305", named("Defence", "Lord defence", ""));
    names.set("5306", named("Wisdom", "Lord wisdom", ""));
    names.set("5307", named("Command", "Troops led", ""));
    // The buildings and the special sites of the city, shown on the map's status plates.
    const std::pair<const char*, const char*> buildings[] = {
        {"1000", "城堡"},   {"1001", "市政厅"},   {"1002", "城墙"},   {"1003", "民居"},   {"1004", "兵营"},
        {"1005", "仓库"},   {"1006", "市场"},     {"1007", "研究院"}, {"1008", "教堂"},   {"1009", "铁匠铺"},
        {"1010", "外交部"}, {"1011", "联盟"},     {"1013", "地下城"}, {"1014", "竞技场"}, {"1015", "军团要塞"},
        {"1019", "战兽栏"}, {"1020", "战兽祭坛"}, {"1021", "战魂殿"}, {"1022", "天空城"}};
    // These entries get a "Name" and nothing else, so code that reads "Describe" or "Other" must
    // cope with a missing key here. The numbers have gaps too: 1012 and 1016 to 1018 have no
    // entry.
    for (const auto& building : buildings)
        names.set(building.first, named(building.second));
    return names;
}

// Goods carry "Name" and "Describe" but no "Other", whereas the equipment below carries "Name"
// alone.
P goodsDescriptions() {
    P goods = P::dictionary();
    goods.set("20001", named("Iron chest", "Opened with an iron key"));
    goods.set("20002", named("Iron key", "Opens an iron chest"));
    goods.set("23405", named("Stamina draught", "Restores 10 action points"));
    goods.set("29001", named("Silver pouch", "Holds 5000 silver"));
    return goods;
}

P equipmentDescriptions() {
    P equipment = P::dictionary();
    equipment.set("6101", named("Bronze sword"));
    equipment.set("6201", named("Leather helmet"));
    equipment.set("7201", named("Steel helmet"));
    equipment.set("8301", named("Sage's robe"));
    equipment.set("9011", named("Dragon blade"));
    return equipment;
}

// Kinds are dictionary keys counted from 1, while states are array positions counted from 0. Kind
// 2 in state 2 is thus the third element under "2": "farm2_2.png" with x "20" and y "10". The
// coordinates are written as text, so a reader has to convert them.
P farmImages() {
    P images = P::dictionary();
    for (int kind = 1; kind <= 2; ++kind) {
        P states = P::array();
        for (int state = 0; state < 3; ++state) {
            P entry = P::dictionary();
            entry.set("MapName", P::string("farm" + std::to_string(kind) + "_" + std::to_string(state) + ".png"));
            entry.set("x", P::string(std::to_string(10 * state)));
            entry.set("y", P::string(std::to_string(5 * state)));
            states.append(entry);
        }
        images.set(std::to_string(kind), states);
    }
    return images;
}

// Pets, souls and attributes share this one dictionary and are told apart by their numbers alone.
P petDescriptions() {
    P pets = P::dictionary();
    pets.set("46101", named("Grey wolf", "A loyal beast", "wolf"));
    pets.set("47201", named("Frost tiger", "Strikes first", "tiger"));
    pets.set("21611", named("Soul of fangs", "A green war soul", ""));
    pets.set("21711", named("Soul of claws", "A blue war soul", ""));
    const char* attributes[5] = {"Attack", "Defence", "Speed", "Blood", "Soldiers"};
    // The order of `attributes` fixes the keys: "Attack" becomes "40201" and "Soldiers", the
    // fifth, "40205". Reordering the array would give the numbers other names.
    for (int i = 0; i < 5; ++i)
        pets.set(std::to_string(40201 + i), named(attributes[i], "", ""));
    return pets;
}

// Numbers are stored as text here too, including the fractional scale "0.8". Of the pets named in
// petDescriptions, only "46101" has a rectangle; "47201" has none, which gives a reader the case
// of an absent entry.
P petAnimationRects() {
    P rects = P::dictionary();
    P wolf = P::dictionary();
    wolf.set("Width", "120").set("High", "90").set("Left", "10").set("Top", "5").set("Scale", "0.8");
    wolf.set("LightBand", "1");
    rects.set("46101", wolf);
    return rects;
}

// The outer key is the channel and the inner key the achievement or ranking. The channel is also
// appended to each value, so "GA_CITY_HALL_5" under "503" yields "ach_hall5_503" and the two
// channels never share an identifier.
P achievementIds() {
    P ids = P::dictionary();
    for (const char* channel : {"503", "522"}) {
        P names = P::dictionary();
        names.set("GA_CITY_HALL_5", P::string(std::string("ach_hall5_") + channel));
        names.set("LB_LORD_CITY_HALL_LEVEL", P::string(std::string("lb_hall_") + channel));
        ids.set(channel, names);
    }
    return ids;
}

// Each row is one privilege, and its "Values" run across the levels by position. Both rows hold
// six values; keep the lengths equal when adding a level, so that one index works for every row.
P vipLevels() {
    P levels = P::array();
    P build = P::dictionary();
    build.set("Name", "Extra constructions");
    build.set("Values", textArray({"1", "1", "2", "2", "3", "3"}));
    levels.append(build);
    P money = P::dictionary();
    money.set("Name", "Money tree bonus");
    money.set("Values", textArray({"10%", "20%", "30%", "40%", "50%", "60%"}));
    levels.append(money);
    return levels;
}

// Every value becomes text, including those that look like numbers. Both pointers are passed on
// without a null check, unlike the optional arguments of named, so entries must hold real strings.
P textDictionary(std::initializer_list<std::pair<const char*, const char*>> entries) {
    P dict = P::dictionary();
    for (const auto& entry : entries)
        dict.set(entry.first, entry.second);
    return dict;
}

// Builds the settings of one market. Only "ServerListAddr" depends on the argument, so two calls
// with the same address give equal contents.
P marketEntry(const std::string& host) {
    P entry = P::dictionary();
    entry.set("ServerListAddr", host.c_str());
    // The %s marks are stored as they stand, to be filled in by whoever reads the entry. The FTP
    // form has two and the HTTP form one; changing their number or order would break a
    // printf-style call that supplies the arguments.
    entry.set("IconDownloadUpdayeRemoteDir", "ftp://%s@%s/icons/");
    entry.set("IconDownloadUpdayeRemoteDirHttp", "http://%s/icons/");
    entry.set("APPID", "dev-app");
    entry.set("GameDownloadAdd", "http://127.0.0.1/download");
    entry.set("FacebookID", "");
    entry.set("Tapjoy", textDictionary({{"Key", "dev-key"}, {"Secret", "dev-secret"}}));
    entry.set("TalkingData", textDictionary({{"AppKey", "dev-talking"}, {"Channel", "dev"}}));
    entry.set("GoogleConversion", textDictionary({{"CID", ""}, {"CLabel", ""}, {"CValue", ""}}));
    entry.set("Pack", textDictionary({{"1Dollar", "pack_1"},
                                      {"5Dollar", "pack_5"},
                                      {"20Dollar", "pack_20"},
                                      {"50Dollar", "pack_50"},
                                      {"80Dollar", "pack_80"},
                                      {"100Dollar", "pack_100"},
                                      {"VipBuy", "pack_vip"}}));
    entry.set("FlurryKey", "");
    entry.set("ChartBoost", textDictionary({{"AppID", ""}, {"AppSignature", ""}}));
    entry.set("VonduLogic",
              textDictionary({{"ServiceArea", "dev"}, {"ClientLanguage", "en"}, {"Appid", ""}, {"AppKey", ""}}));
    // Another printf-style pattern, this time for a floating-point amount: 5 is shown as "$5.00".
    // An integer argument would not match %f.
    entry.set("GAME_Money_Unit", "$%.2f");
    return entry;
}

} // namespace

// Gathers the lists below "LocalPlist/" as pairs of path and value, in the order they are added.
// The top-level shape differs from file to file, a dictionary where entries are looked up by
// number and an array where position counts, and a reader has to expect the right one.
std::vector<std::pair<std::string, PlistValue>> developmentDictionaries() {
    std::vector<std::pair<std::string, PlistValue>> files;
    // Takes the bare file name and adds the directory, so "Quest.plist" ends up as
    // "LocalPlist/Quest.plist". It refers to `files` by reference and does not look for a name
    // added before, so adding one twice would produce two pairs with the same path.
    auto add = [&files](const char* name, P value) { files.emplace_back(std::string("LocalPlist/") + name, value); };

    add("GameName.plist", propertyNames());
    add("ProDescribe.plist", goodsDescriptions());
    add("EquipDescribe.plist", equipmentDescriptions());
    P monsters = P::dictionary();
    monsters.set("30001", named("Bandit camp", "Raids the roads"));
    add("Monster.plist", monsters);
    P countries = P::dictionary();
    countries.set("1", named("Northmark")).set("2", named("Sunreach")).set("3", named("Eastvale"));
    add("Country.plist", countries);
    add("FarmImage.plist", farmImages());
    add("PKName.plist", textDictionary({{"1", "Squire"}, {"2", "Knight"}}));
    P pkEvents = P::array();
    pkEvents.append(textArray({"A fierce duel", "A swift strike"}));
    // The second event has an empty list of texts. Code that picks a text must check the count of
    // the inner array first, since an index that is valid for the outer one does not promise any
    // text.
    pkEvents.append(P::array());
    add("PKAttackDescribe.plist", pkEvents);
    add("ChallengeMonDes.plist", textArray({"Floor one: rats", "Floor two: wolves", "Floor three: the warden"}));
    add("ChallengeDescribe.plist", textArray({"Climb the tower", "Each floor holds a prize"}));
    // The rank is the array position: "Commoner" is 0 and "Emperor" 8.
    add("PeerageName.plist",
        textArray({"Commoner", "Baron", "Viscount", "Earl", "Marquis", "Duke", "Prince", "King", "Emperor"}));
    add("MailMessage.plist", textDictionary({{"1", "Your city was attacked"}, {"2", "Your march returned"}}));
    add("Chat.plist", textDictionary({{"1", "joined the alliance"}}));
    P quests = P::dictionary();
    // Each group is a dictionary of its own keyed by quest number, so "1" can stand under both
    // "Event" and "Quest" without a clash.
    quests.set("Event", P::dictionary().set("1", textDictionary({{"Title", "Weekend event"}})));
    quests.set("Quest", P::dictionary().set("1", textDictionary({{"Title", "Upgrade the castle"}})));
    quests.set("Monarch", P::dictionary().set("201", textDictionary({{"Title", "Inspect the land"}})));
    add("Quest.plist", quests);
    add("ExpeditionType.plist", textArray({"Attack", "Scout", "Reinforce"}));
    add("FarmEvent.plist", textDictionary({{"1", "A friend watered your field"}}));
    // The channel rows: all, world, country, alliance, private, system.
    P chatRows = P::dictionary();
    // The row number is the place in the list and "ID" the channel behind it. Row 0 (all) gets 5,
    // and rows 1 to 5 get 0 to 4, so world is 0 and system 4. Each ID from 0 to 5 occurs exactly
    // once. Unlike most numbers in these lists, the ID is a real integer.
    for (int row = 0; row < 6; ++row)
        chatRows.set(std::to_string(row), P::dictionary().set("ID", P::integer(row == 0 ? 5 : row - 1)));
    add("ChatType.plist", chatRows);
    add("DayTips.plist", textArray({"Upgrade your castle first", "Keep resources protected"}));
    add("RelicEvent.plist", textDictionary({{"1", "A relic appeared"}}));
    add("RelicDescribe.plist", textDictionary({{"1", "Crown of the old king"}}));
    add("SuitName.plist", textDictionary({{"1", "Saint's set"}}));
    add("RuinName.plist", textDictionary({{"1", "Old fort"}, {"2", "Sunken temple"}, {"3", "Ash tower"}}));
    add("RuinEvent.plist", textDictionary({{"1", "The ruin was taken"}}));
    add("vipLevels.plist", vipLevels());
    P liveness = P::dictionary();
    liveness.set("1", named("Daily login")).set("2", named("Collect taxes"));
    add("LivenessDesc.plist", liveness);
    add("PetDes.plist", petDescriptions());
    add("ChallengePetMonDes.plist", textArray({"Sky floor one", "Sky floor two"}));
    add("PetAnimationRect.plist", petAnimationRects());
    add("AchievementRankID.plist", achievementIds());
    return files;
}

// Paths are written out in full here because they do not share a directory: most lie in
// "LocalPlist_General/", the login types in "LocalPlist/" and the languages at the top.
// `serverListAddr` goes unchanged into both markets.
std::vector<std::pair<std::string, PlistValue>> developmentGeneralPlists(const std::string& serverListAddr) {
    std::vector<std::pair<std::string, PlistValue>> files;
    P markets = P::dictionary();
    // The market keys "0" and "509" appear again in the login types further down. A market added
    // here needs its login choices there as well, or a lookup by the same key will find none.
    markets.set("0", marketEntry(serverListAddr));
    markets.set("509", marketEntry(serverListAddr));
    files.emplace_back("LocalPlist_General/MarketConfig.plist", markets);

    P settings = P::dictionary();
    settings.set("sound", P::boolean(true));
    settings.set("BGMusic", P::boolean(true));
    // An empty dictionary rather than no key, so a reader finds the expected type with nothing in
    // it. The two files after this one do the same at their top level.
    settings.set("loginInfo", P::dictionary());
    files.emplace_back("LocalPlist_General/GameSetting.plist", settings);
    files.emplace_back("LocalPlist_General/LoginInfoSet.plist", P::dictionary());
    files.emplace_back("LocalPlist_General/ServerList.plist", P::dictionary());

    P update = P::dictionary();
    // Both version points are text, not integers, and start out equal.
    update.set("CurUpdateVersionPoint", "0");
    update.set("CurUpdateVersionPointAfter", "0");
    files.emplace_back("LocalPlist_General/UpdatePackage.plist", update);

    // The settings screen's web addresses (development pages on the loopback host).
    files.emplace_back("LocalPlist_General/SystemLinks.plist",
                       textDictionary({{"FacebookPage", "http://127.0.0.1/dev/facebook"},
                                       {"TwitterPage", "http://127.0.0.1/dev/twitter"},
                                       {"Forum", "http://127.0.0.1/dev/forum"},
                                       {"CommunityForum", "http://127.0.0.1/dev/community"},
                                       {"Website", "http://127.0.0.1/dev/"},
                                       {"Privacy", "http://127.0.0.1/dev/privacy"},
                                       {"Privacy524", "http://127.0.0.1/dev/privacy-524"},
                                       {"EULA", "http://127.0.0.1/dev/eula"},
                                       {"EULA524", "http://127.0.0.1/dev/eula-524"},
                                       {"InviteCodeHost", "127.0.0.1"}}));

    // Login choices per market type: "0", "1", … each with the login type "ID" and the shown "name".
    P choices = P::dictionary();
    // The key is the position in the list, and "ID" is what identifies the login type. The two are
    // independent: "Guest" has ID "1" in both markets, but stands at "0" here and at "1" in market
    // "509".
    choices.set("0", textDictionary({{"ID", "1"}, {"name", "Guest"}}));
    choices.set("1", textDictionary({{"ID", "7"}, {"name", "Facebook"}}));
    P loginTypes = P::dictionary();
    loginTypes.set("0", choices);
    // The development store channel logs in with the game's own e-mail account (the development server's).
    P mail = P::dictionary();
    mail.set("0", textDictionary({{"ID", "3"}, {"name", "Email"}}));
    mail.set("1", textDictionary({{"ID", "1"}, {"name", "Guest"}}));
    loginTypes.set("509", mail);
    files.emplace_back("LocalPlist/LoginType.plist", loginTypes);

    // Device language numbers to the directory suffixes of the multi-language market.
    P languages = P::dictionary();
    // The suffix sits in a small dictionary under "language" instead of directly under the number.
    // Numbers without an entry, such as 1 and 3, have no suffix here, so a lookup must allow for a
    // missing one.
    languages.set("2", textDictionary({{"language", "fr"}}));
    languages.set("4", textDictionary({{"language", "de"}}));
    languages.set("5", textDictionary({{"language", "es"}}));
    files.emplace_back("LanguageType.plist", languages);
    return files;
}

// Writes one line of the form "key" = "value"; for each entry, after a comment line. The keys are
// the Chinese source texts themselves, so they have to match the text that is looked up character
// for character, punctuation included.
std::string developmentLocalizable() {
    // A %d in the key must stand in the value too, because the translation takes the same
    // printf-style argument: with 3, the first entry reads "Level 3 attack gem".
    const std::pair<const char*, const char*> entries[] = {
        {"%d级攻击宝石", "Level %d attack gem"},
        {"%d级防御宝石", "Level %d defence gem"},
        {"%d级智力宝石", "Level %d wisdom gem"},
        {"%d级统兵宝石", "Level %d command gem"},
        {"%d级攻击符文", "Level %d attack rune"},
        {"%d级防御符文", "Level %d defence rune"},
        {"%d级智力符文", "Level %d wisdom rune"},
        {"%d级统兵符文", "Level %d command rune"},
        {"增加君主攻击属性%d", "Lord attack +%d"},
        {"增加君主防御属性%d", "Lord defence +%d"},
        {"增加君主智力属性%d", "Lord wisdom +%d"},
        {"增加君主统兵数%d", "Troops led +%d"},
        {"需要", "Requires"},
        {"确定", "OK"},
        {"取消", "Cancel"},
        {"存储空间不足,游戏无法启动!", "Not enough storage: the game cannot start."},
        {"记住的密码无法读取,请重新输入", "The remembered password cannot be read: type it again."},
    };
    std::string text = "/* Development strings: key = value; */\n";
    // The texts go between the quotes without any escaping. A quote or backslash in a new entry
    // would therefore have to be escaped in the table already, or it would end the string early or
    // change its meaning.
    for (const auto& entry : entries)
        text += std::string("\"") + entry.first + "\" = \"" + entry.second + "\";\n";
    return text;
}

} // namespace assetbuilder
