/*
 * Checks how a container orders, moves and releases its children, and which events the tree sends
 * while that happens. A child has one parent at a time, so adding it elsewhere also removes it
 * from where it was. Stage events depend on whether the object ends up on or off a stage, and the
 * tests log them with a plus or a minus to check their order. Invalid calls must throw and leave
 * the tree as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DisplayFixtures.h"
#include "platform/display/Container.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"

using namespace platform;

namespace {

std::shared_ptr<Container> named(const std::string& name) {
    auto c = std::make_shared<Container>();
    c->setName(name);
    return c;
}

// Joins the names from the bottom child to the top one, so with one-letter names the whole order
// reads as a word such as "adbc".
std::string order(const Container& c) {
    std::string s;
    for (const auto& child : c.children()) s += child->name();
    return s;
}

}  // namespace

TEST(ContainerTest, ChildOrderOperations) {
    auto box = std::make_shared<Container>();
    auto a = named("a"), b = named("b"), c = named("c"), d = named("d");
    box->addChild(a);
    box->addChild(b);
    box->addChild(c);
    EXPECT_EQ(order(*box), "abc");

    box->addChildAt(d, 1);  // the children from index 1 on move up
    EXPECT_EQ(order(*box), "adbc");
    EXPECT_EQ(box->getChildIndex(*b), 2);
    EXPECT_EQ(box->numChildren(), 4);

    // The index is the final place, counted with the child already taken out: "adbc" without a is
    // "dbc", and place 3 is its end.
    box->setChildIndex(*a, 3);
    EXPECT_EQ(order(*box), "dbca");
    box->setChildIndex(*c, 0);
    EXPECT_EQ(order(*box), "cdba");

    box->addChild(d);  // already here: moves to the top
    EXPECT_EQ(order(*box), "cbad");

    EXPECT_EQ(box->removeChild(*b), b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(order(*box), "cad");
    // Asking for a child that is not here is no error: removal and lookup by name give null, and
    // the index is -1.
    EXPECT_EQ(box->removeChild(*b), nullptr);
    EXPECT_EQ(box->getChildIndex(*b), -1);
    EXPECT_EQ(box->getChildByName("a"), a);
    EXPECT_EQ(box->getChildByName("b"), nullptr);

    // Adding to another container takes it out of this one.
    auto other = std::make_shared<Container>();
    other->addChild(a);
    EXPECT_EQ(order(*box), "cd");
    EXPECT_EQ(a->parent(), other.get());

    box->removeChildren();
    EXPECT_EQ(box->numChildren(), 0);
}

TEST(ContainerTest, InvalidOperationsThrowAndChangeNothing) {
    auto box = named("box");
    auto inner = named("inner");
    box->addChild(inner);
    // With one child the valid places for a new one are 0 and 1, so both 2 and -1 are refused.
    EXPECT_THROW(box->addChildAt(named("x"), 2), std::out_of_range);
    EXPECT_THROW(box->addChildAt(named("x"), -1), std::out_of_range);
    EXPECT_THROW(box->addChild(nullptr), std::invalid_argument);
    EXPECT_THROW(box->addChild(box), std::invalid_argument);
    // The box already holds inner, so this would close a loop in the tree.
    EXPECT_THROW(inner->addChild(box), std::invalid_argument);
    EXPECT_THROW(box->setChildIndex(*named("stranger"), 0), std::invalid_argument);
    // A child already in the list can only go to an existing place. With one child that is 0,
    // although addChildAt would accept 1.
    EXPECT_THROW(box->setChildIndex(*inner, 1), std::out_of_range);
    EXPECT_THROW(box->getChildAt(1), std::out_of_range);
    EXPECT_THROW(box->removeChildAt(3), std::out_of_range);
    EXPECT_EQ(order(*box), "inner");
    EXPECT_EQ(box->parent(), nullptr);
}

TEST(ContainerTest, StageArrivalAndDepartureAreSentOncePerStay) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto branch = named("branch");
    auto leaf = named("leaf");
    branch->addChild(leaf);
    std::vector<std::string> log;
    // The listeners run after the loop has ended, so they keep their own copy of the pointer o.
    for (auto* o : {static_cast<DisplayObject*>(branch.get()), static_cast<DisplayObject*>(leaf.get())}) {
        o->addEventListener(Event::ADDED_TO_STAGE, [&log, o](Event&) { log.push_back("+" + o->name()); });
        o->addEventListener(Event::REMOVED_FROM_STAGE, [&log, o](Event&) { log.push_back("-" + o->name()); });
    }
    // Hidden objects arrive like any other.
    leaf->setVisible(false);

    stage->addChild(branch);
    // On arrival the parent is told before its children.
    EXPECT_EQ(log, (std::vector<std::string>{"+branch", "+leaf"}));

    // Moving within the stage is a departure and an arrival.
    log.clear();
    auto other = named("other");
    stage->addChild(other);
    // The leaf leaves a branch that stays on the stage, so the branch itself logs nothing.
    other->addChild(leaf);
    EXPECT_EQ(log, (std::vector<std::string>{"-leaf", "+leaf"}));

    // Reordering is neither.
    log.clear();
    stage->setChildIndex(*other, 0);
    // The branch is already a child of the stage, so this only moves it to the top.
    stage->addChild(branch);
    EXPECT_TRUE(log.empty());

    stage->removeChild(*other);
    stage->removeChild(*branch);
    // The leaf went with other, which has no listeners and so leaves no entry of its own.
    EXPECT_EQ(log, (std::vector<std::string>{"-leaf", "-branch"}));
    EXPECT_EQ(leaf->stage(), nullptr);

    // Objects off the stage hear nothing of each other.
    log.clear();
    // The leaf changes parents here, from other to branch, but neither of them is on a stage.
    branch->addChild(leaf);
    EXPECT_TRUE(log.empty());
}

TEST(ContainerTest, ObjectsBuiltDuringArrivalArriveExactlyOnce) {
    // A component that fills itself when it first reaches the stage.
    auto stage = std::make_shared<Stage>(100, 100);
    auto component = named("component");
    auto child = named("child");
    int childArrivals = 0;
    child->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { ++childArrivals; });
    // The child joins while the arrival is still being announced. It could be reached by this
    // addChild and again by the walk down the tree, or be missed by both.
    component->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) { component->addChild(child); });

    auto holder = named("holder");
    // The holder makes the component arrive as a descendant, not as the object added to the stage
    // directly.
    holder->addChild(component);
    stage->addChild(holder);
    EXPECT_EQ(childArrivals, 1);
    EXPECT_EQ(child->stage(), stage.get());
}

TEST(ContainerTest, AddedAndRemovedBubbleAndRemovalCanDispose) {
    auto box = named("box");
    auto child = named("child");
    int added = 0, removed = 0;
    box->addEventListener(Event::ADDED, [&](Event& e) {
        // The target remains the child even though the listener sits on the box.
        EXPECT_EQ(e.target(), child.get());
        ++added;
    });
    box->addEventListener(Event::REMOVED, [&](Event&) { ++removed; });
    box->addChild(child);
    child->addEventListener(Event::TRIGGERED, [](Event&) {});
    // The second argument disposes the child as it leaves, which also drops its listeners. The box
    // must still hear REMOVED, so the event has to climb through the parent the child is losing.
    box->removeChild(*child, true);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(removed, 1);
    EXPECT_TRUE(child->disposed());
    EXPECT_FALSE(child->hasEventListener(Event::TRIGGERED));
}

TEST(ContainerTest, DestroyingAContainerLeavesItsChildrenUsable) {
    auto child = named("child");
    {
        auto box = named("box");
        box->addChild(child);
    }
    // The parent is handed out as a plain pointer, so a container that dies first has to clear it
    // in children that others still own.
    EXPECT_EQ(child->parent(), nullptr);
    auto again = named("again");
    again->addChild(child);
    EXPECT_EQ(child->parent(), again.get());
}
