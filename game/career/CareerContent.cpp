/*
 * Registers the fields of the two plain content structs under names that are separate from the C++
 * member names.
 */
#include "game/career/CareerContent.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

void Blog::Describe(Engine::TypeBuilder<Blog>& type) {
    type.Field("Title", &Blog::title);
    type.Field("Author", &Blog::author);
    type.Field("Description", &Blog::description);
}

void Podcast::Describe(Engine::TypeBuilder<Podcast>& type) {
    type.Field("PodcastID", &Podcast::podcastId);
    type.Field("IsNew", &Podcast::isNew);
}

}  // namespace Quorvel
