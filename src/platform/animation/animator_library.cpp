/*
 * Forwards each static call to one process-wide cache, which loads a controller through
 * AnimatorController::LoadFile the first time its name is looked up.
 */
#include "platform/animation/animator_library.h"

#include "platform/animation/content_cache.h"

namespace engine {
namespace {

// Constructed on the first call, so it is ready even if another static's constructor asks for it.
ContentCache<AnimatorController>& Controllers() {
    static ContentCache<AnimatorController> controllers(&AnimatorController::LoadFile);
    return controllers;
}

}  // namespace

void AnimatorLibrary::SetFolder(std::string folder) {
    Controllers().SetFolder(std::move(folder));
}
std::shared_ptr<const AnimatorController> AnimatorLibrary::Find(std::string_view controller) {
    return Controllers().Find(controller);
}
bool AnimatorLibrary::Exists(std::string_view controller) {
    return Controllers().Exists(controller);
}
const std::vector<std::string>& AnimatorLibrary::Missing() {
    return Controllers().Missing();
}
void AnimatorLibrary::Reset() {
    Controllers().Reset();
}

}  // namespace engine
