/*
 * Looks up one web address by key, asking for the dictionary again at each call and keeping none
 * here. A null dictionary skips the lookup, so all failures meet in one logged branch.
 */
#include "GameFramework/GameLayer/GameMainLayer/SystemSetLayer/SystemSetLinks.h"

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/PropertyList.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefine.h"

std::string SystemSetLinks::address(const char* key) {
    engine::Dictionary* links = engine::dictionaryWithContentsOfFile(GetFileFullPath(kFile));
    const engine::String* value = links ? links->get<engine::String>(key) : nullptr;
    if (!value || value->str().empty()) {
        engine::log("SystemSetLinks: no address for %s in %s; nothing is opened", key, kFile);
        return std::string();
    }
    return value->str();
}
