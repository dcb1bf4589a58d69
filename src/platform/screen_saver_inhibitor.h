// Keeps the desktop's screen saver and screen lock away while the program runs, on request.
// Asking twice for the same state changes nothing; the request is remembered even where the
// desktop offers no way to honour it, so the last choice is always what inhibited() reports.
#pragma once

namespace corvane::platform {

class ScreenSaverInhibitor {
public:
    virtual ~ScreenSaverInhibitor() = default;

    // True keeps the screen from blanking and locking; false leaves it to the desktop again.
    virtual void setInhibited(bool inhibited) = 0;
    virtual bool inhibited() const = 0;
};

// Remembers the request and does nothing else: for tests and for desktops without the service.
class MemoryScreenSaverInhibitor : public ScreenSaverInhibitor {
public:
    void setInhibited(bool inhibited) override { inhibited_ = inhibited; }
    bool inhibited() const override { return inhibited_; }

private:
    bool inhibited_ = false;
};

} // namespace corvane::platform
