#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace fornelo {
namespace {

/// Three layers a, b and c from the bottom, and x in another group.
struct Layers {
    explicit Layers(Group& on) : stage(on) {}

    /// The children of `group` by their letters, bottom first.
    std::string order() const {
        std::string letters;
        for (const DisplayObject* child : group.children()) {
            letters += child == &a ? 'a' : child == &b ? 'b' : child == &c ? 'c' : 'x';
        }
        return letters;
    }

    Group& stage;
    Group& group = stage.add<Group>();
    Group& a = group.add<Group>();
    Group& b = group.add<Group>();
    Group& c = group.add<Group>();
    Group& elsewhere = stage.add<Group>();
    Group& x = elsewhere.add<Group>();
};

TEST(DisplayTree, PutsAnObjectBesideANamedNeighbourWhereverItComesFrom) {
    struct Case {
        std::string_view move;
        std::function<void(Layers&)> make;
        std::string order;
    };
    const Case cases[] = {
        {"c above a", [](Layers& l) { l.group.insert_above(l.a, l.c); }, "acb"},
        {"c below a", [](Layers& l) { l.group.insert_below(l.a, l.c); }, "cab"},
        {"a above c", [](Layers& l) { l.group.insert_above(l.c, l.a); }, "bca"},
        {"a below c", [](Layers& l) { l.group.insert_below(l.c, l.a); }, "bac"},
        {"b above a", [](Layers& l) { l.group.insert_above(l.a, l.b); }, "abc"},
        {"b below c", [](Layers& l) { l.group.insert_below(l.c, l.b); }, "abc"},
        {"x above b", [](Layers& l) { l.group.insert_above(l.b, l.x); }, "abxc"},
        {"x below a", [](Layers& l) { l.group.insert_below(l.a, l.x); }, "xabc"},
        {"a on top", [](Layers& l) { l.group.insert(l.a); }, "bca"},
        {"c to back", [](Layers& l) { l.c.to_back(); }, "cab"},
        {"a to front", [](Layers& l) { l.a.to_front(); }, "bca"},
    };
    for (const Case& one : cases) {
        TestEngine rig;
        Layers layers(rig.engine.stage);
        one.make(layers);
        EXPECT_EQ(layers.order(), one.order) << one.move;
        EXPECT_EQ(layers.x.parent() == &layers.group, one.order.find('x') != std::string::npos)
            << one.move;
    }
}

TEST(DisplayTree, ANeighbourThatIsNotAnotherChildIsRefusedAndNothingMoves) {
    TestEngine rig;
    Layers layers(rig.engine.stage);
    Group& inner = layers.a.add<Group>();
    EXPECT_THROW(layers.group.insert_above(layers.x, layers.a), std::logic_error);
    EXPECT_THROW(layers.group.insert_below(inner, layers.x), std::logic_error);
    EXPECT_THROW(layers.group.insert_above(layers.b, layers.b), std::logic_error);
    EXPECT_THROW(layers.a.insert_below(inner, layers.group), std::logic_error);

    layers.c.remove();
    EXPECT_THROW(layers.group.insert_above(layers.c, layers.x), std::logic_error);
    EXPECT_EQ(layers.order(), "ab");
    EXPECT_EQ(layers.x.parent(), &layers.elsewhere);
    EXPECT_EQ(inner.parent(), &layers.a);
}

TEST(DisplayTree, WhatHasBeenRemovedStaysOut) {
    TestEngine rig;
    Layers layers(rig.engine.stage);
    layers.x.remove();
    layers.group.insert_above(layers.a, layers.x);
    EXPECT_EQ(layers.order(), "abc");

    Layers gone(rig.engine.stage);
    gone.group.remove();
    gone.group.insert_below(gone.a, gone.x);
    EXPECT_EQ(gone.x.parent(), &gone.elsewhere);
}

}  // namespace
}  // namespace fornelo
