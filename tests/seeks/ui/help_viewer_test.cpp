/*
 * Checks which help page the viewer opens and where its links lead, using the real pages from the
 * resources folder. A link ends in one of three ways: a page of the folder is shown inside, an
 * address on the given site is handed to the open-link callback, and anything else leaves the page
 * as it is and sets the status text. Tests read the shown file name, the status label and the
 * fixture's two callback records. Because the pages are the real ones, editing their links can
 * change these results.
 */
#include "seeks/ui/help_viewer.h"

#include "platform/qt/folder_text_browser.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace corvane::seeks::ui {
namespace {

    const std::filesystem::path helpFolder = std::filesystem::path(CORVANE_RESOURCES) / "help";

    struct HelpViewerTest : ::testing::Test {
        std::unique_ptr<HelpViewer> open(int kind, bool guest)
        {
            // The last argument names the site whose links are passed to the callback below; links
            // to other hosts are refused.
            auto viewer = std::make_unique<HelpViewer>(helpFolder, kind, guest, "www.daz.example");
            viewer->setOpenLink([this](const std::string& url) { opened.push_back(url); });
            viewer->setOnClose([this] { ++closes; });
            viewer->resize(600, 500);
            viewer->show();
            return viewer;
        }
        // Gives the bare file name without folder or fragment, so a page opened at "#menus"
        // compares equal to its plain name.
        std::string shownFile(const HelpViewer& viewer) const
        {
            return viewer.webview()->source().fileName().toStdString();
        }
        std::vector<std::string> opened;
        int closes = 0;
    };

    TEST_F(HelpViewerTest, TheBoardPageForEveryoneTheConsolePageByGuest)
    {
        // Kind 1 gives the board page whatever the guest flag is. Kinds 0 and 2 give a console
        // page, and there the flag picks between the guest and member versions.
        EXPECT_EQ(shownFile(*open(1, true)), "corvane-board-help-index.html");
        EXPECT_EQ(shownFile(*open(1, false)), "corvane-board-help-index.html");
        EXPECT_EQ(shownFile(*open(0, true)), "corvane-console-help-index-guest.html");
        EXPECT_EQ(shownFile(*open(2, false)), "corvane-console-help-index-member.html");
        EXPECT_FALSE(open(1, false)->webview()->toPlainText().isEmpty());
    }

    TEST_F(HelpViewerTest, LinksLeadToOurPagesTheSiteOrNowhere)
    {
        auto viewer = open(1, false);
        viewer->linkActivated(QUrl("corvane-help-tournaments.html"));
        EXPECT_EQ(shownFile(*viewer), "corvane-help-tournaments.html");

        viewer->linkActivated(QUrl("https://www.daz.example/help/tournaments"));
        EXPECT_EQ(
            opened, (std::vector<std::string> { "https://www.daz.example/help/tournaments" }));
        EXPECT_EQ(shownFile(*viewer), "corvane-help-tournaments.html") << "never shown inside";

        // One link for each kind that is refused: another host, a script, a local file by full
        // address, a path that leaves the help folder, and a page that does not exist in it.
        for (const char* link : { "https://evil.test/", "javascript:alert(1)", "file:///etc/passwd",
                 "../../README.md", "missing-page.html" }) {
            viewer->linkActivated(QUrl(link));
            EXPECT_EQ(shownFile(*viewer), "corvane-help-tournaments.html") << link;
            EXPECT_EQ(viewer->statusLabel()->text(), "This link is not opened from the help.")
                << link;
        }
        // Still only the link to the site from before: none of the refused ones reached the
        // callback.
        EXPECT_EQ(opened.size(), 1u);
    }

    TEST_F(HelpViewerTest, EveryLinkOfOurPagesLeadsSomewhere)
    {
        for (const auto& entry : std::filesystem::directory_iterator(helpFolder)) {
            if (entry.path().extension() != ".html")
                continue;
            QTextBrowser page;
            page.setSource(QUrl::fromLocalFile(QString::fromStdString(entry.path().string())));
            // A new viewer for each page starts with an empty status, so a refusal on one page is
            // not blamed on the next.
            auto viewer = open(1, false);
            // Splitting at href=" puts a link target at the start of each piece, and mid(1) drops
            // the text before the first link. Cutting at the next quote leaves the target:
            // 'a.html">Text' becomes 'a.html'.
            for (const QString& link : page.document()->toHtml().split("href=\"").mid(1)) {
                const QString target = link.left(link.indexOf('"'));
                viewer->linkActivated(QUrl(target));
                EXPECT_TRUE(viewer->statusLabel()->text().isEmpty())
                    << entry.path().filename() << " links to " << target.toStdString();
            }
        }
    }

    TEST_F(HelpViewerTest, EveryLinkOfTheIndexOpensItsPageFromTheKeyboard)
    {
        QTextBrowser index;
        index.setSource(QUrl::fromLocalFile(
            QString::fromStdString((helpFolder / "corvane-board-help-index.html").string())));
        const QStringList links = index.document()->toHtml().split("href=\"").mid(1);
        ASSERT_FALSE(links.isEmpty());
        for (int i = 0; i < links.size(); ++i) {
            const QString target = links[i].left(links[i].indexOf('"'));
            // Following a link leaves the index, so each one gets a new viewer. Link i then takes
            // i + 1 Tabs: one for link 0, three for link 2.
            auto viewer = open(1, false);
            // The browser walks the page's links with Tab and opens the one it is on with Return.
            for (int step = 0; step <= i; ++step)
                QTest::keyClick(viewer->webview(), Qt::Key_Tab);
            QTest::keyClick(viewer->webview(), Qt::Key_Return);
            // Compared with the raw target, so this holds only while the index links to plain file
            // names without a fragment or a web address.
            EXPECT_EQ(shownFile(*viewer), target.toStdString()) << "link " << i;
            EXPECT_TRUE(viewer->statusLabel()->text().isEmpty()) << target.toStdString();
        }
    }

    TEST_F(HelpViewerTest, LinksResolvedAgainstThePageLeadWhereTheyWereWritten)
    {
        auto viewer = open(1, false);
        // A copy taken before any link is followed, so the links below are resolved against the
        // index even after the viewer has moved on.
        const QUrl page = viewer->webview()->source();
        // Resolving gives the full file address of the index plus the fragment. It must count as
        // the page already shown and not as a foreign file.
        viewer->linkActivated(page.resolved(QUrl("#top")));
        EXPECT_EQ(shownFile(*viewer), "corvane-board-help-index.html");
        EXPECT_TRUE(viewer->statusLabel()->text().isEmpty());
        viewer->linkActivated(page.resolved(QUrl("../../README.md")));
        EXPECT_EQ(viewer->statusLabel()->text(), "This link is not opened from the help.");
        viewer->linkActivated(page.resolved(QUrl("corvane-help-keyboard.html#menus")));
        EXPECT_EQ(shownFile(*viewer), "corvane-help-keyboard.html");
        // The accepted link has also cleared the message left by the refused one before it.
        EXPECT_TRUE(viewer->statusLabel()->text().isEmpty());
    }

    TEST_F(HelpViewerTest, DoneAndEscapeClose)
    {
        auto viewer = open(1, false);
        QTest::mousePress(viewer->doneButton(), Qt::LeftButton);
        // The key goes to the text browser, not the viewer, so Escape has to work while the page
        // has the focus. The callback only counts and leaves the viewer open, which is why one
        // viewer can report both closes.
        QTest::keyClick(viewer->webview(), Qt::Key_Escape);
        EXPECT_EQ(closes, 2);
    }

} // namespace
} // namespace corvane::seeks::ui
