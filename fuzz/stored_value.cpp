// The stored-value decoder: whatever bytes a stored entry holds (a damaged file, a hand edit, another device's tag),
// reading it gives the value written or the caller's default, writes nothing, and the saved containers' readers take
// any text without harm. A value written by the game reads back as written.

#include <string>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/item_list.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "fuzz_world.h"
#include "platform/core/base64.h"
#include "platform/core/utf8.h"
#include "platform/storage/preferences_store.h"

namespace {

constexpr const char* kKey = "WeaponData";
constexpr const char* kDefault = "\x01the default";

enum class Mode { RawEntry, Base64Entry, RoundTrip, ContainerReaders, Count };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::FuzzWorld& world = fuzz::FuzzWorld::Get(false);
    const Mode mode = Mode(data[0] % uint8_t(Mode::Count));
    const std::string value(fuzz::Text(data + 1, size - 1));
    engine::PreferencesStore& store = world.Store();

    switch (mode) {
        case Mode::RawEntry:
            store.SetString(DataManager::Invers_233(kKey), value);
            break;
        case Mode::Base64Entry:
            store.SetString(DataManager::Invers_233(kKey), engine::Base64Encode(value));
            break;
        case Mode::RoundTrip:
        case Mode::ContainerReaders:
            DataManager::SAVEDATA(kKey, value);
            break;
        case Mode::Count:
            break;
    }
    world.Commit();

    const std::string read = DataManager::LOADDATA(kKey, kDefault);
    if (world.Wrote()) fuzz::Broken("reading a value wrote to the store");
    if (mode == Mode::RoundTrip && engine::IsValidUtf8(value) && read != value)
        fuzz::Broken("a value written by the game did not read back");
    if (mode == Mode::ContainerReaders) {
        ItemList items(kKey);
        items.Load();
        Character hero;
        hero.FromJson(read);
        Achieve achieve;
        FromJsonText(read, achieve);
        RuneList runes(kKey);
        runes.Load();
        if (world.Wrote()) fuzz::Broken("reading a saved container wrote to the store");
    }
    world.RestoreSave();
    return 0;
}
