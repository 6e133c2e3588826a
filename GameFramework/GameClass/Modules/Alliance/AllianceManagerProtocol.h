// The callbacks through which the alliance data cache tells a receiver that data it asked for has arrived
// (aDataRetrieved), that an operation it started was answered (aOperationDone) or that the server pushed an
// alliance event (aNotification). Each carries a small map of text keys to numbers and does nothing by default:
// a data map holds only the data kind, an operation map the kind, the result byte (1 success) and the error
// byte, a push map only the push kind. The cache holds receivers by plain pointer; the interface is never deleted
// through.
#pragma once

#include <map>
#include <string>

using AllianceMessageMap = std::map<std::string, int>;

// Map keys.
constexpr char AllianceDataTypeKey[] = "AllianceDataTypeKey";
constexpr char AllianceOperationTypeKey[] = "AllianceOperationTypeKey";
constexpr char AllianceOperationRetCodeKey[] = "AllianceOperationRetCodeKey";
constexpr char AllianceOperationErrorCodeKey[] = "AllianceOperationErrorCodeKey";
constexpr char AllianceServerTypeKey[] = "AllianceServerTypeKey";
// Names of the three callbacks; nothing posts or observes a notification under them.
constexpr char AllianceDataRetrievedNotify[] = "AllianceDataRetrievedNotify";
constexpr char AllianceOperationDoneNotify[] = "AllianceOperationDoneNotify";
constexpr char AllianceServerNotify[] = "AllianceServerNotify";

class AllianceManagerProtocol {
public:
    AllianceManagerProtocol() = default;
    virtual void aDataRetrieved(AllianceMessageMap& /*map*/) {}
    virtual void aOperationDone(AllianceMessageMap& /*map*/) {}
    virtual void aNotification(AllianceMessageMap& /*map*/) {}

protected:
    ~AllianceManagerProtocol() = default;
};
