// A world-map session for the relics: RuinSession (player 501 on the world map, ruins 1001 to 1009 named "Ruin n")
// with "RelicEvent.plist" ("1": kRelicRuinTemplate, "2": kRelicPartyTemplate), "RelicDescribe.plist" naming relic n
// "Relic n" described "About n" (29000 to 29009 and 29999), "SuitName.plist" naming suit n "Suit n" (1 to 9),
// "PeerageName.plist" ("Peerage 0" to "Peerage 8") and the pets 28999 "Pet low" and 30000 "Pet high". The
// equipment kUnitFirst + i (i from 0 to 5) has the rows 5219 = 50 + i, 5304 = 10 + i, 5305 = 20 + i,
// 5306 = 30 + i, 5307 = 40 + i; the lord is level 60 of peerage rank 0.
// `saintAnswer` hands a 4124 command to the game through the shell's socket and runs one dispatch tick;
// `saintCommands` reads back the 4124 requests; `suitsBody` and `eventsBody` write answers 2 and 6.
#pragma once

#include <vector>

#include "GameFramework/GameClass/Modules/WorldMap/RelicEvent.h"
#include "GameFramework/GameClass/Modules/WorldMap/SuitInfo.h"
#include "Tests/Support/RuinSession.h"

namespace testing_support {

constexpr const char* kRelicRuinTemplate = "At %s found %s";
constexpr const char* kRelicPartyTemplate = "%s taken by %s";
constexpr int kUnitFirst = 9601;
constexpr int kUnitCount = 6;

class RelicSession : public RuinSession {
protected:
    void SetUp() override;
    void addNames(assetbuilder::PlistValue& names) const override;

    void saintAnswer(unsigned short action, const BodyWriter& write = {});
    static std::vector<SentCommand> saintCommands();
    static BodyWriter suitsBody(const std::vector<SuitInfo>& suits);
    static BodyWriter eventsBody(const std::vector<RelicEvent>& events);
    // A suit of the relics (id, count) and units.
    static SuitInfo suit(int id, const std::vector<Single>& relics, const std::vector<int>& units = {kUnitFirst});
    static RelicEvent relicEvent(int type, int itemID, int ID, const std::string& time = "2026-12-28 10:11:12");
    // The suits put into the store as an answer 2 would.
    static void storeSuits(const std::vector<SuitInfo>& suits);
};

} // namespace testing_support
