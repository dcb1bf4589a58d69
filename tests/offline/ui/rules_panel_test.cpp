/*
 * Drives a panel that shows HTML rules pages from a folder. Each test builds it from a folder and
 * a name, which stands for a page file, then sends links, clicks or keys and reads the outcome
 * back from the text browser's source, text or geometry, or from a counter in the done callback.
 */
#include "offline/ui/rules_panel.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>

namespace corvane::offline::ui {
namespace {

    const std::filesystem::path kRules = std::filesystem::path(CORVANE_RESOURCES) / "rules";

    // Only the file name is compared, so the expectations do not depend on where the resources
    // folder lies.
    QString shownFile(const RulesPanel& panel)
    {
        return QUrl(panel.page()->source()).fileName();
    }

    TEST(RulesPanel, PageNames)
    {
        EXPECT_EQ(rulesPageFile("rules"), "rules.html");
        EXPECT_EQ(rulesPageFile("beat quorix"), "beatquorix.html");
        // A name without a page of its own falls back to the contents page.
        EXPECT_EQ(rulesPageFile("anything"), "rules.html");
    }

    TEST(RulesPanel, EveryVariantHasItsOwnPageReachedFromTheContents)
    {
        RulesPanel panel(kRules, "rules");
        ASSERT_EQ(shownFile(panel), "rules.html");
        // Taken before the loop, while the contents page is still the one on view.
        const QString contents = panel.page()->toHtml();
        const char* pages[] = { "rules-chess.html", "rules-chess960.html", "rules-crazyhouse.html",
            "rules-atomic.html", "rules-three-checks.html", "rules-losers.html",
            "rules-giveaway.html" };
        for (const char* page : pages) {
            EXPECT_TRUE(contents.contains(page)) << page;
            panel.linkActivated(QUrl(page));
            EXPECT_EQ(shownFile(panel), page);
            EXPECT_FALSE(panel.page()->toPlainText().isEmpty()) << page;
            // Returning to the contents means that a link which does nothing leaves rules.html
            // showing, and the next comparison fails.
            panel.linkActivated(QUrl("rules.html"));
        }
    }

    TEST(RulesPanel, NothingOutsideTheRulesIsOpened)
    {
        RulesPanel panel(kRules, "beat quorix");
        ASSERT_EQ(shownFile(panel), "beatquorix.html");
        // A web address, a path that climbs out of the rules folder and a file that does not exist
        // must each leave the page as it was. Starting from beatquorix.html also exposes a
        // fallback to the contents page.
        for (const char* link : { "https://example.com/page.html",
                 "../help/corvane-help-offline.html", "missing.html" }) {
            panel.linkActivated(QUrl(link));
            EXPECT_EQ(shownFile(panel), "beatquorix.html") << link;
        }
    }

    TEST(RulesPanel, DoneAndEscapeClose)
    {
        RulesPanel panel(kRules, "rules");
        int done = 0;
        panel.setOnDone([&] { ++done; });
        panel.resize(600, 400);
        panel.show();
        // The button is flush with the right edge, 512 + 88 = 600, and the page fills the height
        // below the bar, 46 + 354 = 400.
        EXPECT_EQ(panel.doneButton()->geometry(), QRect(512, 1, 88, 44));
        EXPECT_EQ(panel.page()->geometry(), QRect(0, 46, 600, 354));
        QTest::mousePress(panel.doneButton(), Qt::LeftButton);
        EXPECT_EQ(done, 1) << "the button acts when pressed";
        // The release must not count again: Escape then brings the total to 2, not 3.
        QTest::mouseRelease(panel.doneButton(), Qt::LeftButton);
        QTest::keyClick(&panel, Qt::Key_Escape);
        EXPECT_EQ(done, 2);
    }

    TEST(RulesPanel, AMissingPageLeavesItEmpty)
    {
        RulesPanel panel("/nonexistent", "rules");
        EXPECT_TRUE(panel.page()->toPlainText().isEmpty());
    }

} // namespace
} // namespace corvane::offline::ui
