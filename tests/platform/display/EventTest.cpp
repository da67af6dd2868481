/*
 * Checks the path of an event through a chain of three containers: from the target up to the root
 * if it bubbles, and at the target alone if it does not. The listeners write to one log, which
 * shows who heard the event and in what order. Further tests stop the climb, change listeners and
 * tree while an event is running, and remove listeners by id, by type or altogether.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Container.h"

using namespace platform;

namespace {

// The listeners hold a pointer to this object and references to its containers, so it must stay in
// place until the last event is sent.
struct Chain {
    std::shared_ptr<Container> root = std::make_shared<Container>();
    std::shared_ptr<Container> middle = std::make_shared<Container>();
    std::shared_ptr<Container> leaf = std::make_shared<Container>();
    std::vector<std::string> log;

    Chain() {
        root->setName("root");
        middle->setName("middle");
        leaf->setName("leaf");
        root->addChild(middle);
        middle->addChild(leaf);
    }
    // Logs the listener's object, then the target and the current target. The entry is written
    // before the extra action runs, so a listener that stops the event still shows up.
    DisplayObject::ListenerId listen(Container& o, std::function<void(Event&)> also = {}) {
        return o.addEventListener("ping", [this, &o, also](Event& e) {
            log.push_back(o.name() + "<" + e.target()->name() + "," + e.currentTarget()->name() + ">");
            if (also) also(e);
        });
    }
};

}  // namespace

TEST(EventTest, BubblingEventsClimbFromTargetToRoot) {
    Chain c;
    c.listen(*c.root);
    c.listen(*c.middle);
    c.listen(*c.leaf);
    Event bubbling("ping", true);
    c.leaf->dispatchEvent(bubbling);
    EXPECT_EQ(c.log, (std::vector<std::string>{"leaf<leaf,leaf>", "middle<leaf,middle>", "root<leaf,root>"}));

    c.log.clear();
    c.leaf->dispatchEventWith("ping", false);
    EXPECT_EQ(c.log, (std::vector<std::string>{"leaf<leaf,leaf>"}));
}

TEST(EventTest, StoppingPropagationEndsTheClimb) {
    Chain c;
    c.listen(*c.root);
    c.listen(*c.middle, [](Event& e) { e.stopPropagation(); });
    c.listen(*c.middle);  // same object: still runs
    c.leaf->dispatchEventWith("ping", true);
    EXPECT_EQ(c.log, (std::vector<std::string>{"middle<leaf,middle>", "middle<leaf,middle>"}));

    c.log.clear();
    // Clears both earlier listeners on middle, so that the log shows the effect of the immediate
    // stop alone.
    c.middle->removeEventListeners("ping");
    c.listen(*c.middle, [](Event& e) { e.stopImmediatePropagation(); });
    c.listen(*c.middle);
    c.leaf->dispatchEventWith("ping", true);
    // The immediate stop also skips the second listener on the same object, which a plain stop let
    // run.
    EXPECT_EQ(c.log, (std::vector<std::string>{"middle<leaf,middle>"}));
}

TEST(EventTest, ListenersMayChangeRegistrationsAndTheTreeWhileAnEventRuns) {
    Chain c;
    DisplayObject::ListenerId second = 0;
    // The id in second is known only after the next registration, so it is captured by reference
    // and read when the event runs.
    c.listen(*c.leaf, [&](Event&) {
        c.leaf->removeEventListener(second);   // not called any more
        c.listen(*c.leaf);                     // waits for the next event
        c.middle->removeChild(*c.leaf);        // the climb was fixed at the start
    });
    second = c.listen(*c.leaf);
    c.listen(*c.root);
    c.leaf->dispatchEventWith("ping", true);
    // The root still hears the event although the leaf was cut off during it, and the newly added
    // listener has logged nothing.
    EXPECT_EQ(c.log, (std::vector<std::string>{"leaf<leaf,leaf>", "root<leaf,root>"}));
    EXPECT_EQ(c.leaf->parent(), nullptr);
}

TEST(EventTest, ListenersAreRemovedByIdByTypeOrAll) {
    Chain c;
    auto id = c.listen(*c.leaf);
    c.leaf->addEventListener("other", [](Event&) {});
    EXPECT_TRUE(c.leaf->hasEventListener("ping"));
    c.leaf->removeEventListener(id);
    EXPECT_FALSE(c.leaf->hasEventListener("ping"));
    EXPECT_TRUE(c.leaf->hasEventListener("other"));
    c.leaf->removeEventListeners();
    EXPECT_FALSE(c.leaf->hasEventListener("other"));
}
