#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/Object.h"
#include "Engine/String.h"
#include "Framework/NetworkOperation/CCJson.h"

namespace {

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

// A canonical text of a conversion: "null", "text" for string objects, [a,b] for arrays and {k:v,...} with
// the keys sorted for dictionaries, so a wrong container kind or a stray entry shows in the comparison.
std::string render(const Object* object) {
    if (!object) return "null";
    if (auto s = dynamic_cast<const String*>(object)) return "\"" + s->str() + "\"";
    if (auto a = dynamic_cast<const Array*>(object)) {
        std::string out = "[";
        for (unsigned int i = 0; i < a->count(); ++i)
            out += (i ? "," : "") + render(a->objectAtIndex(i));
        return out + "]";
    }
    if (auto d = dynamic_cast<const Dictionary*>(object)) {
        std::vector<std::string> keys = d->keys();
        std::sort(keys.begin(), keys.end());
        std::string out = "{";
        for (size_t i = 0; i < keys.size(); ++i)
            out += (i ? "," : "") + keys[i] + ":" + render(d->objectForKey(keys[i]));
        return out + "}";
    }
    return "?";
}

struct JsonCase {
    const char* json;
    const char* expected;
};

class JsonConversion : public ::testing::TestWithParam<JsonCase> {};

TEST_P(JsonConversion, GivesTheEngineContainers) {
    const JsonCase& c = GetParam();
    EXPECT_EQ(render(CCJson::JSONObjectWithString(std::string(c.json))), c.expected) << c.json;
    engine::AutoreleasePool::shared().drain();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonConversion,
    ::testing::Values(
        // scalars, through a 32-bit float and "%f"
        JsonCase{"12", "\"12.000000\""}, JsonCase{"0.1", "\"0.100000\""}, JsonCase{"-2.5", "\"-2.500000\""},
        JsonCase{"16777217", "\"16777216.000000\""}, JsonCase{"1e39", "\"inf\""}, JsonCase{"-1e39", "\"-inf\""},
        JsonCase{"true", "\"true\""}, JsonCase{"false", "\"false\""}, JsonCase{"\"x y\"", "\"x y\""},
        JsonCase{"\"\\u4e2d\"", "\"\xe4\xb8\xad\""}, JsonCase{"\"12345678901\"", "\"12345678901\""},
        // null leaves its member or item out; a null root gives nothing
        JsonCase{"null", "null"}, JsonCase{"{\"a\":1,\"b\":\"x\",\"c\":null,\"d\":true}", "{a:\"1.000000\",b:\"x\",d:\"true\"}"},
        JsonCase{"[1,null,\"x\"]", "[\"1.000000\",\"x\"]"},
        // containers, empty and nested
        JsonCase{"{}", "{}"}, JsonCase{"[]", "[]"}, JsonCase{"{\"o\":{},\"a\":[]}", "{a:[],o:{}}"},
        JsonCase{"{\"list\":[{\"id\":\"7\",\"n\":[false]}]}", "{list:[{id:\"7\",n:[\"false\"]}]}"},
        JsonCase{"{\"k\":1,\"k\":2}", "{k:\"2.000000\"}"},
        // what the reader refuses
        JsonCase{"", "null"}, JsonCase{"{", "null"}, JsonCase{"{\"a\":}", "null"}, JsonCase{"[1,]", "null"},
        JsonCase{"nul", "null"}));

TEST(JsonConversionInput, NullCStringGivesNull) {
    EXPECT_EQ(CCJson::JSONObjectWithString(static_cast<const char*>(nullptr)), nullptr);
}

TEST(JsonConversionInput, DeepNestingWithinTheReadersLimitConverts) {
    std::string json = std::string(500, '[') + "1" + std::string(500, ']');
    Object* result = CCJson::JSONObjectWithString(json);
    int depth = 0;
    while (auto a = dynamic_cast<Array*>(result)) {
        ASSERT_EQ(a->count(), 1u);
        result = a->objectAtIndex(0);
        ++depth;
    }
    EXPECT_EQ(depth, 500);
    EXPECT_EQ(render(result), "\"1.000000\"");
    // Beyond the reader's own limit the text is refused, not walked.
    EXPECT_EQ(CCJson::JSONObjectWithString(std::string(5000, '[') + std::string(5000, ']')), nullptr);
    engine::AutoreleasePool::shared().drain();
}

TEST(JsonConversionNodes, NamedNodeIsWrappedInADictionaryAndTextlessStringsGiveNothing) {
    cJSON* root = cJSON_Parse("{\"name\":\"v\",\"n\":3}");
    ASSERT_NE(root, nullptr);
    // A member node converted on its own comes back under its name.
    EXPECT_EQ(render(CCJson::dictionaryWithJson(root->child)), "{name:\"v\"}");
    EXPECT_EQ(render(CCJson::dictionaryWithJson(root)), "{n:\"3.000000\",name:\"v\"}");
    EXPECT_EQ(CCJson::dictionaryWithJson(nullptr), nullptr);
    EXPECT_EQ(CCJson::parseValue(nullptr), nullptr);
    EXPECT_EQ(render(CCJson::parseObject(nullptr)), "{}");
    // A string node without text is left out like a null.
    free(root->child->valuestring);
    root->child->valuestring = nullptr;
    EXPECT_EQ(render(CCJson::parseValue(root)), "{n:\"3.000000\"}");
    cJSON_Delete(root);
    engine::AutoreleasePool::shared().drain();
}

} // namespace
