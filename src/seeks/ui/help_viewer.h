// The help screen: one of our own help pages from the resources' help folder, shown in a text
// browser that never follows a link by itself. Links to our other pages and to places on the page
// are followed inside; http and https links on the site go to the browser through the host's
// callback; every other link is refused with a note, so no remote page is ever shown here.
// "Done" (or Escape) asks the host to close the screen.
#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class QLabel;
class QPushButton;
class QUrl;

namespace corvane::platform::qt {
class FolderTextBrowser;
}

namespace corvane::seeks::ui {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // `kind` as HelpKind: 1 the Board page, any other the console page for guests or members.
    HelpViewer(std::filesystem::path helpFolder, int kind, bool guest, std::string siteHost,
        QWidget* parent = nullptr);

    void setOnClose(std::function<void()> close) { close_ = std::move(close); }
    void setOpenLink(std::function<void(const std::string& url)> open)
    {
        openLink_ = std::move(open);
    }
    void doneAction();

    // What a click on a link does, given the link as written or resolved against the shown page
    // (as the browser hands it over); public so that tests follow links.
    void linkActivated(const QUrl& link);

    platform::qt::FolderTextBrowser* webview() const { return webview_; }
    QPushButton* doneButton() const { return done_; }
    QLabel* statusLabel() const { return status_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string linkAsWritten(const QUrl& link) const;
    bool showOwnPage(const std::string& file, const QString& fragment);

    std::filesystem::path helpFolder_;
    std::string siteHost_;
    platform::qt::FolderTextBrowser* webview_;
    QPushButton* done_;
    QLabel* status_;
    std::function<void()> close_;
    std::function<void(const std::string&)> openLink_;
};

} // namespace corvane::seeks::ui
