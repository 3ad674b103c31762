#pragma once

#include "engine/display/text.h"
#include "toolkit/gate/gate_sum.h"
#include "toolkit/lib_object.h"

namespace fornelo {

struct GateOptions {
    Callback success_callback;  ///< A second after the right answer.
    Callback fail_callback;     ///< On Cancel and on the close button, but not on the back key.
};

/// The open gate: a sum and a keypad over the dimmed screen. It destroys itself.
class GateDialog : public ManagedObject {
public:
    GateDialog(Parent parent, const Frame& frame, GateOptions options);

private:
    void add_heading();
    void add_question();
    void add_keypad();
    void add_key(const std::string& key, Vec2 position);
    void add_button(const std::string& image, Size size, Vec2 position,
                    void (GateDialog::*action)());

    void on_key(const KeyEvent& key);
    void type(const std::string& key);
    void check_answer();
    void accept();
    void refuse();
    void cancel();
    void colour_texts(Color question, Color input);

    GateOptions options_;
    Logger log_ = frame().logger("PARENTRAL_GATE");
    GateSum sum_;
    Group& back_ = add_layer("back");
    Group& middle_ = add_layer("middle");
    Group& front_ = add_layer("front");
    Handle<Text> text_;
    Handle<Text> input_text_;
    bool enabled_ = true;
};

}  // namespace fornelo
