/*
 * Starts the game from its launch options, runs it and takes it down again. Open settles folders
 * and settings first, then creates the system services, the world, the store and the host, and
 * finishes by loading content and the first scene. Much of the game's state is static and outlives
 * an App, so Open clears it before building on it. The destructor takes things apart in an order
 * where nothing still points at what is already gone.
 */
#include "app/app.h"

#include <filesystem>
#include <stdexcept>

#include "app/scenes.h"
#include "app/settings.h"
#include "app/templates.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/game_layers.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "online/online_services.h"
#include "platform/animation/animator_library.h"
#include "platform/animation/skeleton_library.h"
#include "platform/audio/audio_library.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/templates.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/host/input.h"
#include "platform/services/system.h"
#include "platform/storage/preferences_store.h"
#include "platform/storage/storage_error.h"
#include "screens/inventory/popup_inven.h"

namespace app {

// The check reads the member because the parameter has already been moved from.
App::App(Setup setup) : setup_(std::move(setup)) {
    if (!setup_.clock) throw std::invalid_argument("an App needs a clock");
}

// The host goes first, so no frame can run during the rest. DataManager holds a plain pointer to
// the store and has to drop it before the store is destroyed; the store was attached to the world
// and so goes before it.
App::~App() {
    host_.reset();
    online::ResetOnline();  // no completion may run into a world that is gone
    DataManager::ResetStatics();
    store_.reset();  // commits what is left
    world_.reset();
    system_.reset();
}

// Clears what an earlier App in the same process may have left in static state. Open calls it
// before it seeds the random numbers, attaches the store or loads content, since a later call
// would wipe that work.
void App::ResetStatics() {
    engine::Input::Reset();
    engine::Templates::Reset();
    engine::SpriteLibrary::Reset();
    engine::Text::Reset();
    engine::GraphicsSystem::Reset();
    engine::AudioLibrary::Reset();
    engine::SkeletonLibrary::Reset();
    engine::AnimatorLibrary::Reset();
    DataXls::Reset();
    Global::Reset();
    DataManager::ResetStatics();
    GameSceneManager::ResetStatics();
    Stage::ResetStatics();
    Dungeon::data = nullptr;
    G_SoundManager::ResetStatics();
    PopupInven::ResetRequest();
    online::ResetOnline();
}

// Returns false with the reason in error when a step fails. Members made by then may stay set, and
// the destructor releases them.
bool App::Open(std::string& error) {
    const LaunchOptions& o = setup_.options;
    auto content = ResolveContentFolder(o.contentDir, error);
    if (!content) return false;
    Settings settings;
    if (!LoadSettings(o.settingsFile, settings, error)) return false;
    std::string data = o.dataDir;
    // A folder given in the options wins, then a temporary one if the setup asks for it, and
    // otherwise the platform's default data folder is used.
    if (data.empty() && setup_.temporaryData) {
        auto temporary = MakeTemporaryFolder(error);
        if (!temporary) return false;
        data = *temporary;
    }
    engine::SystemOptions system;
    system.dataFolder =
        data.empty() ? engine::SystemServices::DefaultDataFolder("kelvand") : std::filesystem::path(data);
    system.contentFolder = *content;
    if (!o.lang.empty()) system.language = engine::ParseLanguage(o.lang);
    system.headless = setup_.offscreen;
    try {
        system_ = std::make_unique<engine::SystemServices>(system);
    } catch (const engine::SystemError& e) {
        error = e.what();
        return false;
    }

    ResetStatics();
    world_ = std::make_unique<engine::World>(*setup_.clock);
    try {
        store_ = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{system_->DataFolder()},
                                                            *setup_.clock);
    } catch (const engine::StorageError& e) {
        error = e.what();
        world_.reset();
        return false;
    }
    // Comes after ResetStatics, which resets Global. The seed from the options applies only if the
    // setup is marked as seeded; otherwise each start draws a fresh one.
    Global::SeedRandom(setup_.seeded ? setup_.options.seed : engine::Random::EntropySeed());
    // The data saves what it saves on pausing and quitting first; the store, attached after, then commits it.
    world_->onApplicationPause.Add([](bool paused) { DataManager::OnApplicationPause(paused); });
    world_->onApplicationQuit.Add([] { DataManager::OnApplicationQuit(); });
    store_->Attach(*world_);
    online::StartOnline(*world_, std::move(settings.online));
    DataManager::AttachStore(store_.get(), system_->DeviceId());
    // The save text goes in through DataManager, so the store has to be attached by now. An empty
    // text means none was given and keeps the save found in the data folder.
    if (!setup_.initialSave.empty() && !DataManager::SetDataFromCloud(setup_.initialSave)) {
        error = "the save text is not a cloud save (a JSON object of texts)";
        return false;
    }

    engine::HostOptions hostOptions;
    hostOptions.offscreen = setup_.offscreen;
    hostOptions.drawing = !o.noDraw;
    // An offscreen host takes its size from the options even if none was given on launch; a window
    // without a given size keeps the defaults of HostOptions.
    if (o.sizeGiven || setup_.offscreen) {
        hostOptions.width = o.width;
        hostOptions.height = o.height;
    }
    try {
        host_ = std::make_unique<engine::Host>(hostOptions);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    LoadContent();
    DefineGameLayers();
    RegisterTemplates();
    RegisterScenes();
    // Loaded last, once the content, layers, templates and scenes it may draw on are in place.
    world_->LoadScene(kFirstScene);
    return true;
}

// Needs system_, which supplies both the content folder and the language. Every library is pointed
// at a subfolder of that one folder, while DataXls gets the folder itself.
void App::LoadContent() {
    const std::string content = system_->ContentFolder().string();
    LocalizationManager::systemCountryCode = std::string(engine::CountryCode(system_->Language()));
    DataXls::SetDataFolder(content);
    engine::SpriteLibrary::LoadFolder(content + "/atlas");
    engine::Text::LoadFont(content + "/font/NotoSansCJK-Regular.ttc");
    engine::AudioLibrary::SetFolder(content + "/sound");
    engine::SkeletonLibrary::SetFolder(content + "/skeleton");
    engine::AnimatorLibrary::SetFolder(content + "/animator");
}

// Valid only after Open has returned true, because the host is used without a check. The same
// holds for RunFrame.
void App::Run() {
    host_->Run();
}
void App::RunFrame(double seconds) {
    host_->RunFrame(seconds);
}
// An App that was never opened has no host and reports false.
bool App::Finished() const {
    return host_ && host_->Finished();
}

// May be called at any time; without a host it does nothing.
void App::Quit() {
    if (host_) host_->ReportQuit();
}

}  // namespace app
