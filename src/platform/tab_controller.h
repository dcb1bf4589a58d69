// The calls every tab of the main window answers when tabs change. The argument is always true
// (it mirrors "animated"). A tab that has nothing to do at one of the four moments keeps the
// empty default; the window's tab switch decides which of them each tab receives.
#pragma once

namespace corvane::platform {

class TabController {
public:
    virtual ~TabController() = default;

    virtual void tabAboutToShow(bool) { }
    virtual void tabShown(bool) { }
    virtual void tabAboutToHide(bool) { }
    virtual void tabHidden(bool) { }
};

} // namespace corvane::platform
