/*
 * Checks that the Latin font is embedded as a resource of more than 1000 bytes.
 */
#include <BinaryData.h>
#include <gtest/gtest.h>

TEST(Skeleton, LatinFontIsEmbedded)
{
    int size = 0;
    EXPECT_NE(BinaryData::getNamedResource("TessaryLatin_ttf", size), nullptr);
    EXPECT_GT(size, 1000);
}
