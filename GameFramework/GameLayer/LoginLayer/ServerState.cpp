/*
 * Maps a state number to its colour and localized text; both methods ask isKnown before indexing,
 * so a state of 7 gives green and an empty text.
 */
#include "GameFramework/GameLayer/LoginLayer/ServerState.h"

#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"

namespace {

// Both tables are indexed by the state number, so their order must follow the enum.
const engine::Color3B kColours[] = {{0, 255, 0}, {255, 255, 0}, {255, 0, 0}, {166, 166, 166}};
const char* const kTexts[] = {"正常", "繁忙", "拥挤", "维护"};

} // namespace

engine::Color3B ServerState::colour(int state) {
    return isKnown(state) ? kColours[state] : kColours[Normal];
}

std::string ServerState::text(int state) {
    if (!isKnown(state)) return std::string();
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(kTexts[state], "");
}
