/*
 * Looks up a rig's bones, slots, clips and attachments by name with one linear search, giving -1
 * or null for an unknown name.
 */
#include "platform/animation/skeleton_data.h"

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    // When a name is listed twice, the first one wins.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return int(i);
    return -1;
}

}  // namespace

int SkeletonData::FindBone(std::string_view bone) const {
    return IndexByName(bones, bone);
}
int SkeletonData::FindSlot(std::string_view slot) const {
    return IndexByName(slots, slot);
}

const SkeletonClip* SkeletonData::FindClip(std::string_view clip) const {
    const int i = IndexByName(clips, clip);
    // Points into clips, so it lasts no longer than the rig does.
    return i < 0 ? nullptr : &clips[size_t(i)];
}

const AttachmentData* SkeletonData::FindAttachment(int slot, std::string_view attachment) const {
    // The -1 of a failed FindSlot may be passed straight in and gives null.
    if (slot < 0 || size_t(slot) >= attachments.size()) return nullptr;
    const int i = IndexByName(attachments[size_t(slot)], attachment);
    return i < 0 ? nullptr : &attachments[size_t(slot)][size_t(i)];
}

}  // namespace engine
