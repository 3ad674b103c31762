/*
 * Runs one text command against the rig and answers with a JSON object. `run_command` splits off
 * the name, finds it in a table and lets the handler read its arguments and add to the answer.
 * Handlers report trouble by throwing, which becomes an answer with `ok` false.
 */
#include "support/driver/commands.h"

#include <sstream>

#include "engine/core/text.h"

namespace fornelo {
namespace {

// Numbers beyond this on either side are refused, so `wait 2e12` is an error.
constexpr double largest_argument = 1e12;

/// The words after a command's name. Reading one that is not there, or wrong, throws.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // At the end of the line this gives an empty string instead of throwing, so an empty line ends
    // as an unknown command.
    std::string word() {
        std::string word;
        words_ >> word;
        return word;
    }

    double number(double lowest = -largest_argument) {
        const auto value = text::to_number(word());
        if (!value || *value < lowest || *value > largest_argument) {
            throw std::invalid_argument("a number is missing or out of range");
        }
        return *value;
    }

    // Braces fix the order of evaluation, so x is read before y; parentheses would not promise
    // that.
    Vec2 point() { return {number(), number()}; }

    /// A label or a file name may hold blanks.
    std::string rest() {
        std::string rest;
        std::getline(words_ >> std::ws, rest);
        // Trims the end, carriage return included: "Play again \r" becomes "Play again". If only
        // blanks are left, the search finds nothing, its result plus one wraps to 0 and the whole
        // string is erased.
        rest.erase(rest.find_last_not_of(" \t\r") + 1);
        if (rest.empty()) {
            throw std::invalid_argument("an argument is missing");
        }
        return rest;
    }

private:
    std::istringstream words_;
};

/// Without the noise of the last binary digits.
double tidy(double number) {
    // Six decimals are kept: 0.30000000000000004 becomes 0.3.
    return std::round(number * 1e6) / 1e6;
}

Json describe(const Seen& seen) {
    Json object = {
        {"kind", seen.kind},           {"x", tidy(seen.centre().x)},   {"y", tidy(seen.centre().y)},
        {"w", tidy(seen.box.width())}, {"h", tidy(seen.box.height())}, {"alpha", tidy(seen.alpha)}};
    // The name is stored under the kind itself, as in "text": "Play"; other kinds go without one.
    if (seen.kind == "image" || seen.kind == "text") {
        object[seen.kind] = seen.name;
    }
    if (seen.frame) {
        object["frame"] = *seen.frame;
    }
    return object;
}

void tree(Rig& rig, Arguments&, Json& answer) {
    // A missing scene or alert is given as null, so the keys are there in either case.
    answer["scene"] = rig.engine.scenes.current() ? Json(rig.engine.scenes.current_name()) : Json();
    answer["alert"] = nullptr;
    if (const Alert* alert = rig.engine.alerts.current()) {
        answer["alert"] = {
            {"title", alert->title}, {"message", alert->message}, {"buttons", alert->buttons}};
    }
    answer["objects"] = Json::array();
    for (const Seen& seen : rig.objects()) {
        answer["objects"].push_back(describe(seen));
    }
}

void stats(Rig& rig, Arguments&, Json& answer) {
    const Stats alive = rig.stats();
    answer.update({{"objects", alive.objects},
                   {"timers", alive.timers},
                   {"tweens", alive.tweens},
                   {"listeners", alive.listeners},
                   {"bodies", alive.bodies},
                   {"texture_bytes", alive.texture_bytes}});
}

void frames(Rig& rig, Arguments& arguments, Json& answer) {
    // The arrays exist before the first frame, so `frames 0` answers with three empty ones.
    answer["cpu_ms"] = answer["total_ms"] = answer["draw_calls"] = Json::array();
    // A fraction is dropped: 2.5 counts down to 1.5 and then 0.5, which draws two frames.
    for (double left = arguments.number(0); left >= 1; --left) {
        const Rig::FrameCost cost = rig.draw_frame();
        answer["cpu_ms"].push_back(cost.cpu_ms);
        answer["total_ms"].push_back(cost.total_ms);
        answer["draw_calls"].push_back(cost.draw_calls);
    }
}

void answer_alert(Rig& rig, Arguments& arguments, Json&) {
    if (!rig.answer(arguments.rest())) {
        throw std::runtime_error("no open alert has that button");
    }
}

/// Only the back key reaches the game: `back` on most devices, `q` in the simulator.
void key(Rig& rig, Arguments& arguments, Json&) {
    const std::string name = arguments.rest();
    if (name != "back" && name != "q") {
        throw std::invalid_argument("the keys are back and q");
    }
    rig.key(name);
}

void shot(Rig& rig, Arguments& arguments, Json&) {
    if (!rig.shot(arguments.rest())) {
        throw std::runtime_error("the file can't be written");
    }
}

// A plain function pointer is enough, since lambdas without captures convert to it.
struct Command {
    std::string_view name;
    void (*run)(Rig& rig, Arguments& arguments, Json& answer);
};

// `wait` and `frames` refuse negative numbers, while `skip` accepts them. `journal` empties the
// list as it answers, so an entry is reported once. Surplus words after the arguments of `wait` or
// `down` are ignored.
constexpr Command commands[] = {
    {"wait", [](Rig& rig, Arguments& in, Json&) { rig.wait(in.number(0)); }},
    {"down", [](Rig& rig, Arguments& in, Json&) { rig.down(in.point()); }},
    {"move", [](Rig& rig, Arguments& in, Json&) { rig.move(in.point()); }},
    {"up", [](Rig& rig, Arguments& in, Json&) { rig.up(in.point()); }},
    {"key", key},
    {"suspend", [](Rig& rig, Arguments&, Json&) { rig.suspend(); }},
    {"resume", [](Rig& rig, Arguments&, Json&) { rig.resume(); }},
    {"skip", [](Rig& rig, Arguments& in, Json&) { rig.skip(Seconds(in.number())); }},
    {"journal", [](Rig& rig, Arguments&,
                   Json& out) { out["entries"] = std::exchange(rig.journal.entries, {}); }},
    {"answer", answer_alert},
    {"shot", shot},
    {"tree", tree},
    {"stats", stats},
    {"frames", frames},
};

}  // namespace

Json run_command(Rig& rig, const std::string& line) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = std::ranges::find(commands, name, &Command::name);
    if (command == std::end(commands)) {
        return {{"ok", false}, {"error", "unknown command: " + name}};
    }
    try {
        // The answer lives inside the try block, so whatever a handler had filled in before
        // throwing is dropped and only the error is returned.
        Json answer = {{"ok", true}};
        command->run(rig, arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", name + ": " + error.what()}};
    }
}

}  // namespace fornelo
