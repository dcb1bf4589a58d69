#include "app/ui/view_controller.h"

#include "app/ui/app_delegate.h"
#include "console/ui/popup_controller.h"
#include "platform/device_idiom.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_sound_player.h"
#include "platform/qt/unavailable_note.h"
#include "quorix/quorix_engine.h"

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
    mygame_ = std::make_shared<protocol::GameState>();
    graphData_ = std::make_unique<seeks::SeekGraphData>();
    // The engine's opening books are built once, for every offline game of the run.
    quorix::processEngine().books.makeAllBooks(delegate_.folders().resources.string());

    mySettings_ = std::make_unique<SharedSettings>();
    delegate_.popupController()->setMySettings(mySettings_.get());
    delegate_.setMySettings(mySettings_.get());

    // Loading overwrites the built-in defaults with every stored value.
    consoleManager_ = std::make_unique<consoleManagement>(delegate_.userDefaults());
    consoleManager_->setMySettings(mySettings_.get());
    consoleManager_->loadAllSettings();

    // The parser writes into both chat logs from its first line on, so they come before it.
    chatLog_ = std::make_unique<ChatTextQueue>();
    delegate_.setChatLog(chatLog_.get());
    gameChatLog_ = std::make_unique<ChatTextQueue>();
    soundPlayer_ = std::make_unique<platform::qt::QtSoundPlayer>(delegate_.folders().resources);
    mytelnet2_
        = std::make_unique<protocol::ServerParser>(*mySettings_, *chatLog_, *gameChatLog_, sender_);
    mytelnet2_->games().setMygame(mygame_);
    mytelnet2_->sinks().setViews(&delegate_, nullptr, consoleManager_.get());
    mytelnet2_->sinks().setSoundPlayer(soundPlayer_.get());
    protocol::ParserContext& context = mytelnet2_->context();
    context.stores.seeks = graphData_.get();
    context.stores.tournaments = delegate_.tournDataObject();
    context.stores.tournInfo = delegate_.tournInfo();
    context.screens.mainQueue = &delegate_.dispatcher();
    context.folders = delegate_.folders();
    context.interfaceInfo.pad = platform::isPad();

    topGamesList_ = std::make_unique<seeks::ListClass>();
    context.stores.events = topGamesList_.get();
}

void ViewController::setSocket(platform::ServerSocket* socket)
{
    s_ = socket;
    sender_.setSocket(socket);
}

} // namespace corvane::app::ui
