/*
 * Runs remote configuration as a chain of asynchronous steps: register defaults, fetch, check the
 * status, activate, apply. Each service callback only posts to the ServiceInbox, and the posted
 * call starts the next step. Each step looks the service up again and ends the chain if it is
 * gone. The last step walks RemoteKeys::kApplied, and Apply writes each value into the ad pacing
 * or ConfigSDK; a failed or pending fetch stops before that, so nothing is overwritten.
 */
#include "services/firebase_remote_config.h"

#include <map>
#include <string>

#include "core/ez.h"
#include "engine/core/engine.h"
#include "services/ads_controller.h"
#include "services/config_sdk.h"
#include "services/remote_config_keys.h"
#include "services/service_inbox.h"
#include "services/services.h"

namespace Brasswick {

FirebaseRemoteConfig& FirebaseRemoteConfig::Instance() { return engine::EngineLocal<FirebaseRemoteConfig>(); }

void FirebaseRemoteConfig::InitializeFirebase() {
    if (started_) return;
    // Set before the service is looked up, so a start that finds no service also counts and later
    // calls return at once.
    started_ = true;
    auto source = Services::Current().remoteConfig;
    if (!source) {
        Ez::LogError("FirebaseRemoteConfig: no remote configuration service; initial values stay");
        return;
    }
    std::map<std::string, std::string> defaults;
    // The defaults come from the same table that ChangeConfigByFetch walks, so each key read later
    // has had its default registered.
    for (const RemoteKey& k : RemoteKeys::kApplied) defaults[k.name] = k.inAppDefault;
    source->SetDefaults(std::move(defaults), [inbox = ServiceInbox::Running()] {
        inbox->Post([] {
            Instance().isFirebaseInitialized = true;
            Instance().FetchDataAsync();
        });
    });
}

void FirebaseRemoteConfig::FetchDataAsync() {
    auto source = Services::Current().remoteConfig;
    if (!source) return;
    // Cache age zero: every start asks the service.
    source->Fetch(0, [inbox = ServiceInbox::Running()] { inbox->Post([] { Instance().FetchComplete(); }); });
}

void FirebaseRemoteConfig::FetchComplete() {
    auto source = Services::Current().remoteConfig;
    if (!source) return;
    // The fetch callback carries no result, so the outcome is read from the service here. Only
    // Success goes on to activation.
    switch (source->LastFetchStatus()) {
    case engine::FetchStatus::Success:
        // The bool from Activate is ignored: the values are read and applied whichever way it
        // answers.
        source->Activate([inbox = ServiceInbox::Running()](bool) { inbox->Post([] { Instance().ChangeConfigByFetch(); }); });
        break;
    case engine::FetchStatus::Failure:
        Ez::Log("Remote config fetch failed: " + source->LastFailureReason() + "; keeping the initial values");
        break;
    case engine::FetchStatus::Pending:
        Ez::Log("Remote config fetch still pending; keeping the initial values");
        break;
    }
}

namespace {

// Finds the key's target by name and converts the text to the type that target needs. The three
// readers are lambdas, so only the matching branch converts, and a value that does not parse is
// logged and replaced by the key's default.
void Apply(const RemoteKey& key, const engine::RemoteValue& v) {
    const std::string name = key.name;
    // The readers dereference the parsed fallback without a check, so each inAppDefault in the
    // table must parse as the type its branch reads.
    const engine::RemoteValue fallback{key.inAppDefault, engine::RemoteValueSource::Default};
    auto number = [&] {
        if (auto d = v.AsDouble()) return *d;
        Ez::LogError("remote config: " + name + " = \"" + v.text + "\" is not a number; using its default");
        return *fallback.AsDouble();
    };
    auto integer = [&] {
        if (auto l = v.AsLong()) return static_cast<int>(*l);
        Ez::LogError("remote config: " + name + " = \"" + v.text + "\" is not an integer; using its default");
        return static_cast<int>(*fallback.AsLong());
    };
    auto flag = [&] {
        if (auto b = v.AsBool()) return *b;
        Ez::LogError("remote config: " + name + " = \"" + v.text + "\" is not a switch; using its default");
        return *fallback.AsBool();
    };
    // As name is a std::string, each comparison is by characters. A key that matches no branch is
    // ignored without a log, so a new key needs a branch here as well as its table entry.
    if (name == RemoteKeys::cf_level_show_rate) AdsController::pacing().VALUE_CONFIG_LEVEL_SHOW_RATE = integer();
    else if (name == RemoteKeys::cf_inter_level_show) AdsController::pacing().VALUE_CONFIG_INTER_LEVEL_SHOW = integer();
    else if (name == RemoteKeys::cf_inter_time_delay_inter) AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = number();
    else if (name == RemoteKeys::cf_reward_video_time_delay_inter) AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO = number();
    else if (name == RemoteKeys::cf_aoa_time_delay_inter) AdsController::pacing().TIME_AOA_SHOWINTERTITIAL = number();
    else if (name == RemoteKeys::cf_inter_time_auto_ingame) {
        const double seconds = number();
        // Zero and negative intervals are replaced: "0" or "-5" gives 29, while "45" gives 45. A
        // default used for unreadable text passes through the same test.
        ConfigSDK::instance().TIME_INTER_AUTO_INGAME = seconds <= 0 ? 29.0f : static_cast<float>(seconds);
    } else if (name == RemoteKeys::cf_enable_inter_back_popup) ConfigSDK::instance().ENABLE_INTER_BACK_POPUP = flag();
    else if (name == RemoteKeys::cf_enable_aoa_first_open_active) AdsController::pacing().AOA_FIRST_OPEN_ACTIVE = flag();
    else if (name == RemoteKeys::cf_enable_aoa_resume_active) AdsController::pacing().AOA_RESUME_ACTIVE = flag();
    else if (name == RemoteKeys::cf_enable_connectnetwork_active) ConfigSDK::instance().isCheckConnetNetwork = flag();
}

}  // namespace

void FirebaseRemoteConfig::ChangeConfigByFetch() {
    auto source = Services::Current().remoteConfig;
    if (!source) return;
    // Keys are applied one by one, so an unreadable value affects only its own target.
    for (const RemoteKey& key : RemoteKeys::kApplied) {
        engine::RemoteValue v = source->GetValue(key.name);
        // A key the service does not know at all reads as its in-app default.
        if (v.source == engine::RemoteValueSource::Static) v = {key.inAppDefault, engine::RemoteValueSource::Default};
        Apply(key, v);
    }
}

}  // namespace Brasswick
