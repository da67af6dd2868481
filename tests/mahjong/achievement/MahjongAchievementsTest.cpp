/*
 * Runs the achievement rules from a posted game statistic to the request that reaches the games
 * service. Game wires the singletons together as at start-up, with a fake extension that records
 * requests. Posting a statistic raises its count, the rule watching that name asks the publisher
 * to unlock, and the publisher passes the id on once the player is signed in. The tests compare
 * recorded requests and log lines, so the order of posting matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/achievements/AchievementPublisher.h"
#include "framework/achievements/GameStatisticsProcessor.h"
#include "framework/core/SingletonTesting.h"
#include "framework/googleServices/GoogleGamesServices.h"
#include "framework/storage/DefaultLocalStorage.h"
#include "mahjong/controller/achievement/MahjongAchievements.h"
#include "mahjong/controller/achievement/MahjongGameStatistics.h"
#include "mahjong/game/MahjongApplicationDetails.h"
#include "support/CapturedLog.h"
#include "support/FakeGamesServices.h"

namespace {

using Lines = std::vector<std::string>;
using Stats = mj::MahjongGameStatistics;

// The expected requests and log lines below are listed in this same order.
const std::vector<std::string> IN_POSTING_ORDER = {Stats::LEVEL_COMPLETED_IN_ONE_MINUTE, Stats::THREE_STARS,
                                                   Stats::LEVEL_COMPLETED_WITHOUT_SHUFFLE,
                                                   Stats::LEVEL_COMPLETED_WITHOUT_UNDO};

// The game as start-up leaves it: settings filled, store open, statistics
// loaded, the bridge built on a mobile device, the rules registered.
struct Game {
    // Members are built from top to bottom: the log comes first so that it catches start-up
    // output, and publisher must precede achievements, which is built from it. The extension is
    // declared before services and so is destroyed after it.
    test::CapturedLog log;
    test::FakeGamesServices extension;
    fw::DefaultLocalStorage& storage = fw::DefaultLocalStorage::getInstance();
    fw::GameStatisticsProcessor& processor = fw::GameStatisticsProcessor::getInstance();
    fw::AchievementPublisher& publisher = fw::AchievementPublisher::getInstance();
    std::unique_ptr<fw::GoogleGamesServices> services;
    mj::MahjongAchievements achievements{publisher, mj::MahjongApplicationDetails::getInstance()};

    Game() {
        auto& details = mj::MahjongApplicationDetails::getInstance();
        details.achievementLevelCompletedInOneMinute = "ach_minute";
        details.achievementThreeStarsAchievement = "ach_stars";
        details.achievementLevelCompletedWithoutShuffle = "ach_no_shuffle";
        details.achievementLevelCompletedWithoutUndo = "ach_no_undo";
        storage.init("mahjong");
        processor.init("mahjong_statistics_storage_reference", storage);
        services = fw::GoogleGamesServices::initialise(publisher, extension, true);
        achievements.init(processor);
        // Drops whatever start-up itself requested, so that tests see just the requests they
        // cause.
        extension.requests.clear();
    }
    void signIn() {
        extension.completeSignIn("p-1", "Lin");
        extension.pump();
    }
    void postAll() {
        for (const auto& name : IN_POSTING_ORDER) processor.addGameStatistic(name);
    }
};

}  // namespace

TEST(MahjongGameStatistics, FourDistinctNames) {
    // A set drops duplicates. Two equal names would share one count, and their rules would fire
    // together.
    std::set<std::string> names(IN_POSTING_ORDER.begin(), IN_POSTING_ORDER.end());
    EXPECT_EQ(names.size(), 4u);
}

TEST(MahjongAchievements, FirstQualifyingCompletionUnlocksAllFourInPostingOrderThenNeverAgain) {
    Game g;
    g.signIn();
    // Discards the lines logged so far, since the comparison below expects the unlock lines and
    // nothing else.
    g.log.take();
    g.postAll();
    EXPECT_EQ(g.extension.requests, (Lines{"unlockAchievement ach_minute", "unlockAchievement ach_stars",
                                           "unlockAchievement ach_no_shuffle", "unlockAchievement ach_no_undo"}));
    EXPECT_EQ(g.log.take(), (Lines{"Unlocking achievement id ach_minute", "Unlocking achievement id ach_stars",
                                   "Unlocking achievement id ach_no_shuffle", "Unlocking achievement id ach_no_undo"}));

    g.extension.requests.clear();
    // The second round raises each count from 1 to 2. The rules act on the first completion, so
    // the statistics go on counting but no request follows.
    g.postAll();
    EXPECT_TRUE(g.extension.requests.empty());
    EXPECT_EQ(g.processor.gameStatistics()->at(Stats::THREE_STARS), fw::Value(2));
}

TEST(MahjongAchievements, EachRuleWatchesItsOwnStatisticOnly) {
    Game g;
    g.signIn();
    // A name that no rule watches is still counted, yet unlocks nothing.
    g.processor.addGameStatistic("SOMETHING_ELSE");
    g.processor.addGameStatistic(Stats::THREE_STARS);
    EXPECT_EQ(g.extension.requests, Lines{"unlockAchievement ach_stars"});
    EXPECT_EQ(g.processor.gameStatistics()->at("SOMETHING_ELSE"), fw::Value(1));
}

TEST(MahjongAchievements, AnAchievementEarnedBeforeSignInCompletesIsNeverSent) {
    Game g;
    // The count reaches 1 while signed out, so the one chance to publish is spent on the "Not
    // signed in!" line. After sign-in the count goes to 2, which no longer triggers the rule.
    g.processor.addGameStatistic(Stats::LEVEL_COMPLETED_WITHOUT_UNDO);
    EXPECT_EQ(g.log.take().back(), "Not signed in!");
    g.signIn();
    g.processor.addGameStatistic(Stats::LEVEL_COMPLETED_WITHOUT_UNDO);
    EXPECT_TRUE(g.extension.requests.empty());
}

TEST(MahjongAchievements, TheIdIsReadWhenPublishingAndAnUnsetIdSendsNothing) {
    Game g;
    g.signIn();
    auto& details = mj::MahjongApplicationDetails::getInstance();
    // The rules were registered in Game's constructor with the old ids in place. The request
    // carries the new one, so the id is looked up at the moment of publishing.
    details.achievementThreeStarsAchievement = "ach_stars_v2";
    details.achievementLevelCompletedWithoutUndo.reset();
    g.processor.addGameStatistic(Stats::THREE_STARS);
    g.processor.addGameStatistic(Stats::LEVEL_COMPLETED_WITHOUT_UNDO);
    EXPECT_EQ(g.extension.requests, Lines{"unlockAchievement ach_stars_v2"});
}

TEST(MahjongAchievements, CountsSurviveARestartSoTheRulesDoNotAskAgain) {
    {
        Game g;
        g.signIn();
        g.postAll();
        g.storage.save("any key", 1);  // the next write carries the counts
    }
    // The block above has ended the first Game, whose members refer to the singletons, before they
    // are reset. The second Game then loads the stored counts, so its posts raise them from 1 to 2
    // and unlock nothing.
    fw::resetSingletonsForTesting();
    Game again;
    again.signIn();
    again.postAll();
    EXPECT_TRUE(again.extension.requests.empty());
}
