/*
 * Shows a help page and decides what each clicked link does. A click reaches linkActivated(),
 * linkAsWritten() turns the resolved address back into the text of the link, and helpLinkAction()
 * sorts that text into a case. Pages are loaded through showOwnPage(), which checks that the file
 * lies inside the help folder. Whatever is not followed ends in a note on the status label.
 */
#include "seeks/ui/help_viewer.h"

#include "platform/qt/folder_text_browser.h"
#include "platform/qt/localized_text.h"
#include "platform/system_log.h"
#include "seeks/help_pages.h"
#include "seeks/site_link.h"

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace corvane::seeks::ui {

using platform::qt::localizedText;

// The browser is built from the member helpFolder_, since the parameter has been moved from by
// then; helpFolder_ must stay declared before webview_.
HelpViewer::HelpViewer(
    std::filesystem::path helpFolder, int kind, bool guest, std::string siteHost, QWidget* parent)
    : QWidget(parent)
    , helpFolder_(std::move(helpFolder))
    , siteHost_(std::move(siteHost))
    , webview_(new platform::qt::FolderTextBrowser(helpFolder_, this))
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
    // With both off, a click only emits anchorClicked, and the decision stays with
    // linkActivated().
    webview_->setOpenLinks(false);
    webview_->setOpenExternalLinks(false);
    webview_->setAccessibleName(localizedText("Help page"));
    connect(webview_, &QTextBrowser::anchorClicked, this, &HelpViewer::linkActivated);
    done_->setAutoDefault(true);
    connect(done_, &QPushButton::pressed, this, &HelpViewer::doneAction);
    // Tab reads Done, at the top, before the page under it; no focus proxy, which Tab from
    // outside would enter first.
    setTabOrder(done_, webview_);

    if (!showOwnPage(helpPageFile(kind, guest), {}))
        status_->setText(localizedText("This help page is missing."));
    // The host gives the screen the keyboard when it opens: the page takes it.
    webview_->setFocus(Qt::OtherFocusReason);
}

bool HelpViewer::showOwnPage(const std::string& file, const QString& fragment)
{
    const auto path = helpFolder_ / file;
    // On false the shown page is unchanged, and the caller puts up the note.
    if (!webview_->inside(path))
        return false;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(path.string()));
    url.setFragment(fragment);
    webview_->setSource(url);
    return true;
}

std::string HelpViewer::linkAsWritten(const QUrl& link) const
{
    // The browser hands over a link resolved against the shown page; our pages link to each
    // other by bare file names, so a file address becomes the name it was written as again.
    if (!link.isLocalFile())
        return link.toString(QUrl::FullyEncoded).toStdString();
    const QString fragment = link.hasFragment() ? "#" + link.fragment(QUrl::FullyEncoded) : "";
    // A link within the shown page arrives with that page's full address: on /help/a.html,
    // "#moves" comes as /help/a.html#moves and becomes "#moves" again.
    if (link.adjusted(QUrl::RemoveFragment) == webview_->source().adjusted(QUrl::RemoveFragment))
        return ("#" + link.fragment(QUrl::FullyEncoded)).toStdString();
    // For another page the folder is taken off: with /help as the folder, /help/b.html#top becomes
    // "b.html#top". A file outside the folder comes out with a leading "../".
    const QString relative
        = QDir(QString::fromStdString(helpFolder_.string())).relativeFilePath(link.toLocalFile());
    return (QUrl(relative).toString(QUrl::FullyEncoded) + fragment).toStdString();
}

void HelpViewer::linkActivated(const QUrl& link)
{
    // Clears the note an earlier click may have left.
    status_->clear();
    const std::string text = linkAsWritten(link);
    switch (helpLinkAction(text, siteHost_)) {
    case HelpLinkAction::SamePage:
        webview_->scrollToAnchor(link.fragment());
        return;
    case HelpLinkAction::OwnPage: {
        // Parsed again to split the file name from the fragment and to undo the percent-encoding
        // before the name is used as a path.
        const QUrl own(QString::fromStdString(text));
        if (showOwnPage(own.path().toStdString(), own.fragment()))
            return;
        // A page that could not be shown gets the same note as a refused link.
        break;
    } break;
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
    // Copied so that the host may replace or drop the callback while it runs.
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
