/*
 * Exercises Dictionary with integer keys, which keep insertion order like text keys but form a
 * separate key space. It also checks that copy() gives a dictionary with entries of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Dictionary.h"
#include "Engine/String.h"

using namespace engine;

namespace {

// The rank pages and prize rings keep values under integer keys: 0, 1, 2 … and page numbers.
TEST(DictionaryIntegerKeys, KeepOrderReplaceInPlaceAndSurviveACopy) {
    Dictionary* rows = Dictionary::create();
    for (int r : {2, 0, 15, 1})
        rows->setObject(String::createWithFormat("row %d", r), r);
    // Replaces the value under 0 without adding a row, so the count stays 4 and 0 stays second.
    rows->setObject(String::create("row zero again"), 0);
    EXPECT_EQ(rows->count(), 4u);
    EXPECT_EQ(rows->keys(), (std::vector<std::string>{"2", "0", "15", "1"}));
    EXPECT_STREQ(static_cast<String*>(rows->objectForKey(0))->getCString(), "row zero again");
    EXPECT_EQ(rows->objectForKey(3), nullptr);
    EXPECT_EQ(rows->objectForKey("0"), nullptr); // a text key is another key

    Dictionary* copy = rows->copy();
    // Removing from the original after copying shows that the copy keeps its own list: 15 remains
    // there at index 2, still marked as an integer key.
    rows->removeObjectForKey(15);
    EXPECT_EQ(rows->keys(), (std::vector<std::string>{"2", "0", "1"}));
    ASSERT_NE(copy->objectForKey(15), nullptr);
    EXPECT_STREQ(static_cast<String*>(copy->objectForKey(15))->getCString(), "row 15");
    EXPECT_TRUE(copy->entries()[2].intKey);
    EXPECT_EQ(copy->entries()[2].numberKey, 15);
    AutoreleasePool::shared().drain();
}

} // namespace
