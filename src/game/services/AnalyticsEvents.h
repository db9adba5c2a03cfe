// The analytics catalogue: the names of the events the game reports and the one rule most of
// them share. A versioned event is its prefix followed by the application version with every "."
// removed ("PlayerDied_" at version 2.0.15 is PlayerDied_2015) and carries exactly one parameter
// of that same name, whose value says what it is about (the level, the item, "true").
//
//   AnalyticsEvents::LogVersioned(AnalyticsEvents::kShopHero, "ALENA");   // ShopHero_2015 = ALENA
//
// Every sender uses these names and this helper, so a new event keeps the rule.
#pragma once

#include <string>
#include <string_view>

namespace game::AnalyticsEvents {

// Prefixes of the versioned events, and who sends them.
inline constexpr std::string_view kLevelStarted = "level_started_";    // a level scene starts (the level run)
inline constexpr std::string_view kLevelFinished = "level_finished_";  // a level is finished (the level run)
inline constexpr std::string_view kPlayerDied = "PlayerDied_";         // every death (the level run)
inline constexpr std::string_view kGameOver = "GameOver_";             // lives run out (the level run)
inline constexpr std::string_view kAdsRevival = "Ads_Revival_";        // revival video watched (the level run)
inline constexpr std::string_view kAdsDiamond = "AdsDiamond_";         // diamond video watched: in a level (the
                                                                       // level name) or in the lobby ("true")
inline constexpr std::string_view kPlayerQuit = "PlayerQuit_";         // the application quits in a level
inline constexpr std::string_view kPointLevel = "PointLevel_";         // a checkpoint tracker first entered
inline constexpr std::string_view kShopFiTieu = "ShopFiTieu_";         // a shuriken type bought (its item name)
inline constexpr std::string_view kShopHero = "ShopHero_";             // a hero bought (LEO, ALENA, CORY, MIAH)

// The events with names of their own.
inline constexpr std::string_view kVersion = "Version";                  // first launch: "Version" = the version
inline constexpr std::string_view kPlacePlayerDied = "Place_Player_Died";  // every death, where and why (the ninja)
inline constexpr std::string_view kKillCount = "Kill_Count";             // every death, its cause (the ninja)

// prefix + the application version without its dots.
std::string Versioned(std::string_view prefix);

// Logs the versioned event of `prefix` with its one parameter (of the same name) set to `value`;
// returns the event's name (senders write it to the log).
std::string LogVersioned(std::string_view prefix, const std::string& value);

}  // namespace game::AnalyticsEvents
