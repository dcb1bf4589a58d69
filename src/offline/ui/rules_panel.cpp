/*
 * Shows one local HTML page below a Done button. The constructor turns the page name into a file
 * and loads it through showPage; a later link click reaches linkActivated, which scrolls within
 * the page or goes through showPage again, so both routes pass the same folder check. The button
 * and Escape meet in done(), which calls the owner's callback.
 */
#include "offline/ui/rules_panel.h"

#include "platform/localized.h"
#include "platform/qt/folder_text_browser.h"
#include "platform/qt/localized_text.h"

#include <QKeyEvent>
#include <QPushButton>

namespace corvane::offline::ui {

using platform::qt::localizedText;

std::string rulesPageFile(std::string_view pageName)
{
    // The key passes through the localisation lookup before ".html" is added, so a translation can
    // name a page file of its own.
    const std::string key = pageName == "beat quorix" ? "beatquorix" : "rules";
    return platform::localized(key) + ".html";
}

RulesPanel::RulesPanel(
    std::filesystem::path rulesFolder, std::string_view pageName, QWidget* parent)
    : QWidget(parent)
    , folder_(std::move(rulesFolder))
    , page_(new platform::qt::FolderTextBrowser(folder_, this))
    , doneButton_(new QPushButton(localizedText("Done"), this))
{
    // A child widget is transparent by default; without this fill, what lies beneath would show
    // around the button.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAccessibleName(localizedText(pageName == "beat quorix" ? "How to beat Quorix" : "Rules"));
    // With link opening off, the browser only reports a click through anchorClicked and
    // linkActivated decides what happens.
    page_->setOpenLinks(false);
    page_->setOpenExternalLinks(false);
    page_->setAccessibleName(accessibleName());
    connect(page_, &QTextBrowser::anchorClicked, this, &RulesPanel::linkActivated);
    // The button acts as soon as it is pressed.
    connect(doneButton_, &QPushButton::pressed, this, &RulesPanel::done);
    doneButton_->setAutoDefault(true);
    setTabOrder(page_, doneButton_);
    showPage(folder_ / rulesPageFile(pageName), {});
    layOut();
}

void RulesPanel::layOut()
{
    doneButton_->setGeometry(width() - 88, 1, 88, 44);
    // The page starts just below the button's lower edge (1 + 44 = 45); a panel under 46 high
    // gives the page height 0, not a negative one.
    page_->setGeometry(0, 46, width(), std::max(height() - 46, 0));
}

bool RulesPanel::showPage(const std::filesystem::path& file, const QString& fragment)
{
    // A file outside the folder leaves the current page in place.
    if (!page_->inside(file))
        return false;
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.string()));
    url.setFragment(fragment);
    page_->setSource(url);
    return true;
}

void RulesPanel::linkActivated(const QUrl& link)
{
    // A link such as "#castling" has only a fragment, so the shown page scrolls and is not loaded
    // again.
    if (link.isRelative() && link.path().isEmpty()) {
        page_->scrollToAnchor(link.fragment());
        return;
    }
    // Relative links are resolved against the page on show; a target that is not a local file,
    // such as a web address, is ignored.
    const QUrl target = page_->source().resolved(link);
    if (target.isLocalFile())
        showPage(target.toLocalFile().toStdString(), target.fragment());
}

void RulesPanel::done()
{
    // The callback may destroy this panel or replace done_, so a local copy keeps the function
    // alive while it runs.
    auto done = done_;
    if (done)
        done();
}

void RulesPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        done();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RulesPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

} // namespace corvane::offline::ui
