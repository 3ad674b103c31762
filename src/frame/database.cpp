/*
 * Keeps the rate prompt's choice and date as two keys of one saved table. Reads check both keys
 * separately and fill in a default for what is missing or unusable; writes load the table first
 * and replace just these two, so its other keys survive.
 */
#include "frame/database.h"

#include "engine/io/json.h"
#include "frame/load_save.h"

namespace fornelo {
namespace {

constexpr auto file_name = "options.data";
constexpr auto choice_key = "rate_dialog_choice";
constexpr auto date_key = "rate_dialog_first_show_date";

Json load(Runtime& runtime) {
    return runtime.files.exists(file_name) ? load_save::Load(runtime, file_name) : Json();
}

// Compares with the known choices instead of casting, so a stored 3 counts as no choice.
std::optional<RateChoice> stored_choice(const Json& table) {
    for (const RateChoice choice : {RateChoice::may_ask, RateChoice::rated}) {
        if (json::as_number(json::member(table, choice_key)) == static_cast<int>(choice)) {
            return choice;
        }
    }
    return std::nullopt;
}

std::optional<Seconds> stored_date(const Json& table) {
    return json::to_whole<Seconds>(json::member(table, date_key));
}

}  // namespace

void Database::create() {
    const Json table = load(runtime_);
    if (!stored_choice(table) || !stored_date(table)) {
        // Keeps the usable half: a stored 2 without a date stays `rated` and is dated now. Until a
        // date is saved, `getRateDialog` would answer with the current time at each call, and the
        // waiting period would never pass.
        setRateDialog(getRateDialog());
    }
}

void Database::setRateDialog(RateAnswer answer) {
    Json table = load(runtime_);
    table[choice_key] = static_cast<int>(answer.choice);
    table[date_key] = answer.date;
    load_save::Save(runtime_, table, file_name);
}

RateAnswer Database::getRateDialog() const {
    const Json table = load(runtime_);
    return {.choice = stored_choice(table).value_or(RateChoice::may_ask),
            .date = stored_date(table).value_or(runtime_.clock.now())};
}

}  // namespace fornelo
