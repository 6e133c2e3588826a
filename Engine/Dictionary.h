// A dictionary that keeps its keys in insertion order and holds one reference to each value.
// Keys are texts or integers (a dictionary normally uses one kind). Setting an existing key replaces
// its value in place, keeping the key's position.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class Array;
class String;

class Dictionary : public Object {
public:
    Dictionary() = default;
    ~Dictionary() override;

    static Dictionary* create();
    // A new dictionary with the same keys and values (shallow).
    Dictionary* copy() const;

    unsigned int count() const { return static_cast<unsigned int>(m_entries.size()); }

    Object* objectForKey(const std::string& key) const;
    Object* objectForKey(long key) const;
    template <class T> T* get(const std::string& key) const { return dynamic_cast<T*>(objectForKey(key)); }
    // The value as a String; an empty (autoreleased) String when the key is absent or not a String.
    const String* valueForKey(const std::string& key) const;

    void setObject(Object* object, const std::string& key);
    void setObject(Object* object, long key);
    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(long key);
    void removeAllObjects();

    // Text keys in insertion order (integer keys are given as their decimal text).
    std::vector<std::string> keys() const;
    // The keys as an autoreleased Array of String.
    Array* allKeys() const;

    struct Entry {
        bool intKey;
        std::string textKey;
        long numberKey;
        Object* value;
    };
    const std::vector<Entry>& entries() const { return m_entries; }

private:
    void eraseAt(size_t index);
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, size_t> m_textIndex;
    std::unordered_map<long, size_t> m_intIndex;
};

} // namespace engine
