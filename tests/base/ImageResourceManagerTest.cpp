/*
 * Tests the image cache that decodes embedded pictures by name on request. A repeat request shares
 * the first decode, names that are missing or differently cased are not stored, and without either
 * service every request gives an invalid image. The fixture acquires CZQBResource before
 * ImageResourceManager and releases them in reverse order, so the cache is released before the
 * resource service. The last test pins the sizes of the embedded pictures and size limits on the
 * list icons.
 */
#include "base/CZQBResource.h"
#include "base/ImageResourceManager.h"

#include <gtest/gtest.h>

namespace
{
class ImageCacheTest : public testing::Test
{
protected:
    void SetUp() override
    {
        CZQBResource::acquire();
        ImageResourceManager::acquire();
    }
    void TearDown() override
    {
        ImageResourceManager::release();
        CZQBResource::release();
    }
};
} // namespace

TEST_F(ImageCacheTest, SecondRequestSharesTheFirstDecode)
{
    auto* cache = ImageResourceManager::getInstance();
    // Sizes are checked against this starting count, so the test does not depend on what the cache
    // held when it began.
    const int before = cache->size();
    const auto first = getResourceImage("SplashScreen");
    ASSERT_TRUE(first.isValid());
    EXPECT_EQ(cache->size(), before + 1);
    const auto second = getResourceImage("SplashScreen");
    // Equal pixel-data pointers show that the second image shares the first decoded bitmap rather
    // than decoding again.
    EXPECT_EQ(first.getPixelData(), second.getPixelData());
    EXPECT_EQ(cache->size(), before + 1);
}

TEST_F(ImageCacheTest, MissingOrDifferentlyCasedNamesAreNotCached)
{
    auto* cache = ImageResourceManager::getInstance();
    const int before = cache->size();
    // Repeating the failed lookups shows that a miss leaves no entry behind, and that names are
    // matched case-sensitively.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        EXPECT_FALSE(getResourceImage("NoSuchPicture").isValid());
        EXPECT_FALSE(getResourceImage("splashscreen").isValid());
        EXPECT_EQ(cache->size(), before);
    }
    // The resource buffer ends at the size of the largest picture loaded.
    EXPECT_TRUE(getResourceImage("tab_on").isValid());
    EXPECT_TRUE(getResourceImage("tab_off").isValid());
    EXPECT_EQ(cache->size(), before + 2);
}

TEST(ImageCache, WithoutTheServicesEveryRequestIsNull)
{
    // No cache may be alive here. Even with the resource service acquired, requests still fail
    // while the cache is absent.
    ASSERT_EQ(ImageResourceManager::getInstance(), nullptr);
    EXPECT_FALSE(getResourceImage("SplashScreen").isValid());
    CZQBResource::acquire();
    EXPECT_FALSE(getResourceImage("SplashScreen").isValid());
    CZQBResource::release();
}

// The layout of the screens is computed from these sizes.
TEST_F(ImageCacheTest, EmbeddedPicturesHaveTheirLayoutSizes)
{
    struct Case
    {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"SplashScreen", 754, 576},
        {"AboutScreen", 281, 414},
        {"BundleSoftwareBanner", 347, 53},
        {"BundleSoftwareBannerOver", 347, 53},
        {"tab_on", 115, 32},
        {"tab_off", 115, 32},
        {"ambrelPanel", 680, 185},
        {"DovraPanel", 695, 185},
        {"elvintPanel", 705, 185},
        {"HestraPanel", 598, 211},
        {"MivossPanel", 705, 183},
        {"NembraPanel", 598, 211},
        {"pelvoyPanel", 800, 200},
        {"cadrelPanel", 714, 230},
        {"ivranePanel", 892, 197},
    };
    for (const auto& c : cases)
    {
        const auto image = getResourceImage(c.name);
        ASSERT_TRUE(image.isValid()) << c.name;
        EXPECT_EQ(image.getWidth(), c.width) << c.name;
        EXPECT_EQ(image.getHeight(), c.height) << c.name;
    }
    // Every model has a list icon narrow enough for the device list's text at x 165.
    for (auto name :
         {"rusvelListIcon", "quarroListIcon", "orliskListIcon", "pelvoyListIcon", "kavrinListIcon",
          "lomadiListIcon", "mivossListIcon", "nembraListIcon", "ivraneListIcon", "jelborListIcon",
          "elvintListIcon", "faskoListIcon", "galdenListIcon", "hestraListIcon", "dovraListIcon",
          "ambrelListIcon", "bostinListIcon", "cadrelListIcon"})
    {
        const auto icon = getResourceImage(name);
        ASSERT_TRUE(icon.isValid()) << name;
        // Taking the icon to start at x 15, its right edge must stay within 160, short of the
        // text; height is held to 85.
        EXPECT_LE(15 + icon.getWidth(), 160) << name;
        EXPECT_LE(icon.getHeight(), 85) << name;
    }
}
