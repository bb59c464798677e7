// The cost model decides, before a search starts, what is searched and what is refused.
#include "search_cost.h"

#include <gtest/gtest.h>

#include <string>

#include "case_name.h"

namespace {

struct SearchCase {
  const char* name;
  int atoms;
  bool isolatedPentagons;
  long number;  // 0: the whole size
  bool allowed;
};

class Searches : public testing::TestWithParam<SearchCase> {};

TEST_P(Searches, AreAllowedOnlyWhereTheyEndInReasonableTime) {
  const SearchCase& c = GetParam();
  EXPECT_EQ(searchCost(c.atoms, c.isolatedPentagons, c.number).seconds <= kLongestSearch,
            c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Searches,
    testing::Values(
        // Measured: the benchmark's searches, each well within the time.
        SearchCase{"GeneralC84Whole", 84, false, 0, true},
        SearchCase{"IprC120Whole", 120, true, 0, true},
        SearchCase{"FirstIprC200", 200, true, 1, true},
        SearchCase{"GeneralC122Isomer20000", 122, false, 20000, true},
        // Beyond the published counts, an isomer far in is as costly as the size is large.
        SearchCase{"GeneralC120Whole", 120, false, 0, false},
        SearchCase{"IprC200Whole", 200, true, 0, false},
        SearchCase{"FirstIprC300", 300, true, 1, false},
        SearchCase{"FirstIprC378", 378, true, 1, false},
        SearchCase{"GeneralC120Isomer1000000", 120, false, 1000000, false},
        // An isomer beyond the published count is no search at all.
        SearchCase{"BeyondTheCount", 60, true, 2, true}),
    CaseName());

TEST(SearchCost, CountsBeyondThePublishedGrowWithTheSize) {
  EXPECT_EQ(isomerCount(200, true), 15655672.0);
  EXPECT_GT(isomerCount(202, true), isomerCount(200, true));
  EXPECT_GT(isomerCount(122, false), isomerCount(120, false));
  EXPECT_LT(isomerCount(122, false), 3 * isomerCount(120, false));
}

TEST(SpokenDuration, UsesTheLargestUnitOfTwoOrMore) {
  EXPECT_EQ(spokenDuration(40), "40 seconds");
  EXPECT_EQ(spokenDuration(150), "2 minutes");
  EXPECT_EQ(spokenDuration(7 * 3600), "7 hours");
  EXPECT_EQ(spokenDuration(62 * 86400), "62 days");
  EXPECT_EQ(spokenDuration(3e9), "95 years");
}

}  // namespace
