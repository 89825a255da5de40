#pragma once
// The phone's services of this run: the games service, usage analytics and the two attribution services. On this
// machine they are local stand-ins that keep what they are told in the data folder and send nothing anywhere.

#include <memory>

#include "platform/services/ad_service.h"
#include "platform/services/event_recorder.h"
#include "platform/services/games_service.h"

namespace online {

struct PlatformServices {
    std::unique_ptr<engine::GamesService> games;
    std::unique_ptr<engine::EventRecorder> analytics;
    /// The first attribution service: the forwarded game events and the ad revenue.
    std::unique_ptr<engine::EventRecorder> attribution;
    /// The second attribution service: the sign-in events.
    std::unique_ptr<engine::EventRecorder> loginAttribution;
    std::unique_ptr<engine::AdService> ads;

    static PlatformServices& Get();
    /// Drops every service (a fresh run).
    static void Reset();
};

}  // namespace online
