#include <gtest/gtest.h>

#include "online/facade/TendencyCategories.h"

namespace Quorvel {
namespace {

using Category = GetGlobalTendanciesParameter;
using Codes = std::vector<std::string>;

TEST(TendencyCategories, GiveTheCodesInTheCloudFunctionsOrder) {
    EXPECT_EQ(TendencyCodes(Category::All), (Codes{"CF", "CV", "FF", "FV", "BF", "BV"}));
    EXPECT_EQ(TendencyCodes(Category::Nothing), Codes{});
    EXPECT_EQ(TendencyCodes(Category::BothVip | Category::ClassicFree), (Codes{"CF", "BV"}));
    EXPECT_EQ(TendencyCodes(Category::FeatVip), Codes{"FV"});
}

}  // namespace
}  // namespace Quorvel
