// The callbacks through which the alliance data cache tells a receiver that data it asked for has arrived
// (aDataRetrieved), that an operation it started was answered (aOperationDone) or that the server pushed an
// alliance event (aNotification). Each carries a small map of text keys to numbers and does nothing by default.
// The cache holds receivers by plain pointer; the interface is never deleted through.
#pragma once

#include <map>
#include <string>

using AllianceMessageMap = std::map<std::string, int>;

class AllianceManagerProtocol {
public:
    virtual void aDataRetrieved(AllianceMessageMap& /*map*/) {}
    virtual void aOperationDone(AllianceMessageMap& /*map*/) {}
    virtual void aNotification(AllianceMessageMap& /*map*/) {}

protected:
    ~AllianceManagerProtocol() = default;
};
