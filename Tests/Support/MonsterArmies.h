// The monster armies the battle report tests configure: "L_ArmyList" rows of an army id and level (march time
// 900 s, the other columns fixed), and their names in "Monster.plist", read again by the configuration store.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "Tests/Support/GameAssets.h"
#include "Tools/AssetBuilder/ConfigTable.h"
#include "Tools/AssetBuilder/PlistValue.h"

namespace testing_support {

inline assetbuilder::ConfigTable monsterArmies(const std::vector<std::pair<int, int>>& idAndLevel) {
    assetbuilder::ConfigTable armies("L_ArmyList",
                                     "armyID armyType armyLevel Time Attack Recovery armycount money exp probalility");
    for (const auto& [id, level] : idAndLevel)
        armies.row({id, 0, level, 900, 1, 1, 1, 200, 20, 0});
    return armies;
}

inline void writeMonsterNames(GameAssets& assets, const std::vector<std::pair<int, std::string>>& names) {
    using assetbuilder::PlistValue;
    PlistValue monsters = PlistValue::dictionary();
    for (const auto& [id, name] : names)
        monsters.set(std::to_string(id), PlistValue::dictionary().set("Name", PlistValue::string(name)));
    assets.write("LocalPlist/Monster.plist", monsters);
    LocalDataManage::GetIntance()->InitLocalDictionary();
}

} // namespace testing_support
