#pragma once
// The owner of all game data. This part is the saved-state store: every value the game keeps goes through
// SAVEDATA and LOADDATA, scrambled and tagged with an integrity hash bound to this device, with every key listed
// under "AllKeys"; and the cloud save text, a JSON object of every key with its plain value.

#include <functional>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/money_type.h"
#include "foundation/startup/singleton.h"
#include "platform/core/big_int.h"

namespace engine {
class PreferencesStore;
class Label;
}  // namespace engine
class ErrorReward;
class Achieve;
class AccessReward;
class Inven;
class Character;
class NPC;
class TRandomObject;
class TCharacter;
class Reward;
class LuckyBox;
class Skill;
class Level;
class Grade;
class Item;
class TStage;
class Delivery;
class Artifact;
class Shop;
class Craft;
class Rune;
class TDungeon;
class Tutorial;
class BlackSmith;
class ItemData;

class DataManager : public Singleton<DataManager> {
public:
    static constexpr const char* ALL_KEYS = "AllKeys";
    static constexpr const char* CHARACTER_DATA_KEY = "CharacterData";
    static constexpr const char* SPIRIT_DATA_KEY = "SpiritData";
    static constexpr const char* WEAPON_DATA_KEY = "WeaponData";
    static constexpr const char* SHIELD_DATA_KEY = "ShieldData";
    static constexpr const char* ACC_DATA_KEY = "AccData";
    static constexpr const char* ARTIFACT_DATA_KEY = "ArtifactData";
    static constexpr const char* DELIVERY_DATA_KEY = "DeliveryData";
    static constexpr const char* CRAFT_DATA_KEY = "CraftData";
    static constexpr const char* TUTORIAL_DATA_KEY = "TutorialData";
    static constexpr const char* MATERIAL_DATA_KEY = "MaterialData";
    static constexpr const char* COSTUME_DATA_KEY = "CostumeData";
    static constexpr const char* RUNE_DATA_KEY = "RuneData";
    static constexpr const char* ACHIEVE_KEY = "Achieve";
    static constexpr const char* SKILL_KEY = "Skill";
    static constexpr const char* SHOP_KEY = "Shop";
    static constexpr const char* DUNGEON_KEY = "Dungeon";
    static constexpr const char* DUNGEON_SPEED_KEY = "DungeonSpeed";
    static constexpr const char* DUNGEON_DAMAGE_KEY = "DungeonDamage";
    static constexpr const char* LEVEL_DUNGEON_KEY = "LevelDungeon";
    static constexpr const char* LEVEL_PORTAL_KEY = "LevelPortal";
    static constexpr const char* LAST_ACCESS_TIME_KEY = "LastAccessTime";
    static constexpr const char* ERROR_REWARD_KEY = "ErrorReward";
    static constexpr const char* LAST_VERSION_KEY = "LastVersion";
    static constexpr const char* INIT_USER_ID = "InitUserID";
    static constexpr const char* RUNE_PK_KEY = "RunePK";

    /// Off for the rest of the run after the exception screen, a cloud restore or an account reset.
    static inline bool savable = true;
    static inline std::string initionalUserID;
    bool isLoaded = false;

    // The containers, made once for the run in this order and filled by the start-up.
    static Achieve achieve;
    static AccessReward access_reward;
    static ErrorReward error;
    static Inven inven;
    static Character character;  ///< the hero
    static Character spirit;
    static TCharacter TChar;
    static Reward reward;
    static Skill skill;
    static Level level;
    static Grade grade;
    static Item item;
    static TStage stage;
    static TDungeon dungeon;
    static Artifact artifact;
    static Delivery delivery;
    static NPC npc;
    static BlackSmith blacksmith;
    static Shop shop;
    static Tutorial tutorial;
    static LuckyBox luckybox;
    static Craft craft;
    static Rune rune;
    static TRandomObject randomobject;
    /// The refund collected by the repair pass, per currency.
    static std::map<MoneyType, engine::BigInt> recovery;

    /// Stores the main containers together, after a change that touches several of them.
    static void SaveAllData();
    /// The design tables, in an order where each reads only what the ones before it loaded.
    static void LoadTableData();
    /// The saved containers, merged with the tables.
    static void LoadAllData();
    /// Mends known damage in saved data.
    static void CheckInvalid();
    /// Brings saves of older versions up to date; `lastVersion` is the version that last ran ("" when new).
    static void CheckOldVersion(std::string_view lastVersion);
    /// Adds the prices paid for an item that the repair pass removes to `recovery`.
    static void ItemRecovery(const ItemData& removed);
    /// The whole start-up up to the wait for the pools: tables, saves, repair, migrations, "LastVersion".
    static void LoadEverything();
    /// Whether the start-up has loaded every container; before that, pausing or quitting stores nothing.
    static bool DataReady() { return dataReady_; }
    /// The application goes to the background (true) or comes back; before the start-up has loaded every
    /// container nothing is stored, so a half-loaded game never overwrites the save.
    static void OnApplicationPause(bool paused);
    static void OnApplicationQuit();
    /// Developer panel: 10000 of each currency.
    static void GetGold();
    /// Developer panel: wipes the whole store and quits. Saving is switched off first, so that nothing the game
    /// stores while it shuts down (the achievements, the time away) brings part of the save back.
    static void RemoveData();
    /// Developer switch: hammering experience times 100000, or back to 1; the label shows the factor.
    static void ChangeExp(engine::Label* label = nullptr);
    /// Developer switch: spending costs nothing while it is on; the label says which way it stands.
    static void CheatMoney(engine::Label* label = nullptr);

    /// The store and this device's identifier; set by the app before any value is read or written.
    static void AttachStore(engine::PreferencesStore* store, std::string deviceId);
    static engine::PreferencesStore* Store();

    static void SAVEDATA(std::string_view key, std::string_view val);
    /// SAVEDATA for a value that changes many times a second: `value` gives its text when the store is about to
    /// commit it (or it is read), so it is encoded once per commit. `value` must stay callable until then: it reads
    /// the data containers, which ResetStatics hands to the store first.
    static void SAVEDATA_LATER(std::string_view key, std::function<std::string()> value);
    /// The value under key, or `def` when it is missing, unreadable or was not written by this device.
    static std::string LOADDATA(std::string_view key, std::string_view def, bool showLog = true);
    static void SAVEDATA_keys(std::string_view key);
    static std::vector<std::string> LOADDATA_keys();
    /// The cloud save text: every listed key with its plain value, in list order.
    static std::string GetDataToString();
    /// Replaces the whole store with a cloud save text. The text is checked first (a non-empty JSON object of texts);
    /// a bad text, or a restore while saving is off, changes nothing and gives false.
    static bool SetDataFromCloud(std::string_view data);

    /// The store's character scramble; applying it twice gives the text back.
    static std::string Invers_233(std::string_view utf8);
    /// The integrity hash: non-negative, 0 for the empty text.
    static int32_t GetHash(std::string_view utf8);
    /// Whether version `lastVersion` is older than `needVersion` ("0.6" is older than "0.6.1").
    static bool RequireBelowVersion(std::string_view lastVersion, std::string_view needVersion);

    /// Forgets the store and puts the statics back (a fresh run).
    static void ResetStatics();

protected:
    /// Loads every table and saved container in their fixed order, then waits for the pools and hands over to the
    /// scene flow.
    void Awake() override;

private:
    static void ResetContainers();
    static inline bool dataReady_ = false;
    static std::string Seal(std::string_view value);
    static std::optional<std::string> Unseal(std::string_view stored, bool& undecodable);
};
