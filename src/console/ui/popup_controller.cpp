#include "console/ui/popup_controller.h"

namespace corvane::console::ui {

std::unique_ptr<PopupController> PopupController::initNewController()
{
    return std::make_unique<PopupController>();
}

} // namespace corvane::console::ui
