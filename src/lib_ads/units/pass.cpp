#include "lib_ads/units/pass.h"

namespace fornelo {

int Pass::next_position() const {
    const int position = waterfall_.position();
    return position < std::ssize(waterfall_.hooks) ? position + 1 : 1;
}

Hook& Pass::move_to(int position) {
    starting_id_ = starting_id_.value_or(position);
    return waterfall_.put_in_play(position);
}

bool Pass::advance() {
    if (ends_at(next_position())) {
        stop();
        return false;
    }
    move_to(next_position());
    return true;
}

std::optional<int> Pass::end() {
    stop();
    if (skipped_.empty()) {
        return std::nullopt;
    }
    retrying_skipped_ = true;
    last_provider_shown_.reset();
    const int position = skipped_.front();
    skipped_.pop_front();
    return position;
}

void Pass::start_over() {
    waterfall_.leave();
    stop();
}

bool Pass::skip_same_provider() {
    const Hook* hook = waterfall_.current();
    if (!hook || !hook->fpe || hook->p != last_provider_shown_) {
        return false;
    }
    skipped_.push_back(waterfall_.position());
    return true;
}

void Pass::note_show() {
    const Hook* shown = waterfall_.current();
    if (!shown) {
        return;
    }
    last_provider_shown_ = shown->p;
    if (!retrying_skipped_) {
        skipped_.clear();
    }
    waterfall_.count_show();
}

void Pass::reset_loop() {
    waterfall_.reset_roadmap();
    clear();
}

void Pass::clear() {
    starting_id_.reset();
    last_provider_shown_.reset();
    skipped_.clear();
    retrying_skipped_ = false;
}

}  // namespace fornelo
