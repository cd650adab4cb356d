#include "game/binding/links/LinkableFloat.h"
#include "game/progress/BasicProgressBar.h"

namespace Quorvel {
namespace {

// A linked number drives a bar's progress.
const bool c_BarsFollowNumbers = [] {
    Link::LinkTargets<float>::Insert<BasicProgressBar>(
        Link::LinkableFloat::Table(),
        [](Link::Linkable<float>& /*holder*/, const float& value, BasicProgressBar& bar) { bar.SetProgress(value); });
    return true;
}();

}  // namespace
}  // namespace Quorvel
