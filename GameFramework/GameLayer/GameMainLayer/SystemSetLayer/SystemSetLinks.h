// The web addresses the settings screen opens, read from the settings file "LocalPlist_General/SystemLinks.plist"
// (a writable copy of the same name takes its place): a dictionary of texts, one per kind of page — the game's
// Facebook and Twitter pages, the publisher's forum, the community forum of store channel 523, the game's
// website, the privacy-policy and licence-agreement pages (each also in a form for store channel 524), and the
// invite-code web host. A missing file, key or an empty text gives "" and a log line naming the key; the caller
// then opens nothing. Rendering thread only.
#pragma once

#include <string>

class SystemSetLinks {
public:
    static constexpr const char* kFile = "LocalPlist_General/SystemLinks.plist";
    static constexpr const char* kFacebookPage = "FacebookPage";
    static constexpr const char* kTwitterPage = "TwitterPage";
    static constexpr const char* kForum = "Forum";
    static constexpr const char* kCommunityForum = "CommunityForum";
    static constexpr const char* kWebsite = "Website";
    static constexpr const char* kPrivacy = "Privacy";
    static constexpr const char* kPrivacy524 = "Privacy524";
    static constexpr const char* kLicence = "EULA";
    static constexpr const char* kLicence524 = "EULA524";
    static constexpr const char* kInviteCodeHost = "InviteCodeHost";

    // The text under the key, or "" (logged).
    static std::string address(const char* key);
};
