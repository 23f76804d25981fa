/*
 * Pins down the update manifest: ParseUpdateManifest accepts exactly the product, version and
 * expires lines in that order, each ended by a bare LF, and UpdateManifestText writes the same
 * text back. CompareVersions orders dotted versions number by number, and CheckUpdateManifest
 * still accepts the expiry day itself.
 */
#include "online/update_manifest.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(UpdateManifestTest, ReadsExactlyThreeLinesInTheirOrder) {
    const std::string good = "product=Velmora\nversion=1.4.0\nexpires=2028-02-29\n";
    const auto manifest = ParseUpdateManifest(good);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(*manifest, (UpdateManifest{"Velmora", "1.4.0", {2028, 2, 29}}));
    EXPECT_EQ(UpdateManifestText(*manifest), good);
    // Each text breaks one rule: no text at all, framing, order, line count, version shape, a real
    // calendar date, or an empty product.
    for (const char* bad : {
             "",
             "product=Velmora\nversion=1.4.0\nexpires=2028-02-29",           // the last LF missing
             "product=Velmora\r\nversion=1.4.0\r\nexpires=2028-02-29\r\n",   // CR LF
             "version=1.4.0\nproduct=Velmora\nexpires=2028-02-29\n",         // another order
             "product=Velmora\nversion=1.4.0\nexpires=2028-02-29\nmore=1\n", // a fourth line
             "product=Velmora\nversion=1..0\nexpires=2028-02-29\n",
             "product=Velmora\nversion=1.2.3.4.5\nexpires=2028-02-29\n",
             "product=Velmora\nversion=v1\nexpires=2028-02-29\n",
             "product=Velmora\nversion=1.4.0\nexpires=2027-02-29\n", // no leap year
             "product=Velmora\nversion=1.4.0\nexpires=2028-13-01\n",
             "product=\nversion=1.4.0\nexpires=2028-02-28\n",
         })
        EXPECT_FALSE(ParseUpdateManifest(bad)) << bad;
}

TEST(UpdateManifestTest, VersionsCompareNumberByNumber) {
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {
        {"1.4.0", "1.3.12", 1}, {"1.10", "1.9.9", 1}, {"1.4", "1.4.0", 0}, {"2", "10", -1}, {"0.9.1", "0.9.1.1", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CompareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
        // Swapping the arguments must flip the sign, so each case is checked both ways.
        EXPECT_EQ(CompareVersions(c.b, c.a), -c.order) << c.b << " " << c.a;
    }
}

TEST(UpdateManifestTest, TheLastDayIsStillGood) {
    const UpdateManifest manifest{"Velmora", "2.0", {2026, 6, 30}};
    // The expiry date is inclusive: the same day passes, while the next day and a later year fail.
    EXPECT_TRUE(CheckUpdateManifest(manifest, "1.0", {2026, 6, 30}).ok);
    EXPECT_FALSE(CheckUpdateManifest(manifest, "1.0", {2026, 7, 1}).ok);
    EXPECT_FALSE(CheckUpdateManifest(manifest, "1.0", {2027, 1, 1}).ok);
}

} // namespace
} // namespace velmora
