/*
 * Passes each call on to one cache of rigs for the whole process, which uses
 * SkeletonData::LoadFile as its loader.
 */
#include "platform/animation/skeleton_library.h"

#include "platform/animation/content_cache.h"

namespace engine {
namespace {

ContentCache<SkeletonData>& Rigs() {
    // Built on the first call rather than at program start, so it does not depend on the order in
    // which static objects are initialised.
    static ContentCache<SkeletonData> rigs(&SkeletonData::LoadFile);
    return rigs;
}

}  // namespace

void SkeletonLibrary::SetFolder(std::string folder) {
    Rigs().SetFolder(std::move(folder));
}
std::shared_ptr<const SkeletonData> SkeletonLibrary::Find(std::string_view rig) {
    return Rigs().Find(rig);
}
bool SkeletonLibrary::Exists(std::string_view rig) {
    return Rigs().Exists(rig);
}
const std::vector<std::string>& SkeletonLibrary::Missing() {
    return Rigs().Missing();
}
void SkeletonLibrary::Reset() {
    Rigs().Reset();
}

}  // namespace engine
