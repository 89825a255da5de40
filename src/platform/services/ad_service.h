#pragma once
// The phone's rewarded-video service, as a local stand-in: an ad loads in a moment, and showing it plays a card of
// five seconds of real time that the player may close early. Watching to the end earns the reward, then the card
// closes; closing early earns nothing. Every event arrives from the frame loop's service phase.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/services/frame_poll.h"

namespace engine {

class RewardedAd {
public:
    explicit RewardedAd(std::string unit) : unit_(std::move(unit)) {}
    const std::string& Unit() const { return unit_; }
    bool IsLoaded() const { return loaded_; }

    Event<> onLoaded;
    Event<const std::string&> onFailedToLoad;
    Event<> onOpening;
    Event<const std::string&> onFailedToShow;
    Event<> onClosed;
    Event<> onEarned;
    /// The revenue of a shown ad, in millionths of the currency.
    Event<int64_t, const std::string&> onPaid;

private:
    friend class AdService;
    std::string unit_;
    bool loaded_ = false;
    bool shown_ = false;
};

class AdService {
public:
    /// How long the card plays before its reward is earned.
    static constexpr double kCardSeconds = 5.0;
    /// The revenue the stand-in reports for a shown ad, in millionths.
    static constexpr int64_t kRevenueMicros = 12000;

    AdService();
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;
    static AdService* Current();

    void Attach(World& world);
    /// Moves loads and the card on by `realSeconds`.
    void Poll(double realSeconds);
    void SetTestDevice(const std::string& id) { testDevice_ = id; }

    std::shared_ptr<RewardedAd> Load(const std::string& unit);
    void Show(const std::shared_ptr<RewardedAd>& ad);
    /// The ad whose card is on screen, and the seconds it has played.
    std::shared_ptr<RewardedAd> Showing() const { return showing_; }
    double ShownSeconds() const { return shownSeconds_; }
    /// The player closes the card.
    void CloseCard();

    // Faults, for the tests and the scripted player.
    void FailNextLoad(std::string message) { loadFault_ = std::move(message); }
    void FailNextShow(std::string message) { showFault_ = std::move(message); }
    /// While held, loads are taken but never answered.
    void HoldLoads(bool hold) { holdLoads_ = hold; }

private:
    void Close(bool earned);

    std::vector<std::shared_ptr<RewardedAd>> loading_;
    std::shared_ptr<RewardedAd> showing_;
    double shownSeconds_ = 0;
    std::optional<std::string> loadFault_, showFault_;
    std::string testDevice_;
    bool holdLoads_ = false;
    FramePoll poll_;
};

}  // namespace engine
