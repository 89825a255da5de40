#include "app/app.h"

#include <stdexcept>

#include "app/scenes.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "platform/core/log.h"
#include "platform/core/templates.h"
#include "platform/core/world.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/host/input.h"

namespace app {

App::App(Setup setup) : setup_(std::move(setup)) {
    if (!setup_.clock) throw std::invalid_argument("an App needs a clock");
}

App::~App() {
    host_.reset();
    world_.reset();
}

void App::ResetStatics() {
    engine::Input::Reset();
    engine::Templates::Reset();
    engine::SpriteLibrary::Reset();
    engine::Text::Reset();
    engine::GraphicsSystem::Reset();
    DataXls::Reset();
    Global::Reset();
}

bool App::Open(std::string& error) {
    const LaunchOptions& o = setup_.options;
    auto content = ResolveContentFolder(o.contentDir, error);
    if (!content) return false;
    auto data =
        o.dataDir.empty() && setup_.temporaryData ? MakeTemporaryFolder(error) : ResolveDataFolder(o.dataDir, error);
    if (!data) return false;
    folders_ = {*content, *data};

    ResetStatics();
    world_ = std::make_unique<engine::World>(*setup_.clock);
    engine::HostOptions hostOptions;
    hostOptions.offscreen = setup_.offscreen;
    if (o.sizeGiven || setup_.offscreen) {
        hostOptions.width = o.width;
        hostOptions.height = o.height;
    }
    try {
        host_ = std::make_unique<engine::Host>(hostOptions);
    } catch (const std::exception& e) {
        error = e.what();
        world_.reset();
        return false;
    }
    LoadContent();
    RegisterScenes();
    world_->LoadScene(kFirstScene);
    return true;
}

void App::LoadContent() {
    DataXls::SetDataFolder(folders_.content);
    engine::SpriteLibrary::LoadFolder(folders_.content + "/atlas");
    engine::Text::LoadFont(folders_.content + "/font/NotoSansCJK-Regular.ttc");
}

void App::Run() {
    host_->Run();
}
void App::RunFrame(double seconds) {
    host_->RunFrame(seconds);
}
bool App::Finished() const {
    return host_ && host_->Finished();
}

void App::Quit() {
    if (host_) host_->ReportQuit();
}

}  // namespace app
