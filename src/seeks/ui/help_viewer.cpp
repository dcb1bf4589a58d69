#include "seeks/ui/help_viewer.h"

#include "platform/qt/localized_text.h"
#include "platform/system_log.h"
#include "seeks/help_pages.h"
#include "seeks/site_link.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace corvane::seeks::ui {

using platform::qt::localizedText;

namespace {

    // A page's images and style sheets come only from the help folder; nothing is fetched.
    class HelpBrowser : public QTextBrowser {
    public:
        HelpBrowser(std::filesystem::path folder, QWidget* parent)
            : QTextBrowser(parent)
            , folder_(std::move(folder))
        {
        }

        QVariant loadResource(int type, const QUrl& name) override
        {
            if (!name.isLocalFile() || !insideFolder(name.toLocalFile().toStdString()))
                return {};
            return QTextBrowser::loadResource(type, name);
        }

        bool insideFolder(const std::filesystem::path& file) const
        {
            std::error_code error;
            const auto real = std::filesystem::canonical(file, error);
            const auto folder = std::filesystem::canonical(folder_, error);
            return !error && real.parent_path() == folder;
        }

    private:
        std::filesystem::path folder_;
    };

} // namespace

HelpViewer::HelpViewer(
    std::filesystem::path helpFolder, int kind, bool guest, std::string siteHost, QWidget* parent)
    : QWidget(parent)
    , helpFolder_(std::move(helpFolder))
    , siteHost_(std::move(siteHost))
    , webview_(new HelpBrowser(helpFolder_, this))
    , done_(new QPushButton(localizedText("Done"), this))
    , status_(new QLabel(this))
{
    setAccessibleName(localizedText("Help"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(status_, 1);
    top->addWidget(done_);
    layout->addLayout(top);
    layout->addWidget(webview_, 1);

    status_->setWordWrap(true);
    webview_->setOpenLinks(false);
    webview_->setOpenExternalLinks(false);
    webview_->setAccessibleName(localizedText("Help page"));
    connect(webview_, &QTextBrowser::anchorClicked, this, &HelpViewer::linkActivated);
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::pressed, this, &HelpViewer::doneAction);
    setTabOrder(webview_, done_);

    if (!showOwnPage(helpPageFile(kind, guest), {}))
        status_->setText(localizedText("This help page is missing."));
    webview_->setFocus(Qt::OtherFocusReason);
}

bool HelpViewer::showOwnPage(const std::string& file, const QString& fragment)
{
    const auto path = helpFolder_ / file;
    if (!static_cast<HelpBrowser*>(webview_)->insideFolder(path))
        return false;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
    url.setFragment(fragment);
    webview_->setSource(url);
    return true;
}

void HelpViewer::linkActivated(const QUrl& link)
{
    status_->clear();
    const std::string text = link.toString(QUrl::FullyEncoded).toStdString();
    switch (helpLinkAction(text, siteHost_)) {
    case HelpLinkAction::SamePage:
        webview_->scrollToAnchor(link.fragment());
        return;
    case HelpLinkAction::OwnPage:
        if (showOwnPage(link.path().toStdString(), link.fragment()))
            return;
        break;
    case HelpLinkAction::Browser:
        if (openLink_)
            openLink_(text);
        platform::systemLog("help: opened in the browser: " + redactedAddress(text));
        return;
    case HelpLinkAction::Refused:
        break;
    }
    status_->setText(localizedText("This link is not opened from the help."));
}

void HelpViewer::doneAction()
{
    auto close = close_;
    if (close)
        close();
}

void HelpViewer::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        doneAction();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane::seeks::ui
