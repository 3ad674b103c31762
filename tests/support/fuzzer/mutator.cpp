/*
 * Makes damaged variants of one good sample. When the sample parses as JSON, most variants change
 * its structure and stay well formed, so that they get past a parser; the others change raw bytes.
 * Every variant starts from the untouched sample and takes one to eight changes, each on the
 * result of the last. All choices come from one seeded generator, so a failure can be repeated
 * from its seed.
 */
#include "support/fuzzer/mutator.h"

namespace fornelo {
namespace {

const Json strange_values = Json::parse(R"([
    null, true, false, [], {}, [[]], [null], {"1": {}}, [1, 0.5, 0, 1],
    0, 1, -1, 2, 0.5, 255, 4097, 99999, 1e-9, 1e-320, 2147483648, -2147483649, 1e19, 1e308, -1e308,
    9223372036854775807, -9223372036854775808, 18446744073709551615,
    "", " ", "0", "1", "-1", "1e999", "nan", "-inf", "0x10", "true", "{}", "{0} %s %n", "\u0000",
    "\n\\n\\n", "🍕", ".", "..", "/", ".png", "../../a.png", "/etc/a.png", "a/", "-hd.png",
    "session.dat", "https://", "file:///etc/passwd", "a b&c=d#e?f"])");

// Lists a value before its children, by pointer. The pointers hold until the tree is changed,
// which is why change_structure gathers them anew for each change.
void collect(Json& value, std::vector<Json*>& nodes) {
    nodes.push_back(&value);
    if (value.is_structured()) {
        for (Json& child : value) {
            collect(child, nodes);
        }
    }
}

}  // namespace

Mutator::Mutator(std::string sample, std::vector<std::string> words, std::uint64_t seed)
    : sample_(std::move(sample)), record_(json::parse(sample_)), words_(std::move(words)) {
    random_.seed(seed);
}

std::string Mutator::next() {
    constexpr int most_changes = 8;
    const int changes = random_.between(1, most_changes);
    // One variant in ten is damaged as bytes even if the sample is JSON.
    if (record_ && random_.between(0, 9) > 0) {
        Json record = *record_;
        for (int change = 0; change < changes; ++change) {
            change_structure(record);
        }
        return json::dump(record);
    }
    std::string text = sample_;
    for (int change = 0; change < changes; ++change) {
        change_bytes(text);
    }
    return text;
}

void Mutator::change_structure(Json& record) {
    std::vector<Json*> nodes;
    collect(record, nodes);
    Json& node = *random_.pick(nodes);
    // A copy, taken before the node changes, so a node may receive its own parent without making a
    // loop.
    Json value = random_.between(0, 4) == 0 ? *random_.pick(nodes) : strange_value();
    const int way = random_.between(0, 9);
    // Past this test the node is an array or object with at least one element, on which the
    // erasing and picking below rely.
    if (!node.is_structured() || node.empty() || way == 0) {
        node = std::move(value);
    } else if (way == 1) {
        node.erase(std::next(node.begin(), random_.between(0, int(node.size()) - 1)));
    } else if (node.is_object()) {
        // Replaces the field if the object already has one of that name.
        node[random_.pick(words_)] = std::move(value);
    } else {
        // Half of the time the array gets repeats of one of its own elements, which are of a kind
        // that the reader expects.
        const Json element = random_.coin() ? value : random_.pick(node);
        node.insert(node.begin(), random_.between(1, 12), element);
    }
}

void Mutator::change_bytes(std::string& text) {
    // The place may be the very end, where the patch is appended.
    const int place = random_.between(0, static_cast<int>(text.size()));
    const int length = random_.between(0, 12);
    const std::string patches[] = {"",
                                   {static_cast<char>(random_.between(0, 255))},
                                   json::to_text(strange_value()),
                                   text.substr(random_.between(0, place), 4 * length)};
    // One time in twenty everything after the place goes, as in a download that broke off.
    text.replace(place, random_.between(0, 19) == 0 ? text.npos : length, random_.pick(patches));
}

Json Mutator::strange_value() {
    constexpr std::size_t long_text = 5000;
    const int way = random_.between(0, 39);
    if (way == 0) {
        return std::string(long_text, random_.pick(std::string_view("W9[")));
    }
    // Of forty draws, one on average is the long text, nine are words of the reader and thirty are
    // from the list.
    return way < 10 ? Json(random_.pick(words_)) : random_.pick(strange_values);
}

}  // namespace fornelo
