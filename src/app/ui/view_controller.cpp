#include "app/ui/view_controller.h"

#include "app/ui/app_delegate.h"
#include "console/ui/popup_controller.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/unavailable_note.h"

namespace corvane::app::ui {

using platform::qt::localizedText;

ViewController::ViewController(AppDelegate& delegate, QWidget* parent)
    : QWidget(parent)
    , delegate_(delegate)
{
    platform::qt::addUnavailableNote(
        this, localizedText("The server console is not available in this version."));
    setWindowTitle(localizedText("Main View"));
}

ViewController::~ViewController() = default;

void ViewController::initializeVars()
{
    mygame_ = std::make_unique<protocol::GameState>();
    graphData_ = std::make_unique<seeks::SeekGraphData>();

    mySettings_ = std::make_unique<SharedSettings>();
    delegate_.popupController()->setMySettings(mySettings_.get());
    delegate_.setMySettings(mySettings_.get());

    // Loading overwrites the built-in defaults with every stored value.
    consoleManager_ = std::make_unique<consoleManagement>(delegate_.userDefaults());
    consoleManager_->setMySettings(mySettings_.get());
    consoleManager_->loadAllSettings();

    chatLog_ = std::make_unique<ChatTextQueue>();
    delegate_.setChatLog(chatLog_.get());
    gameChatLog_ = std::make_unique<ChatTextQueue>();
    topGamesList_ = std::make_unique<seeks::ListClass>();
}

} // namespace corvane::app::ui
