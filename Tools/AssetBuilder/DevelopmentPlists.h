// The property lists and texts of the development asset tree, each under its path relative to the resource
// root: the 29 per-language dictionaries and the strings file "Localizable" under "LocalPlist/", and the
// market settings, game settings, login records, server list, resource-update state and the settings screen's
// web addresses under "LocalPlist_General/". Their entries match the rows of the development database (the goods,
// equipment, gems and pets it holds have names).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Tools/AssetBuilder/PlistValue.h"

namespace assetbuilder {

// The 29 dictionary files, in the order the configuration store loads them.
std::vector<std::pair<std::string, PlistValue>> developmentDictionaries();

// The general property lists (market settings with the entries "0" and "509", whose server list is fetched
// from `serverListAddr`, a host with an optional ":port"; and the shipped first contents of the writable
// records), the login choices "LocalPlist/LoginType.plist" of those markets and the language table
// "LanguageType.plist".
std::vector<std::pair<std::string, PlistValue>> developmentGeneralPlists(const std::string& serverListAddr = "127.0.0.1");

// The strings file: one line per entry, "key" = "value"; with the keys the game formats numbers into.
std::string developmentLocalizable();

} // namespace assetbuilder
