/*
 * Checks that the text and list helpers treat a null pointer, an empty value and, for text, pure
 * whitespace alike as nothing there.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "packages/core/Extensions/IListExtensions.h"
#include "packages/core/Extensions/StringExtension.h"

using namespace Ostrel::Core;

TEST(StringExtensionTest, MissingEmptyAndBlankTexts) {
    // The cast gives the null a type, so the call goes to the string pointer form.
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace(static_cast<const std::string*>(nullptr)));
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace(""));
    EXPECT_TRUE(StringExtension::IsNullOrWhitespace(" \t\r\n"));
    // Blanks around a letter don't matter: one visible character is enough.
    EXPECT_FALSE(StringExtension::IsNullOrWhitespace(" x "));
}

TEST(IListExtensionsTest, MissingAndEmptyLists) {
    std::vector<int>* none = nullptr;
    std::vector<int> empty;
    std::vector<int> one = {1};
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(none));
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(&empty));
    EXPECT_TRUE(IListExtensions::IsNullOrEmpty(empty));
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(&one));
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(one));
    std::list<std::string> words = {"a"};
    EXPECT_FALSE(IListExtensions::IsNullOrEmpty(words));
}
