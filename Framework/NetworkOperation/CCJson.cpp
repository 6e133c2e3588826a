#include "Framework/NetworkOperation/CCJson.h"

#include <cjson/cJSON.h>

#include <cfloat>
#include <limits>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/String.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

// The number as a 32-bit float; a magnitude beyond the float's range becomes an infinity.
float asFloat(double value) {
    if (value > FLT_MAX) return std::numeric_limits<float>::infinity();
    if (value < -FLT_MAX) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

} // namespace

Object* CCJson::JSONObjectWithString(const std::string& text) {
    return JSONObjectWithString(text.c_str());
}

Object* CCJson::JSONObjectWithString(const char* text) {
    if (!text) return nullptr;
    cJSON* root = cJSON_Parse(text);
    if (!root) return nullptr;
    Object* result = dictionaryWithJson(root);
    // The result holds copies of every text: the parse tree can go at once.
    cJSON_Delete(root);
    return result;
}

Object* CCJson::dictionaryWithJson(const cJSON* node) {
    if (!node) return nullptr;
    Object* value = parseValue(node);
    if (!value || !node->string) return value;
    Dictionary* holder = Dictionary::create();
    holder->setObject(value, node->string);
    return holder;
}

Dictionary* CCJson::parseObject(const cJSON* firstMember) {
    Dictionary* dictionary = Dictionary::create();
    for (const cJSON* member = firstMember; member; member = member->next) {
        Object* value = parseValue(member);
        // A member always has a name when it comes from the parser; one without cannot be stored.
        if (value && member->string) dictionary->setObject(value, member->string);
    }
    return dictionary;
}

Array* CCJson::parseArray(const cJSON* node) {
    Array* array = Array::create();
    if (!node) return array;
    // Walking the item chain visits the items in index order, once each.
    for (const cJSON* item = node->child; item; item = item->next) {
        Object* value = parseValue(item);
        if (value) array->addObject(value);
    }
    return array;
}

Object* CCJson::parseValue(const cJSON* node) {
    if (!node) return nullptr;
    switch (node->type & 0xFF) {
    case cJSON_False:
        return String::create("false");
    case cJSON_True:
        return String::create("true");
    case cJSON_NULL:
        return nullptr;
    case cJSON_Number:
        return String::createWithFormat("%f", static_cast<double>(asFloat(node->valuedouble)));
    case cJSON_String:
        return node->valuestring ? String::create(node->valuestring) : nullptr;
    case cJSON_Array:
        return parseArray(node);
    case cJSON_Object:
        return parseObject(node->child);
    default:
        return nullptr;
    }
}
