// The page laid over the play screen with the rules of the variants ("rules") or the advice on
// beating Quorix ("beat quorix"): one of our own HTML pages from the resources' rules folder,
// with a "Done" button at its top right. Links between our rules pages are followed inside;
// nothing else is opened and nothing is fetched. Done, or Escape, asks the owner to close it.
#pragma once

#include "platform/qt/folder_text_browser.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string_view>

class QPushButton;
class QUrl;

namespace corvane::offline::ui {

// The file a page name shows: "beatquorix.html" for "beat quorix", "rules.html" for any other.
std::string rulesPageFile(std::string_view pageName);

class RulesPanel : public QWidget {
    Q_OBJECT
public:
    RulesPanel(
        std::filesystem::path rulesFolder, std::string_view pageName, QWidget* parent = nullptr);

    void setOnDone(std::function<void()> done) { done_ = std::move(done); }
    // Places the button and the page for the panel's size.
    void layOut();

    platform::qt::FolderTextBrowser* page() const { return page_; }
    QPushButton* doneButton() const { return doneButton_; }
    // What a click on a link does; public so that tests follow links as a click does.
    void linkActivated(const QUrl& link);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool showPage(const std::filesystem::path& file, const QString& fragment);
    void done();

    std::filesystem::path folder_;
    platform::qt::FolderTextBrowser* page_;
    QPushButton* doneButton_;
    std::function<void()> done_;
};

} // namespace corvane::offline::ui
