// Turns the JSON text of a web-service answer into the engine's containers, for game code that reads answers
// the way it reads property lists. Objects become dictionaries, arrays become arrays, strings become string
// objects; true and false become the texts "true" and "false"; a number passes through a 32-bit float and
// becomes its "%f" text (12 gives "12.000000"); null, and a string node without text, give nothing and are
// left out of their object or array. A later member of the same name replaces an earlier one. Results are
// autoreleased. Unparseable or empty text, a null C string and a JSON null at the root all give null; nothing
// is logged. Stateless; rendering thread (the results are engine objects).
#pragma once

#include <string>

struct cJSON;

namespace engine {
class Array;
class Dictionary;
class Object;
} // namespace engine

class CCJson {
public:
    // The root's conversion: a dictionary, an array or a string object; null when there is none.
    static engine::Object* JSONObjectWithString(const std::string& text);
    static engine::Object* JSONObjectWithString(const char* text);

    // The node's conversion; a node that is an object member gives a dictionary holding it under its name.
    static engine::Object* dictionaryWithJson(const cJSON* node);
    // A dictionary of the member chain that starts at `firstMember` (empty when it is null).
    static engine::Dictionary* parseObject(const cJSON* firstMember);
    static engine::Array* parseArray(const cJSON* node);
    static engine::Object* parseValue(const cJSON* node);
};
