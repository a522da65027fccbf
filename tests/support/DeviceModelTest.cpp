/*
 * Checks the lookup from a hardware identifier to a marketing name, and the step that builds an
 * identifier from a raw character field. A grouped list serves as the expected table, and one test
 * walks it identifier by identifier. Parameterised rows cover what the table does not hold, where
 * the input must come back as it was given. A second set of rows feeds character fields with zero
 * bytes in different places. The two functions are tested apart: no test passes the result of one
 * to the other.
 */
#include "support/DeviceModel.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace corvella {
namespace {

// One expected name with the identifiers that must give it. Grouping them writes a shared name
// once, so "iPhone 4" stands for three lookups.
struct ModelGroup
{
    const char *name;
    // Matched exactly, comma included. An identifier may stand in one group only, which the table
    // test checks.
    std::vector<const char *> identifiers;
};

// The marketing names, grouped the way the model list is published.
const std::vector<ModelGroup> modelGroups {
    { "iPod touch (5th generation)", { "iPod5,1" } },
    { "iPod touch (6th generation)", { "iPod7,1" } },
    { "iPod touch (7th generation)", { "iPod9,1" } },
    { "iPhone 4", { "iPhone3,1", "iPhone3,2", "iPhone3,3" } },
    { "iPhone 4s", { "iPhone4,1" } },
    { "iPhone 5", { "iPhone5,1", "iPhone5,2" } },
    { "iPhone 5c", { "iPhone5,3", "iPhone5,4" } },
    { "iPhone 5s", { "iPhone6,1", "iPhone6,2" } },
    { "iPhone 6", { "iPhone7,2" } },
    { "iPhone 6 Plus", { "iPhone7,1" } },
    { "iPhone 6s", { "iPhone8,1" } },
    { "iPhone 6s Plus", { "iPhone8,2" } },
    { "iPhone 7", { "iPhone9,1", "iPhone9,3" } },
    { "iPhone 7 Plus", { "iPhone9,2", "iPhone9,4" } },
    { "iPhone 8", { "iPhone10,1", "iPhone10,4" } },
    { "iPhone 8 Plus", { "iPhone10,2", "iPhone10,5" } },
    { "iPhone X", { "iPhone10,3", "iPhone10,6" } },
    { "iPhone XS", { "iPhone11,2" } },
    { "iPhone XS Max", { "iPhone11,4", "iPhone11,6" } },
    { "iPhone XR", { "iPhone11,8" } },
    { "iPhone 11", { "iPhone12,1" } },
    { "iPhone 11 Pro", { "iPhone12,3" } },
    { "iPhone 11 Pro Max", { "iPhone12,5" } },
    { "iPhone 12 mini", { "iPhone13,1" } },
    { "iPhone 12", { "iPhone13,2" } },
    { "iPhone 12 Pro", { "iPhone13,3" } },
    { "iPhone 12 Pro Max", { "iPhone13,4" } },
    { "iPhone 13 mini", { "iPhone14,4" } },
    { "iPhone 13", { "iPhone14,5" } },
    { "iPhone 13 Pro", { "iPhone14,2" } },
    { "iPhone 13 Pro Max", { "iPhone14,3" } },
    { "iPhone 14", { "iPhone14,7" } },
    { "iPhone 14 Plus", { "iPhone14,8" } },
    { "iPhone 14 Pro", { "iPhone15,2" } },
    { "iPhone 14 Pro Max", { "iPhone15,3" } },
    { "iPhone SE", { "iPhone8,4" } },
    { "iPhone SE (2nd generation)", { "iPhone12,8" } },
    { "iPhone SE (3rd generation)", { "iPhone14,6" } },
    { "iPad 2", { "iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4" } },
    { "iPad (3rd generation)", { "iPad3,1", "iPad3,2", "iPad3,3" } },
    { "iPad (4th generation)", { "iPad3,4", "iPad3,5", "iPad3,6" } },
    { "iPad (5th generation)", { "iPad6,11", "iPad6,12" } },
    { "iPad (6th generation)", { "iPad7,5", "iPad7,6" } },
    { "iPad (7th generation)", { "iPad7,11", "iPad7,12" } },
    { "iPad (8th generation)", { "iPad11,6", "iPad11,7" } },
    { "iPad (9th generation)", { "iPad12,1", "iPad12,2" } },
    { "iPad (10th generation)", { "iPad13,18", "iPad13,19" } },
    { "iPad Air", { "iPad4,1", "iPad4,2", "iPad4,3" } },
    { "iPad Air 2", { "iPad5,3", "iPad5,4" } },
    { "iPad Air (3rd generation)", { "iPad11,3", "iPad11,4" } },
    { "iPad Air (4th generation)", { "iPad13,1", "iPad13,2" } },
    { "iPad Air (5th generation)", { "iPad13,16", "iPad13,17" } },
    { "iPad mini", { "iPad2,5", "iPad2,6", "iPad2,7" } },
    { "iPad mini 2", { "iPad4,4", "iPad4,5", "iPad4,6" } },
    { "iPad mini 3", { "iPad4,7", "iPad4,8", "iPad4,9" } },
    { "iPad mini 4", { "iPad5,1", "iPad5,2" } },
    { "iPad mini (5th generation)", { "iPad11,1", "iPad11,2" } },
    { "iPad mini (6th generation)", { "iPad14,1", "iPad14,2" } },
    { "iPad Pro (9.7-inch)", { "iPad6,3", "iPad6,4" } },
    { "iPad Pro (10.5-inch)", { "iPad7,3", "iPad7,4" } },
    { "iPad Pro (11-inch) (1st generation)", { "iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4" } },
    { "iPad Pro (11-inch) (2nd generation)", { "iPad8,9", "iPad8,10" } },
    { "iPad Pro (11-inch) (3rd generation)", { "iPad13,4", "iPad13,5", "iPad13,6", "iPad13,7" } },
    { "iPad Pro (11-inch) (4th generation)", { "iPad14,3", "iPad14,4" } },
    { "iPad Pro (12.9-inch) (1st generation)", { "iPad6,7", "iPad6,8" } },
    { "iPad Pro (12.9-inch) (2nd generation)", { "iPad7,1", "iPad7,2" } },
    { "iPad Pro (12.9-inch) (3rd generation)", { "iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8" } },
    { "iPad Pro (12.9-inch) (4th generation)", { "iPad8,11", "iPad8,12" } },
    { "iPad Pro (12.9-inch) (5th generation)", { "iPad13,8", "iPad13,9", "iPad13,10", "iPad13,11" } },
    { "iPad Pro (12.9-inch) (6th generation)", { "iPad14,5", "iPad14,6" } },
    { "Apple TV", { "AppleTV5,3" } },
    { "Apple TV 4K", { "AppleTV6,2" } },
    { "HomePod", { "AudioAccessory1,1" } },
    { "HomePod mini", { "AudioAccessory5,1" } },
};

// Walks the list in one test rather than one per identifier. The checks are non-fatal, so a wrong
// name does not hide the ones after it.
TEST(DeviceModelTable, EveryIdentifierGivesItsExactName)
{
    // Holds strings rather than the list's pointers, so a repeat is found by its text even when it
    // comes from another literal.
    std::set<std::string> seen;
    for (const auto &group : modelGroups) {
        for (const char *identifier : group.identifiers) {
            // Adds the identifier to any failure in this pass of the loop; without it a wrong name
            // would not show which identifier gave it.
            SCOPED_TRACE(identifier);
            EXPECT_TRUE(seen.insert(identifier).second) << "listed twice";
            EXPECT_EQ(modelNameForIdentifier(identifier), group.name);
        }
    }
    // Guards the list itself: a row lost or added by accident changes the total. A repeated
    // identifier does not raise it, since the set keeps one copy. Change the number together with
    // the list.
    EXPECT_EQ(seen.size(), 133U);
}

struct LookupCase
{
    const char *name;
    const char *identifier;
    const char *expected;
};

class DeviceModelLookup : public ::testing::TestWithParam<LookupCase>
{
};

// Compares whole strings, so a change of case or a lost space in the result fails the row.
TEST_P(DeviceModelLookup, FollowsTheTableOrGivesTheIdentifierAsItIs)
{
    EXPECT_EQ(modelNameForIdentifier(GetParam().identifier), GetParam().expected);
}

// Near misses show that matching is exact: "iPhone14,5" gives "iPhone 13" in the list above, but
// with a small p or a trailing space it must come back untouched. The unknown row needs an
// identifier the table lacks, so pick another if "iPhone15,4" is ever given a name. GoogleTest
// needs the row names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, DeviceModelLookup,
    ::testing::Values(LookupCase { "UnknownComesBackUnchanged", "iPhone15,4", "iPhone15,4" },
        LookupCase { "CaseMustMatch", "iphone14,5", "iphone14,5" },
        LookupCase { "SurroundingSpaceIsNotTrimmed", "iPhone14,5 ", "iPhone14,5 " },
        LookupCase { "EmptyComesBackEmpty", "", "" },
        // A desktop: its maker and product, or its processor
        // architecture, never a phone simulator.
        LookupCase { "DesktopProduct", "LENOVO 20XW", "LENOVO 20XW" },
        LookupCase { "ArchitectureIsNoSimulator", "x86_64", "x86_64" },
        LookupCase { "ArmArchitectureIsNoSimulator", "arm64", "arm64" },
        LookupCase { "OldArchitectureIsNoSimulator", "i386", "i386" }),
    testing::RowName {});

struct MachineFieldCase
{
    const char *name;
    // A vector carries its own length, so zero bytes inside or at the end count as data and a full
    // field needs no terminator.
    std::vector<char> field;
    std::string expected;
};

class MachineField : public ::testing::TestWithParam<MachineFieldCase>
{
};

// Zeros are dropped wherever they stand; they do not end the text. Reading the field as a C string
// would stop at the first zero and lose what follows.
TEST_P(MachineField, KeepsEveryNonZeroByteInOrder)
{
    const auto &c = GetParam();
    EXPECT_EQ(identifierFromMachineField(c.field), c.expected);
}

// Copies by the string's length, so a zero inside the text survives, then fills up to the size
// with zeros. Text longer than the size would be cut by the resize.
std::vector<char> zeroPadded(std::string text, std::size_t size = 256)
{
    std::vector<char> field(text.begin(), text.end());
    field.resize(size, '\0');
    return field;
}

// The inner zero is appended to a std::string, which can hold it. That row's field is eight
// characters, a zero, ",5" and then 245 zeros, and must give "iPhone14,5"; stopping at the first
// zero would give "iPhone14". The full field has no zero at all, so its 256 characters must all
// come back and reading must end at the field's size.
INSTANTIATE_TEST_SUITE_P(Bytes, MachineField,
    ::testing::Values(MachineFieldCase { "ZeroPadded", zeroPadded("x86_64"), "x86_64" },
        MachineFieldCase { "ZeroInsideIsSkipped", zeroPadded(std::string("iPhone14", 8) + '\0' + ",5"), "iPhone14,5" },
        MachineFieldCase { "AllZero", zeroPadded(""), "" },
        MachineFieldCase { "FullFieldWithoutZero", std::vector<char>(256, 'a'), std::string(256, 'a') }),
    testing::RowName {});

} // namespace
} // namespace corvella
