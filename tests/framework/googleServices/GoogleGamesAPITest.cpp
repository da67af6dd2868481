/*
 * Covers the bridge between the game and Google Play Games, from its construction to the start-up
 * hook that installs it. Requests go from the bridge to a fake extension that records them;
 * answers go back as queued notifications, which reach the bridge only when the fake is pumped and
 * end up as log lines. Further tests attach the bridge to the shared achievement publisher and
 * check that the attachment ends with its owner. Most checks therefore compare two lists: the
 * requests sent and the lines traced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/achievements/AchievementPublisher.h"
#include "framework/googleServices/GoogleGamesAPI.h"
#include "framework/googleServices/GoogleGamesAchievementProcessor.h"
#include "framework/googleServices/GoogleGamesServices.h"
#include "framework/googleServices/GoogleGamesSettings.h"
#include "platform/games/DesktopGamesServices.h"
#include "support/CapturedLog.h"
#include "support/FakeGamesServices.h"
#include "support/FailsWith.h"

namespace {

using Lines = std::vector<std::string>;
using namespace platform;

// The order of the members matters. The log has to exist before the bridge to catch the lines of
// its construction, and the extension has to be built first and destroyed last because the bridge
// subscribes to it.
struct Bridge {
    test::CapturedLog log;
    test::FakeGamesServices extension;
    fw::GoogleGamesAPI api{extension};

    // Signed in, with the construction's lines and requests forgotten.
    Bridge& signedIn() {
        // Completing the sign-in only queues the notification; without the pump the player would
        // still count as signed out. The log and the requests are cleared last, so a test sees
        // just what it causes itself.
        extension.completeSignIn("p-17", "Ada");
        extension.pump();
        log.take();
        extension.requests.clear();
        return *this;
    }
};

// One gated call with its expected effects, so that the same table can serve the unsupported, the
// signed out and the signed in case.
struct Operation {
    const char* name;
    std::function<void(fw::GoogleGamesAPI&)> call;
    Lines requests;  // sent when signed in
    Lines lines;     // traced when signed in
};

// Holds the operations that need a signed-in player; signIn and signOut are left out because they
// work without one. A new gated method belongs here, and the three tests that loop over the table
// then cover it. Note that submitScore traces nothing when sent, and that loadScores adds the
// "allTime" span to the request by itself.
const std::vector<Operation>& gatedOperations() {
    static const std::vector<Operation> ops = {
        {"showAllLeaderboards", [](auto& a) { a.showAllLeaderboards(); }, {"showAllLeaderboards"},
         {"Showing leaderboards..."}},
        {"displayAchievements", [](auto& a) { a.displayAchievements(); }, {"showAchievements"},
         {"Showing achievements..."}},
        {"submitScore", [](auto& a) { a.submitScore("board", 1200); }, {"submitScore board 1200"}, {}},
        {"publishAchievement", [](auto& a) { a.publishAchievement("ACH_1"); }, {"unlockAchievement ACH_1"},
         {"Unlocking achievement id ACH_1"}},
        {"revealAchievement", [](auto& a) { a.revealAchievement("ACH_2"); }, {"revealAchievement ACH_2"},
         {"Revealing achievement id ACH_2"}},
        {"incrementAchievement", [](auto& a) { a.incrementAchievement("ACH_3", 4); }, {"incrementAchievement ACH_3 4"},
         {"Incrementing achievement ACH_3 by 4..."}},
        {"loadAchievements", [](auto& a) { a.loadAchievements(); }, {"loadAchievements"}, {"Loading achievements..."}},
        {"loadLeaderboards", [](auto& a) { a.loadLeaderboards(); }, {"loadLeaderboards"},
         {"Loading leaderboards metadata..."}},
        {"loadScores", [](auto& a) { a.loadScores("board"); }, {"loadScores board allTime"}, {"Loading high scores..."}},
    };
    return ops;
}

}  // namespace

TEST(GoogleGamesAPI, ConstructionOnASupportedPlatformSubscribesAndAsksForSignIn) {
    Bridge b;
    EXPECT_TRUE(b.extension.gamesServiceCreated);
    EXPECT_EQ(b.extension.listenerCount(), 1u);
    // The constructor asks for the sign-in on its own, without any call from the test.
    EXPECT_EQ(b.extension.requests, Lines{"signIn"});
    EXPECT_EQ(b.log.take(),
              (Lines{"Harness Loaded version: fake 1.0", "Attempting to sign in...", "Waiting for sign in response..."}));

    b.extension.completeSignIn("p-17", "Ada");
    EXPECT_TRUE(b.log.lines.empty()) << "notifications wait for the event loop";
    // The outcome is already decided at this point, but the state changes only on delivery,
    // together with the traced line.
    EXPECT_FALSE(b.extension.isSignedIn());
    b.extension.pump();
    EXPECT_EQ(b.log.take(), Lines{"Player signed in! : p-17[Ada]"});
}

TEST(GoogleGamesAPI, AnUnsupportedPlatformCreatesNothingAndDropsEveryRequestSilently) {
    test::CapturedLog log;
    test::FakeGamesServices extension;
    // Has to be set before the bridge is built, since the constructor decides by it whether to
    // create the service and subscribe.
    extension.supported = false;
    fw::GoogleGamesAPI api(extension);
    EXPECT_EQ(log.take(), Lines{"Google Play Games services are not supported on this platform: it is not Android."});
    EXPECT_FALSE(extension.gamesServiceCreated);
    EXPECT_EQ(extension.listenerCount(), 0u);

    api.signIn();
    api.signOut();
    for (const auto& op : gatedOperations()) op.call(api);
    // Here requests vanish without a trace; the "Not signed in!" line is reserved for a supported
    // platform.
    EXPECT_TRUE(extension.requests.empty());
    EXPECT_TRUE(log.lines.empty());
}

TEST(GoogleGamesAPI, BeforeSignInEveryGatedRequestIsDroppedWithNotSignedIn) {
    for (const auto& op : gatedOperations()) {
        SCOPED_TRACE(op.name);
        Bridge b;
        // Lets the sign-in that the constructor began end in failure, so the bridge is idle and
        // signed out, not still waiting. What this leaves in the log and the request list is
        // cleared before the operation runs.
        b.extension.failSignIn("network");
        b.extension.pump();
        b.log.take();
        b.extension.requests.clear();
        op.call(b.api);
        EXPECT_TRUE(b.extension.requests.empty());
        EXPECT_EQ(b.log.take(), Lines{"Not signed in!"});
    }
}

TEST(GoogleGamesAPI, SignedInRequestsGoOutWithTheirTraceLines) {
    for (const auto& op : gatedOperations()) {
        SCOPED_TRACE(op.name);
        Bridge b;
        b.signedIn();
        op.call(b.api);
        // Compares the full list, so an extra or repeated request fails as well.
        EXPECT_EQ(b.extension.requests, op.requests);
        EXPECT_EQ(b.log.take(), op.lines);
    }
}

TEST(GoogleGamesAPI, SignInAndSignOutNeedNoSignedInPlayer) {
    Bridge b;
    b.log.take();
    b.extension.requests.clear();
    b.api.signOut();
    b.api.signIn();
    EXPECT_EQ(b.extension.requests, (Lines{"signOut", "signIn"}));
    EXPECT_EQ(b.log.take(), (Lines{"Signing out.", "Attempting to sign in...", "Waiting for sign in response..."}));
    b.extension.pump();
    // Just the sign-out is answered. The fake leaves a sign-in open until a test completes or
    // fails it.
    EXPECT_EQ(b.log.take(), Lines{"Player signed out!"});
}

TEST(GoogleGamesAPI, EveryNotificationIsTraced) {
    // Pairs a notification with all the lines it must produce, in order.
    struct Case {
        GamesServicesEvent event;
        Lines lines;
    };
    // The two achievements cover both branches of the listing: the first is unlocked and has no
    // steps, the second is locked and stands at 3 of 10. Only the second gets the "steps
    // completed" line.
    AchievementInfo plain{"a1", "Quick", "Under a minute", 1700000000000, true, false, 0, 0};
    AchievementInfo stepped{"a2", "Steps", "Keep going", 42, false, true, 3, 10};
    const std::vector<Case> cases = {
        {SignInFailed{{"no account"}}, {"ERROR: signInFailed: no account"}},
        {SubmitScoreFailed{{"r1"}}, {"ERROR: submitScoreFailed: r1"}},
        {UnlockAchievementFailed{{"r2"}}, {"ERROR: unlockAchievementFailed: r2"}},
        {IncrementAchievementFailed{{"r3"}}, {"ERROR: incrementAchievementFailed: r3"}},
        {RevealAchievementFailed{{"r4"}}, {"ERROR: revealAchievementFailed: r4"}},
        {LoadAchievementsFailed{{"r5"}}, {"ERROR: loadAchievementsFailed: r5"}},
        {LoadLeaderboardsFailed{{"r6"}}, {"ERROR: loadLeaderboardsFailed: r6"}},
        {LoadScoresFailed{{"r7"}}, {"ERROR: loadScoresFailed: r7"}},
        {SignedOut{}, {"Player signed out!"}},
        {SubmitScoreSucceeded{"board", 1200}, {"Score 1200 submitted to leaderboard board"}},
        {UnlockAchievementSucceeded{"a1"}, {"The achievement 'a1' was unlocked!"}},
        {IncrementAchievementSucceeded{"a2", 3}, {"The achievement 'a2' incremented by 3 steps!"}},
        {RevealAchievementSucceeded{"a3"}, {"The achievement 'a3' is revealed!"}},
        {AchievementsViewDismissed{}, {"Games View dismissed."}},
        {LeaderboardViewDismissed{}, {"Games View dismissed."}},
        {LoadAchievementsSucceeded{{plain, stepped}},
         {"Name:Quick (id=a1)", "Description:Under a minute", "Updated at:1700000000000", "Unlocked? YES",
          "Name:Steps (id=a2)", "Description:Keep going", "Updated at:42", "Unlocked? NO", "3 of 10 steps completed.",
          "Loaded 2 achievements!"}},
        {LoadLeaderboardsSucceeded{{{"b1", "Fastest", ScoreOrder::SmallerIsBetter},
                                    {"b2", "Highest", ScoreOrder::LargerIsBetter}}},
         {"Leaderboard ID:b1", "Leaderboard Name: Fastest", "Leaderboard Order: SMALLER_IS_BETTER",
          "Leaderboard ID:b2", "Leaderboard Name: Highest", "Leaderboard Order: LARGER_IS_BETTER",
          "Loaded leaderboards: Fastest,Highest,"}},
        {LoadScoresSucceeded{"b1", {{"1:05", 65, "1st", 1, "p-17", "Ada", 99}}},
         {"Score: 1:05 (65)", "Rank: 1st(1)", "Player: Ada (id=p-17)", "Time: 99", "Loaded 1 scores for board b1"}},
        {LoadScoresSucceeded{"b9", {}}, {"Loaded 0 scores for board b9"}},
    };
    // One bridge serves all cases, since take() empties the log after each. The SignedOut case
    // sits in the middle, and the notifications after it must still be traced.
    Bridge b;
    b.signedIn();
    for (const auto& c : cases) {
        b.extension.notify(c.event);
        b.extension.pump();
        EXPECT_EQ(b.log.take(), c.lines);
    }
}

TEST(GoogleGamesAPI, NoNotificationReachesADestroyedBridge) {
    test::CapturedLog log;
    test::FakeGamesServices extension;
    { fw::GoogleGamesAPI api(extension); }
    // The destructor must take the listener off; otherwise the extension would go on to call a
    // destroyed object.
    EXPECT_EQ(extension.listenerCount(), 0u);
    // Drops the lines from construction, so anything found below could come only from the late
    // notification.
    log.take();
    extension.notify(SignedOut{});
    extension.pump();
    EXPECT_TRUE(log.lines.empty());
}

TEST(GoogleGamesAchievementProcessor, RegistersAndForwardsOnlyOnAMobileDevice) {
    Bridge b;
    b.signedIn();
    auto& publisher = fw::AchievementPublisher::getInstance();
    {
        // The last argument states whether the device is mobile, which lets both cases run on any
        // machine.
        fw::GoogleGamesAchievementProcessor desktop(b.api, publisher, false);
        EXPECT_FALSE(publisher.hasAchievementsHandler());
        // Called on the processor itself because it never registered with the publisher; even a
        // direct call must send nothing.
        desktop.publish("ACH_1");
        desktop.displayAchievements();
        EXPECT_TRUE(b.extension.requests.empty());
    }
    {
        fw::GoogleGamesAchievementProcessor mobile(b.api, publisher, true);
        EXPECT_TRUE(publisher.hasAchievementsHandler());
        // Goes through the publisher this time, which proves the whole route from publisher to
        // processor to bridge to extension.
        publisher.publish("ACH_1");
        publisher.displayAchievements();
        EXPECT_EQ(b.extension.requests, (Lines{"unlockAchievement ACH_1", "showAchievements"}));
    }
    EXPECT_FALSE(publisher.hasAchievementsHandler()) << "a destroyed processor takes itself off";
}

TEST(GoogleGamesAchievementProcessor, TheRuntimeOfTheseTestsIsNotMobile) {
    Bridge b;
    // Without the third argument the processor finds out for itself whether the device is mobile,
    // and here the answer is no.
    fw::GoogleGamesAchievementProcessor processor(b.api, fw::AchievementPublisher::getInstance());
    EXPECT_FALSE(fw::AchievementPublisher::getInstance().hasAchievementsHandler());
}

// Three outcomes in sequence share one publisher: a working service, an unsupported platform and a
// failed creation. The scopes end each set of services before the next starts, so that handlers do
// not overlap.
TEST(GoogleGamesServices, StartUpHookOutcomes) {
    auto& publisher = fw::AchievementPublisher::getInstance();
    test::CapturedLog log;
    {
        test::FakeGamesServices extension;
        auto services = fw::GoogleGamesServices::initialise(publisher, extension, true);
        ASSERT_NE(services, nullptr);
        EXPECT_TRUE(publisher.isSupported());
        EXPECT_TRUE(publisher.hasAchievementsHandler());
        services.reset();
    }
    {
        // An unsupported platform is no error: achievements count as supported,
        // and what the processor forwards the bridge drops.
        platform::DesktopGamesServices desktop;
        auto services = fw::GoogleGamesServices::initialise(publisher, desktop, true);
        ASSERT_NE(services, nullptr);
        EXPECT_TRUE(publisher.isSupported());
        // Clears the start-up lines, so the empty log below speaks for the publish call alone.
        log.take();
        publisher.publish("ACH_1");
        EXPECT_TRUE(log.lines.empty());
    }
    {
        test::FakeGamesServices broken;
        broken.failToCreate = true;
        log.take();
        auto services = fw::GoogleGamesServices::initialise(publisher, broken, true);
        // A failed creation is reported by a null result and one log line, not by an exception, so
        // the caller must check the pointer.
        EXPECT_EQ(services, nullptr);
        // The earlier blocks left this flag true, so the failed start has to switch it off
        // actively.
        EXPECT_FALSE(publisher.isSupported());
        EXPECT_FALSE(publisher.hasAchievementsHandler());
        EXPECT_EQ(log.take(), Lines{"Failed initializing Google Service"});
    }
}

TEST(GoogleGamesSettings, ManifestMetaDataNeedsTheApplicationId) {
    fw::GoogleGamesSettings settings;
    // The cast discards the result on purpose; only the exception counts. An empty id is refused
    // rather than written into the manifest.
    EXPECT_TRUE(test::failsWith<std::runtime_error>([&] { (void)settings.manifestMetaData(); },
        "Google Play Games application id is not set"));
    settings.applicationId = "123456789012";
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // The pairs are compared in order, with the application id ahead of the version.
    EXPECT_EQ(settings.manifestMetaData(), (Pairs{{"com.google.android.gms.games.APP_ID", "123456789012"},
                                                   {"com.google.android.gms.version", "4452000"}}));
}
