/*
 * Stores owned copies of the farm events, sorted again after each addition so that index 0 is the
 * earliest, and finds the text of an event's kind in its own dictionary copy.
 */
#include "GameFramework/GameClass/Modules/Farm/CFarmEventManage.h"

#include <algorithm>

#include "Engine/Dictionary.h"
#include "Engine/Log.h"
#include "Engine/String.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"

CFarmEventManage::CFarmEventManage() {
    engine::Dictionary* texts = LocalDataManage::GetIntance()->GetFarmEventDic();
    // Without texts an empty dictionary stands in, so lookups need no null test; the retain pairs
    // with the release in the destructor.
    m_texts = texts ? texts->copy() : engine::Dictionary::create();
    m_texts->retain();
}

CFarmEventManage::~CFarmEventManage() {
    ClearData();
    m_texts->release();
}

void CFarmEventManage::ClearData() {
    for (FarmEventStruct* event : m_events)
        delete event;
    m_events.clear();
}

void CFarmEventManage::AddFarmEvent(const FarmEventStruct* event) {
    if (!event) return;
    engine::log("%s\n", event->time.c_str());
    FarmEventStruct* copy = new FarmEventStruct(*event);
    copy->time = event->time.substr(0, FarmEventStruct::kTimeMax);
    m_events.push_back(copy);
    std::sort(m_events.begin(), m_events.end(), SortEventByTime);
}

bool CFarmEventManage::SortEventByTime(const FarmEventStruct* a, const FarmEventStruct* b) {
    // Bytes are compared, not numbers: "09" sorts before "10" but "9" after it, so times need
    // fixed-width fields. Equal times give false, as std::sort requires.
    return a->time.compare(b->time) < 0;
}

FarmEventStruct* CFarmEventManage::GetFarmEventWithIndex(int index) const {
    if (index < 0 || index >= GetFarmEventListCount()) return nullptr;
    return m_events[static_cast<size_t>(index)];
}

std::string CFarmEventManage::GetFarmEventDescribe(unsigned char kind) const {
    // The unsigned char is promoted to int, so kind 7 looks up "7".
    const engine::String* text = m_texts->get<engine::String>(std::to_string(kind));
    return text ? text->getCString() : "";
}

std::string CFarmEventManage::GetFarmEventDescribeString(unsigned char kind) const {
    const std::string text = GetFarmEventDescribe(kind);
    engine::log("操作tmpstring = %s\n", text.c_str());
    return text;
}
