#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include "engine/core/event_bus.h"

namespace fornelo {
namespace {

struct SignalTest : testing::Test {
    Owner owner;
    std::string heard;
};

TEST_F(SignalTest, ListenersMayComeAndGoDuringADispatch) {
    Signal<> signal;
    Task first;
    Task second;
    first = signal.listen(owner, [&] {
        first.cancel();
        second.cancel();
        signal.listen(owner, [&] { heard += 'n'; });
        heard += 'a';
    });
    second = signal.listen(owner, [&] { heard += 'x'; });
    signal.listen(owner, [&] { heard += 'c'; });
    signal.emit();
    EXPECT_EQ(heard, "ac");
    signal.emit();
    EXPECT_EQ(heard, "accn");
}

TEST_F(SignalTest, AListenerMayDestroyTheSignalAndItsOwner) {
    struct Button : Owner {
        Signal<> pressed;
    };
    auto button = std::make_unique<Button>();
    const Handle<Button> handle = *button;
    button->pressed.listen(*button, [&] { button.reset(); });
    button->pressed.listen(*button, [&] { heard += 'x'; });
    button->pressed.listen(owner, [&] { heard += 'a'; });
    handle->pressed.emit();
    EXPECT_EQ(heard, "a");
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_THROW(*handle, std::logic_error);
}

TEST_F(SignalTest, InputGoesToTheNewestListenerUntilOneConsumesIt) {
    InputSignal<char> signal;
    const auto listen = [&](char name) {
        return signal.listen(owner, [this, name](char wanted) {
            heard += name;
            return name == wanted;
        });
    };
    listen('a');
    listen('b');
    listen('c');
    listen('d').pause();
    EXPECT_TRUE(signal.emit('b'));
    EXPECT_FALSE(signal.emit('d'));
    EXPECT_EQ(heard, "cbcba");
}

struct Baked {
    static constexpr std::string_view name = "baked";
};
struct Eaten {
    static constexpr std::string_view name = "eaten";
};

TEST_F(SignalTest, TheBusDeliversAtOnceByTypeAndPastAListenerThatThrows) {
    Errors errors;
    EventBus events(errors);
    errors.caught.listen(owner, [&](const UnhandledError&) { heard += "error "; });
    events.listen<Eaten>(owner, [&](const Eaten&) { heard += "eaten "; });
    events.listen<Baked>(owner, [&](const Baked&) {
        events.dispatch(Eaten{});
        throw 1;
    });
    events.listen<Baked>(owner, [&](const Baked&) { heard += "baked"; });
    events.dispatch(Baked{});
    EXPECT_EQ(heard, "eaten error baked");
}

}  // namespace
}  // namespace fornelo
