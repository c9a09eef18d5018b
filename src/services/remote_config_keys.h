/*
 * Names the remote settings and lists, in kApplied, the ones to apply, each with the kind of value
 * it holds and a default for when the service has given none. The key constants stand apart from
 * the table, so code can ask for one setting by constant while the table is walked as a whole. The
 * array's size is written out: an eleventh row without raising the 10 does not compile, and
 * raising it without a row leaves an entry whose name is null.
 */
#pragma once
// The remote-configuration keys, their kinds and in-app defaults.
#include <array>

namespace Brasswick {

enum class RemoteKeyKind { Integer, Number, Switch };

struct RemoteKey {
    const char* name;
    RemoteKeyKind kind;
    // Text whatever the kind, so a row's default has to be readable as its kind: "29" for a
    // Number, "false" for a Switch.
    const char* inAppDefault;
};

namespace RemoteKeys {
inline constexpr const char* cf_level_show_rate = "cf_level_show_rate";
inline constexpr const char* cf_inter_level_show = "cf_inter_level_show";
inline constexpr const char* cf_inter_time_delay_inter = "cf_inter_time_delay_inter";
inline constexpr const char* cf_reward_video_time_delay_inter = "cf_reward_video_time_delay_inter";
inline constexpr const char* cf_aoa_time_delay_inter = "cf_aoa_time_delay_inter";
inline constexpr const char* cf_inter_time_auto_ingame = "cf_inter_time_auto_ingame";
inline constexpr const char* cf_enable_inter_back_popup = "cf_enable_inter_back_popup";
inline constexpr const char* cf_enable_aoa_first_open_active = "cf_enable_aoa_first_open_active";
inline constexpr const char* cf_enable_aoa_resume_active = "cf_enable_aoa_resume_active";
inline constexpr const char* cf_enable_connectnetwork_active = "cf_enable_connectnetwork_active";
// Kept for the service's console; nothing reads them.
inline constexpr const char* cf_value_ads_pausegame = "cf_value_ads_pausegame";
// The names from here on have no row in kApplied, so they carry no kind and no default.
inline constexpr const char* inter_level_show = "inter_level_show";
inline constexpr const char* inter_time_delay_inter = "inter_time_delay_inter";
inline constexpr const char* value_ads_pausegame = "value_ads_pausegame";

// In the order they are applied.
inline constexpr std::array<RemoteKey, 10> kApplied{{
    {cf_level_show_rate, RemoteKeyKind::Integer, "2"},
    {cf_inter_level_show, RemoteKeyKind::Integer, "0"},
    {cf_inter_time_delay_inter, RemoteKeyKind::Number, "10"},
    {cf_reward_video_time_delay_inter, RemoteKeyKind::Number, "1"},
    {cf_aoa_time_delay_inter, RemoteKeyKind::Number, "1"},
    {cf_inter_time_auto_ingame, RemoteKeyKind::Number, "29"},
    {cf_enable_inter_back_popup, RemoteKeyKind::Switch, "false"},
    {cf_enable_aoa_first_open_active, RemoteKeyKind::Switch, "true"},
    {cf_enable_aoa_resume_active, RemoteKeyKind::Switch, "true"},
    {cf_enable_connectnetwork_active, RemoteKeyKind::Switch, "true"},
}};
}  // namespace RemoteKeys

}  // namespace Brasswick
