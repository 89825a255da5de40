"""Checks cut-out rigs before they are copied to the build: bone order, slot bones, and that every attachment's
sprite exists in some atlas."""
from .errors import ArtError


def validate(rig, origin, sprite_names):
    if not isinstance(rig, dict):
        raise ArtError(f"{origin}: a rig must be a JSON object")
    bones = rig.get("bones")
    if not isinstance(bones, list) or not bones:
        raise ArtError(f"{origin}: rig has no bones")
    known = set()
    for bone in bones:
        name = bone.get("name")
        parent = bone.get("parent")
        if not name or name in known:
            raise ArtError(f"{origin}: bone name {name!r} is missing or repeated")
        if parent is not None and parent not in known:
            raise ArtError(f"{origin}: bone '{name}' comes before its parent '{parent}'")
        known.add(name)
    slots = {}
    for slot in rig.get("slots", []):
        if slot.get("bone") not in known:
            raise ArtError(f"{origin}: slot '{slot.get('name')}' is on unknown bone '{slot.get('bone')}'")
        slots[slot.get("name")] = slot
    attachments = rig.get("attachments", {})
    for slot_name, options in attachments.items():
        if slot_name not in slots:
            raise ArtError(f"{origin}: attachments for unknown slot '{slot_name}'")
        for attachment_name, attachment in options.items():
            sprite = attachment.get("sprite", attachment_name)
            if sprite not in sprite_names:
                raise ArtError(f"{origin}: attachment '{attachment_name}' of slot '{slot_name}' uses sprite "
                               f"'{sprite}', which no atlas has")
    for slot_name, slot in slots.items():
        chosen = slot.get("attachment")
        if chosen is not None and chosen not in attachments.get(slot_name, {}):
            raise ArtError(f"{origin}: slot '{slot_name}' starts with attachment '{chosen}', which it does not have")
    for clip_name, clip in rig.get("animations", {}).items():
        for bone_name in clip.get("bones", {}):
            if bone_name not in known:
                raise ArtError(f"{origin}: clip '{clip_name}' moves unknown bone '{bone_name}'")
        for slot_name, timelines in clip.get("slots", {}).items():
            if slot_name not in slots:
                raise ArtError(f"{origin}: clip '{clip_name}' changes unknown slot '{slot_name}'")
            for key in timelines.get("attachment", []):
                chosen = key[1] if len(key) > 1 else None
                if chosen is not None and chosen not in attachments.get(slot_name, {}):
                    raise ArtError(f"{origin}: clip '{clip_name}' shows '{chosen}' in slot '{slot_name}', "
                                   f"which it does not have")
        if not clip.get("duration", 0) > 0:
            raise ArtError(f"{origin}: clip '{clip_name}' needs a duration above 0")
