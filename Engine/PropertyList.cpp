/*
 * Converts between libplist trees and the engine's containers. A read passes its bytes to parse,
 * which checks size, format, root kind and depth before Reader recursively builds the objects; a
 * write lets toNode build a tree, which libplist then turns into XML. The depth limit bounds the
 * recursion in both directions. A finished tree belongs to a PlistTree, which frees it on every
 * way out, so the objects returned hold copies of its text and numbers.
 */
#include "Engine/PropertyList.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>
#include <plist/plist.h>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/FileUtils.h"
#include "Engine/Log.h"
#include "Engine/Number.h"
#include "Engine/String.h"

namespace engine {
namespace {

bool isContainer(plist_t node) {
    plist_type type = plist_get_node_type(node);
    return type == PLIST_DICT || type == PLIST_ARRAY;
}

// Calls fn(key, value) for each entry of a dictionary node, in order.
template <class Fn> void forEachEntry(plist_t dict, Fn fn) {
    plist_dict_iter it = nullptr;
    plist_dict_new_iter(dict, &it);
    // No iterator means there is nothing to walk, and the loop below would have nothing to
    // advance.
    if (!it) return;
    for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(dict, it, &key, &value);
        if (value && key) fn(std::string(key), value);
        // libplist allocates a fresh copy of the key for each entry, so it is freed on every turn.
        // The value still belongs to the dictionary and must not be freed here. A null value marks
        // the end.
        std::free(key);
        if (!value) break;
    }
    std::free(it);
}

// The direct children of a container, in order.
std::vector<plist_t> childrenOf(plist_t node) {
    std::vector<plist_t> children;
    if (plist_get_node_type(node) == PLIST_ARRAY) {
        uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i)
            children.push_back(plist_array_get_item(node, i));
    } else if (plist_get_node_type(node) == PLIST_DICT) {
        forEachEntry(node, [&](const std::string&, plist_t value) { children.push_back(value); });
    }
    return children;
}

// True when no container lies more than `limit` levels below the root; walked without recursion.
bool depthWithin(plist_t root, int limit) {
    std::vector<std::pair<plist_t, int>> stack{{root, 0}};
    while (!stack.empty()) {
        // The entry is copied out before the pop, because pushing the children may reallocate the
        // stack.
        auto [node, depth] = stack.back();
        stack.pop_back();
        if (!isContainer(node)) continue;
        // The root counts as depth 0, so a limit of 1 accepts a container inside the root but not
        // one inside that. Scalars are passed over above and never count.
        if (depth > limit) return false;
        for (plist_t child : childrenOf(node))
            stack.emplace_back(child, depth + 1);
    }
    return true;
}

// libplist frees a tree recursively, which a deeply nested file would turn into a stack overflow. A deep tree
// is therefore emptied from its innermost containers outwards, so that every free is shallow.
void freeTree(plist_t root) {
    if (depthWithin(root, kPropertyListMaxDepth)) {
        plist_free(root);
        return;
    }
    std::vector<plist_t> containers; // every parent before its children
    std::vector<plist_t> stack{root};
    while (!stack.empty()) {
        plist_t node = stack.back();
        stack.pop_back();
        if (!isContainer(node)) continue;
        containers.push_back(node);
        for (plist_t child : childrenOf(node))
            stack.push_back(child);
    }
    // Walking backwards reaches children before their parents. For a holding b holding c, c is
    // emptied first, then b drops the empty c, then a drops the empty b, and plist_free is left
    // with a bare root.
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        plist_t node = *it;
        if (plist_get_node_type(node) == PLIST_ARRAY) {
            // Removing from the back leaves the remaining indices valid; the test happens before
            // the decrement, so the unsigned index does not wrap on an empty array.
            for (uint32_t i = plist_array_get_size(node); i-- > 0;)
                plist_array_remove_item(node, i);
            continue;
        }
        // The keys are collected first because removing entries during the walk would pull them
        // from under the iterator.
        std::vector<std::string> keys;
        forEachEntry(node, [&](const std::string& key, plist_t) { keys.push_back(key); });
        for (const std::string& key : keys)
            plist_dict_remove_item(node, key.c_str());
    }
    plist_free(root);
}

// Owns a libplist tree for the length of a call.
struct PlistTree {
    // The tree has a single owner: a copy of this struct would free it a second time.
    plist_t node = nullptr;
    ~PlistTree() {
        if (node) freeTree(node);
    }
};

// Tries growing precision until the text reads back as the same double: 0.25 fails with one digit
// and stops at "0.25" with two. Seventeen significant digits are enough for any finite double, so
// the loop ends with a faithful text; a NaN equals nothing and simply keeps the last attempt.
std::string realText(double value) {
    char buf[40];
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

// Builds engine objects from a libplist tree whose depth was checked; `source` names the file or buffer in
// log lines.
class Reader {
public:
    explicit Reader(const std::string& source) : m_source(source) {}

    // An autoreleased object, or null for a skipped node.
    Object* convert(plist_t node) {
        // Containers come back here through readDictionary and readArray, one level of recursion
        // per nesting level, which is why parse checks the depth first.
        switch (plist_get_node_type(node)) {
        case PLIST_DICT:
            return readDictionary(node);
        case PLIST_ARRAY:
            return readArray(node);
        case PLIST_STRING: {
            uint64_t length = 0;
            // The pointer leads into the node itself, so it is not freed, and the text is copied
            // because the tree goes away after the read.
            const char* text = plist_get_string_ptr(node, &length);
            return String::createWithKind(text ? std::string(text, static_cast<size_t>(length)) : std::string(),
                                          String::Kind::Text);
        }
        case PLIST_UINT: {
            uint64_t value = 0;
            plist_get_uint_val(node, &value);
            // libplist keeps signed integers in the same 64 bits; the file's integers are signed.
            return String::createWithKind(std::to_string(static_cast<int64_t>(value)), String::Kind::Integer);
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return String::createWithKind(realText(value), String::Kind::Real);
        }
        case PLIST_BOOLEAN: {
            uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return String::createWithKind(value ? "true" : "false", String::Kind::Boolean);
        }
        default:
            log("PropertyList: %s holds a value of an unsupported kind; it is skipped", m_source.c_str());
            return nullptr;
        }
    }

private:
    Dictionary* readDictionary(plist_t node) {
        Dictionary* dict = Dictionary::create();
        forEachEntry(node, [&](const std::string& key, plist_t value) {
            // A skipped value leaves its key out altogether, so a lookup finds no entry.
            if (Object* object = convert(value)) dict->setObject(object, key);
        });
        return dict;
    }

    Array* readArray(plist_t node) {
        Array* array = Array::create();
        uint32_t count = plist_array_get_size(node);
        for (uint32_t i = 0; i < count; ++i) {
            // Skipped items leave no gap: an integer, a date and a string become an array of two,
            // with the string at index 1.
            if (Object* object = convert(plist_array_get_item(node, i))) array->addObject(object);
        }
        return array;
    }

    // Only a reference, so the string must outlive the reader; parse uses up its reader within one
    // expression.
    const std::string& m_source;
};

// Parses bytes into a container of the wanted kind (PLIST_DICT or PLIST_ARRAY).
Object* parse(const std::string& data, plist_type wanted, const std::string& source) {
    // libplist takes the length as 32 bits; a larger size would be cut short by the cast below.
    if (data.empty() || data.size() > std::numeric_limits<uint32_t>::max()) {
        log("PropertyList: %s is not a property list", source.c_str());
        return nullptr;
    }
    // libplist reads binary lists recursively, without a bound on their nesting; only XML is read.
    if (data.compare(0, 6, "bplist") == 0) {
        log("PropertyList: %s is a binary property list, which is not read", source.c_str());
        return nullptr;
    }
    PlistTree tree;
    plist_from_xml(data.data(), static_cast<uint32_t>(data.size()), &tree.node);
    if (!tree.node) {
        log("PropertyList: %s is not a property list", source.c_str());
        return nullptr;
    }
    // This check is what makes the static_casts in the public read functions valid, since convert
    // turns each container kind into one fixed class.
    if (plist_get_node_type(tree.node) != wanted) {
        log("PropertyList: %s does not hold %s", source.c_str(), wanted == PLIST_DICT ? "a dictionary" : "an array");
        return nullptr;
    }
    // The root is at depth 0, so a limit one below the maximum admits exactly 128 levels, the same
    // number toNode can write. A tree refused here is still freed properly, as freeTree copes with
    // any depth.
    if (!depthWithin(tree.node, kPropertyListMaxDepth - 1)) {
        log("PropertyList: %s is nested deeper than %d levels", source.c_str(), kPropertyListMaxDepth);
        return nullptr;
    }
    return Reader(source).convert(tree.node);
}

Object* parseFile(const std::string& path, plist_type wanted) {
    std::string data;
    if (!FileUtils::shared()->getFileData(path, data)) {
        log("PropertyList: cannot read %s", path.c_str());
        return nullptr;
    }
    return parse(data, wanted, path);
}

// Parses the whole text as the given number; false when anything else is in it.
bool parseInteger(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    // strtoll sets errno on overflow but does not clear it on success, so a leftover value would
    // reject good text.
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // "12x" stops at the x and fails; so does 9223372036854775808, one past the largest signed
    // 64-bit value.
    if (errno || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

bool parseReal(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // The output is written even when the result is false, so callers must look at the result
    // first.
    out = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

plist_t integerNode(int64_t value) {
    // Negative values keep their bit pattern: -1 is stored as 2^64 - 1, and the cast in
    // Reader::convert turns it back into -1.
    return plist_new_uint(static_cast<uint64_t>(value));
}

// Builds a libplist tree from engine objects; null after a logged failure.
plist_t toNode(const Object* object, int depth) {
    if (auto* s = dynamic_cast<const String*>(object)) {
        int64_t i = 0;
        double r = 0;
        switch (s->kind()) {
        case String::Kind::Integer:
            if (parseInteger(s->str(), i)) return integerNode(i);
            // Text that does not parse as its kind is not an error; it leaves the switch and is
            // written as a plain string.
            break;
        case String::Kind::Real:
            if (parseReal(s->str(), r)) return plist_new_real(r);
            break;
        case String::Kind::Boolean:
            return plist_new_bool(s->boolValue() ? 1 : 0);
        case String::Kind::Text:
            break;
        }
        return plist_new_string(s->getCString());
    }
    if (auto* n = dynamic_cast<const Number*>(object)) {
        double v = n->doubleValue();
        // Up to 2^53 a double holds every whole number exactly. So 3.0 is written as the integer
        // 3, while 2.5, larger values, infinities and NaN go out as reals; the bound also keeps
        // the cast within range.
        if (std::floor(v) == v && std::fabs(v) <= 9007199254740992.0) return integerNode(static_cast<int64_t>(v));
        return plist_new_real(v);
    }
    // Scalars have returned by now, so they may sit one level deeper than the innermost container.
    // The check also ends the descent into a container that holds itself.
    if (depth >= kPropertyListMaxDepth) {
        log("PropertyList: cannot write containers nested deeper than %d levels", kPropertyListMaxDepth);
        return nullptr;
    }
    if (auto* d = dynamic_cast<const Dictionary*>(object)) {
        plist_t dict = plist_new_dict();
        for (const Dictionary::Entry& e : d->entries()) {
            plist_t value = toNode(e.value, depth + 1);
            if (!value) {
                // One value that cannot be written gives up the whole tree: each level frees what
                // it has built and passes the null upwards. The partial tree is shallow enough for
                // a direct plist_free.
                plist_free(dict);
                return nullptr;
            }
            // The dictionary takes ownership of the value, so freeing the root later frees
            // everything below it.
            plist_dict_set_item(dict, (e.intKey ? std::to_string(e.numberKey) : e.textKey).c_str(), value);
        }
        return dict;
    }
    if (auto* a = dynamic_cast<const Array*>(object)) {
        plist_t array = plist_new_array();
        for (const Object* item : *a) {
            plist_t value = toNode(item, depth + 1);
            if (!value) {
                plist_free(array);
                return nullptr;
            }
            plist_array_append_item(array, value);
        }
        return array;
    }
    // A null object ends up here too, as it matches none of the casts.
    log("PropertyList: cannot write an object that is no string, number, dictionary or array");
    return nullptr;
}

} // namespace

Dictionary* dictionaryWithContentsOfFile(const std::string& fullPath) {
    return static_cast<Dictionary*>(parseFile(fullPath, PLIST_DICT));
}

Array* arrayWithContentsOfFile(const std::string& fullPath) {
    return static_cast<Array*>(parseFile(fullPath, PLIST_ARRAY));
}

Dictionary* dictionaryWithContentsOfData(const std::string& data) {
    return static_cast<Dictionary*>(parse(data, PLIST_DICT, "the data"));
}

Array* arrayWithContentsOfData(const std::string& data) {
    return static_cast<Array*>(parse(data, PLIST_ARRAY, "the data"));
}

bool writeDictionaryToData(Dictionary* dict, std::string& out) {
    // Cleared before anything can fail, so the caller never finds old content after a false
    // result.
    out.clear();
    if (!dict) {
        log("PropertyList: no dictionary to write");
        return false;
    }
    PlistTree tree;
    tree.node = toNode(dict, 0);
    if (!tree.node) return false;
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(tree.node, &xml, &length);
    if (!xml) {
        log("PropertyList: cannot turn the dictionary into XML");
        return false;
    }
    // The buffer belongs to libplist, so it is copied by its length and then given back through
    // libplist's own function.
    out.assign(xml, length);
    plist_to_xml_free(xml);
    return true;
}

bool writeDictionaryToFile(Dictionary* dict, const std::string& fullPath) {
    std::string data;
    // The XML is complete in memory before the file is touched, so a dictionary that cannot be
    // converted leaves an existing file as it was.
    if (!writeDictionaryToData(dict, data)) {
        log("PropertyList: %s not written", fullPath.c_str());
        return false;
    }
    return FileUtils::shared()->writeFileData(fullPath, data);
}

} // namespace engine
