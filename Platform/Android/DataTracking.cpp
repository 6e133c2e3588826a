/*
 * All three event methods have empty bodies, so calls are accepted and their arguments ignored.
 */
#include "Platform/Android/DataTracking.h"

DataTracking* DataTracking::GetSharedInstance() {
    static DataTracking* instance = new DataTracking();
    return instance;
}

void DataTracking::setAccountData(int, int, char const*) {}

void DataTracking::onPurchase(char const*, int) {}

void DataTracking::onUse(char const*) {}
