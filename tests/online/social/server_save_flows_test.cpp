// The sign-in manager's copy of the save on the game server's FTP account: uploaded under the player's own name and
// taken back at the first sign-in of an installation.

#include <fstream>
#include <sstream>
#include <thread>

#include "../server/game_server_fixture.h"
#include "foundation/data/data_manager.h"
#include "online/platform_services.h"
#include "online/social/social_manager.h"
#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/services/system.h"
#include "platform/storage/preferences_store.h"

namespace {

using testing_online::B64;
using testing_online::Inner;

// Joins the sign-in manager, the preferences store and both loopback servers in one world. Game
// time comes from a manual clock while the servers answer in real time, so waiting has to move
// both.
class ServerSaveFlows : public testing_online::GameServerTest {
protected:
    ServerSaveFlows() {
        std::filesystem::create_directories(content_.Path() / "table");
        system_ = std::make_unique<engine::SystemServices>(
            engine::SystemOptions{data_.Path(), content_.Path(), std::nullopt, true});
        server.Reply("/wb", 1,
                     Inner({{"FTP_URL", B64(ftp_.FolderUrl())}, {"FTP_ID", B64("keeper")}, {"FTP_PWD", B64("pw-3")}}));
        DataManager::ResetStatics();
        world_ = std::make_unique<engine::World>(clock_);
        // Attached to the world, the network is polled by its frames, so these tests wait with
        // Until and not with Settle.
        engine::Net::Attach(*world_);
        store_ = std::make_unique<engine::PreferencesStore>(engine::PreferencesStore::Options{data_.Path()}, clock_);
        store_->Attach(*world_);
        // DataManager keeps a plain pointer to the store, so its statics are cleared before the
        // store is destroyed at teardown.
        DataManager::AttachStore(store_.get(), "device-1");
        social_ = engine::Object::Create("SocialManager")->AddComponent<SocialManager>();
    }
    // Takes things down in the order of their dependence: the services attached to the world, the
    // world, the statics that point at the store, and last the store.
    ~ServerSaveFlows() override {
        online::PlatformServices::Reset();
        world_.reset();
        DataManager::ResetStatics();
        store_.reset();
    }
    // Signs in as the given player. The old games service is destroyed before the new one is made,
    // so two never work on the same folder at once.
    void Player(const std::string& id) {
        auto& services = online::PlatformServices::Get();
        services.games.reset();
        services.games =
            std::make_unique<engine::GamesService>(engine::GamesService::Options{services_.Path(), {id, "Smith", ""}});
        services.games->Attach(*world_);
        social_->StartLogin();
        Until([&] { return social_->isAuthenticated(); });
    }
    /// Runs frames of the game, in real time for the servers, until the condition holds or ten seconds pass.
    void Until(const std::function<bool()>& done) {
        // 2000 rounds of 5 ms make ten seconds of real time, during which the game clock moves up
        // to 2000 / 60, about 33 seconds.
        for (int i = 0; i < 2000 && !done(); ++i) {
            clock_.Advance(1.0 / 60);
            world_->Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(done());
    }
    std::string Read(const std::filesystem::path& p) {
        std::stringstream s;
        s << std::ifstream(p, std::ios::binary).rdbuf();
        return s.str();
    }

    testing_net::TempFolder data_, content_, services_;
    testing_net::FtpTestServer ftp_{"keeper", "pw-3"};
    std::unique_ptr<engine::SystemServices> system_;
    engine::ManualClock clock_{0};
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::PreferencesStore> store_;
    SocialManager* social_ = nullptr;
};

TEST_F(ServerSaveFlows, AnUploadedSaveComesBackAtTheFirstSignInOfAnInstallation) {
    Player("p-7");
    DataManager::SAVEDATA("Gold", "77");
    social_->StartRoutine(SocialManager::UploadData(social_->GetRef<SocialManager>(), true));
    // The upload runs as a routine, and the message it logs is what the test takes as its end.
    Until([&] { return log.find("Message 100163 100165") != std::string::npos; });
    // The remote file is named after the player's id. The local file of that name, a stop on the
    // way, must be gone afterwards.
    EXPECT_NE(Read(ftp_.Root() / "p-7.json").find(R"("Gold":"77")"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "p-7.json"));

    // A new installation: nothing stored yet, and the silent sign-in takes the server's copy.
    store_->DeleteAll();
    // A different value is stored before the sign-in, so 77 can only come from the server's copy.
    DataManager::SAVEDATA("Gold", "5");
    social_->RunSilentSignIn();
    // savable turns false once the copy has been restored, which makes it the sign to wait for.
    Until([&] { return !DataManager::savable; });
    EXPECT_EQ(DataManager::LOADDATA("Gold", ""), "77");
    EXPECT_EQ(DataManager::initionalUserID, "p-7");
    EXPECT_FALSE(std::filesystem::exists(data_.Path() / "p-7.json"));
}

}  // namespace
