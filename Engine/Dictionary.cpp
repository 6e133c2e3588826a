/*
 * Maps text and integer keys to retained objects in insertion order. The entries sit in one
 * vector, and an index for each kind of key gives positions in it, so text "7" and integer 7 are
 * separate entries. Setting a key replaces the value in place or appends an entry, while removing
 * one rebuilds both indexes, because positions shift.
 */
#include "Engine/Dictionary.h"

#include "Engine/Array.h"
#include "Engine/String.h"

namespace engine {

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() {
    auto* d = new Dictionary();
    d->autorelease();
    return d;
}

// Entries are set in stored order, so the copy lists its keys in the same order. The values are
// shared, and each dictionary holds its own reference.
Dictionary* Dictionary::copy() const {
    Dictionary* d = create();
    for (const Entry& e : m_entries) {
        if (e.intKey)
            d->setObject(e.value, e.numberKey);
        else
            d->setObject(e.value, e.textKey);
    }
    return d;
}

Object* Dictionary::objectForKey(const std::string& key) const {
    auto it = m_textIndex.find(key);
    return it == m_textIndex.end() ? nullptr : m_entries[it->second].value;
}

Object* Dictionary::objectForKey(long key) const {
    auto it = m_intIndex.find(key);
    return it == m_intIndex.end() ? nullptr : m_entries[it->second].value;
}

const String* Dictionary::valueForKey(const std::string& key) const {
    // A missing key and a value that is not a String both fall through to a newly created String.
    if (auto* s = dynamic_cast<String*>(objectForKey(key))) return s;
    return String::create("");
}

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!object) return;
    // Retained before the old value is released, so setting the same object again cannot destroy
    // it. A replaced value keeps its key's place in the order.
    object->retain();
    auto it = m_textIndex.find(key);
    if (it != m_textIndex.end()) {
        Object* old = m_entries[it->second].value;
        m_entries[it->second].value = object;
        old->release();
        return;
    }
    // The size before the push is the position the new entry is about to take.
    m_textIndex[key] = m_entries.size();
    m_entries.push_back(Entry{false, key, 0, object});
}

void Dictionary::setObject(Object* object, long key) {
    if (!object) return;
    object->retain();
    auto it = m_intIndex.find(key);
    if (it != m_intIndex.end()) {
        Object* old = m_entries[it->second].value;
        m_entries[it->second].value = object;
        old->release();
        return;
    }
    m_intIndex[key] = m_entries.size();
    m_entries.push_back(Entry{true, std::string(), key, object});
}

// Erasing moves later entries down: with a, b, c at 0, 1, 2, removing a puts b and c at 0 and 1.
// The rebuild makes each removal cost time in proportion to the entry count.
void Dictionary::eraseAt(size_t index) {
    Object* old = m_entries[index].value;
    m_entries.erase(m_entries.begin() + static_cast<long>(index));
    m_textIndex.clear();
    m_intIndex.clear();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].intKey)
            m_intIndex[m_entries[i].numberKey] = i;
        else
            m_textIndex[m_entries[i].textKey] = i;
    }
    // Released once the entries and indexes agree again, since a destructor run from here may use
    // the dictionary.
    old->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = m_textIndex.find(key);
    if (it != m_textIndex.end()) eraseAt(it->second);
}

void Dictionary::removeObjectForKey(long key) {
    auto it = m_intIndex.find(key);
    if (it != m_intIndex.end()) eraseAt(it->second);
}

void Dictionary::removeAllObjects() {
    // The entries are moved out first, so the dictionary is already empty while the values are
    // released.
    std::vector<Entry> entries;
    entries.swap(m_entries);
    m_textIndex.clear();
    m_intIndex.clear();
    for (Entry& e : entries) e.value->release();
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> out;
    out.reserve(m_entries.size());
    // Integer keys are written in decimal, so text "7" and integer 7 look alike in this list.
    for (const Entry& e : m_entries) out.push_back(e.intKey ? std::to_string(e.numberKey) : e.textKey);
    return out;
}

Array* Dictionary::allKeys() const {
    Array* a = Array::createWithCapacity(count());
    for (const std::string& k : keys()) a->addObject(String::create(k));
    return a;
}

} // namespace engine
