/*
 * Puts the title picture for the given mode on a Question, which supplies the frame, the buttons
 * and the path of the answer.
 */
#include "toolkit/want_to_exit_popup.h"

namespace fornelo {

WantToExitPopup::WantToExitPopup(Parent parent, const Frame& frame, ExitMode mode,
                                 const Answer& answer)
    : Question(parent, frame, answer) {
    if (mode == ExitMode::finished) {
        front.add<Image>(
            {.file = "title_do_you_want.png", .size = Size{155, 58}, .position = {0, -47}});
    } else {
        front.add<Image>({.file = "title_quit.png", .size = Size{130, 30}, .position = {0, -45}});
    }
}

}  // namespace fornelo
