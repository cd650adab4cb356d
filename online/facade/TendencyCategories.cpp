#include "online/facade/TendencyCategories.h"

#include <array>
#include <utility>

namespace Quorvel {

std::vector<std::string> TendencyCodes(GetGlobalTendanciesParameter categories) {
    using Category = GetGlobalTendanciesParameter;
    // The cloud function answers in the order it is asked, so this order is part of the request.
    static const std::array<std::pair<Category, const char*>, 6> c_Codes{{
        {Category::ClassicFree, "CF"},
        {Category::ClassicVip, "CV"},
        {Category::FeatFree, "FF"},
        {Category::FeatVip, "FV"},
        {Category::BothFree, "BF"},
        {Category::BothVip, "BV"},
    }};
    std::vector<std::string> codes;
    for (const auto& [bit, code] : c_Codes) {
        if ((static_cast<int>(categories) & static_cast<int>(bit)) != 0) {
            codes.emplace_back(code);
        }
    }
    return codes;
}

}  // namespace Quorvel
