// The names the object choosers offer, checked against the examples their families give.

#include <gtest/gtest.h>

#include <algorithm>

#include "track/chooser_object_names.h"

namespace quenda {
namespace {

// Checks the names that the object choosers offer, both per dialog and as the flat list used for
// lookups. A helper searches the family that belongs to a dialog, and the tests compare its answer
// with a table of names that must or must not be offered. An unknown dialog number fails the test
// outright, so a row that expects false cannot pass through a mistyped number.
bool offers(int dialog, const std::string& name) {
    for (const ChooserFamily& f : chooserFamilies())
        if (f.dialog == dialog) return std::find(f.names.begin(), f.names.end(), name) != f.names.end();
    ADD_FAILURE() << "no family dialog " << dialog;
    return false;
}

// The refused names sit close to offered ones, so a family that combined its options too freely
// would be caught: 143 offers "Bri2500" but not "Brid2500", and 341 offers "Cu215R01" but not
// "Cu215R04".
TEST(ChooserNames, FamiliesOfferTheirOptionVariantsAndNothingElse) {
    struct Case {
        int dialog;
        const char* name;
        bool offered;
    } cases[] = {
        {127, "Rail1600", true},  {127, "Rail1A00", false}, {127, "Rail2A00", true},  {127, "Rail4063", true},
        {138, "Stat25c0", true},  {138, "cargcst0", true},  {138, "Stat42ci", true},  {138, "Statcon6", false},
        {139, "Traid45o", true},  {139, "Traic22", true},   {143, "Brid1300", true},  {143, "Brid2500", false},
        {143, "Bri2500", true},   {143, "Bridgh31", true},  {143, "Bridge31", true},  {341, "Cu230R05", true},
        {341, "MC1BrR12", true},  {341, "Cu3BrR20", true},  {341, "Cu215R01", true},  {341, "Cu215R04", false},
        {163, "M8Ra1O00", false}, {153, "M8Ra2O00", true},  {153, "M4Ra2825", true},  {283, "M1R2Ch01", true},
        {284, "M1R1Cl01", false}, {286, "M1R4Ch02", true},  {285, "M4R3Cl12", true},  {159, "M1st12d0", true},
        {159, "M2st25de", true},  {159, "M1st25cd", true},  {159, "M1st21d0", false}, {159, "MKopfb12", true},
        {164, "M2bi3600", true},  {164, "M3bi1600", false}, {164, "M6br2F00", true},  {167, "M1ba1250", true},
        {300, "M1Pa2xc2", true},  {300, "M1Pa22c2", false}, {300, "MPl222dt", true},  {300, "M1sws222", true},
        {256, "M8HWx", true},     {256, "M8HB400q", true},  {259, "M8RX0800", true},  {259, "M8HWx", false},
        {270, "HW2R100", true},   {271, "HW2R100", true},   {332, "M8H6i800", false}, {332, "M8H60600", false},
        {333, "Br6h500", true},
    };
    for (const Case& c : cases) EXPECT_EQ(offers(c.dialog, c.name), c.offered) << c.dialog << " " << c.name;
}

TEST(ChooserNames, PartialRoadsAreLookedUpWithEachLaneLetter) {
    std::vector<std::string> names = chooserLookupNames();
    // The comparison is exact, so padding counts: "HW050   " is found with its three blanks.
    auto has = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); };
    // The partial name "M2HW100" has seven characters; the lane letter fills the eighth, and the
    // form that ends in a blank is not in the list.
    EXPECT_TRUE(has("M2HW100a"));
    EXPECT_TRUE(has("M2H6to4d"));
    EXPECT_TRUE(has("M2rb200c"));
    EXPECT_FALSE(has("M2HW100 "));
    EXPECT_TRUE(has("HW050   "));   // blank padded
    EXPECT_TRUE(isPartialRoadName("M2H6Ex4 "));
    EXPECT_FALSE(isPartialRoadName("M2HW1000"));
    EXPECT_FALSE(isPartialRoadName("M8HWx"));
    // adjacent_find compares neighbours only, so equal names must first be brought together by the
    // sort.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());   // each once
}

}  // namespace
}  // namespace quenda
