#include "platform/qt/modal_layer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace corvane::platform::qt {
namespace {

    // A tab with a line, a button and a hidden extra, and a layer with two buttons over it.
    struct ModalLayerTest : ::testing::Test {
        ModalLayerTest()
        {
            window.resize(400, 300);
            extra->hide();
            new QPushButton("Back", layer);
            new QPushButton("Done", layer);
            layer->hide();
            window.show();
            line->setFocus();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }

        QWidget window;
        QLineEdit* line = new QLineEdit(&window);
        QPushButton* send = new QPushButton("Send", &window);
        QPushButton* extra = new QPushButton("Extra", &window);
        ModalLayer* layer = new ModalLayer(&window);
    };

    TEST_F(ModalLayerTest, CoversTheWidgetAndTakesTheKeyboardUntilItGoes)
    {
        layer->show();
        EXPECT_EQ(layer->geometry(), window.rect());
        EXPECT_FALSE(line->isVisible());
        EXPECT_FALSE(send->isVisible());
        ASSERT_TRUE(layer->isAncestorOf(QApplication::focusWidget()));
        // Tab goes round the layer's own buttons only.
        QStringList reached;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << static_cast<QPushButton*>(QApplication::focusWidget())->text();
        }
        EXPECT_EQ(reached, (QStringList { "Done", "Back", "Done", "Back" }));

        // The tab shows a control again under the layer: it is hidden at once.
        send->show();
        EXPECT_FALSE(send->isVisible());
        window.resize(500, 320);
        EXPECT_EQ(layer->geometry(), window.rect());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(layer->isHidden());
        EXPECT_TRUE(line->isVisible());
        EXPECT_TRUE(send->isVisible());
        EXPECT_FALSE(extra->isVisible()) << "hidden before the layer came, hidden after";
    }

    TEST_F(ModalLayerTest, GoingWithItsTabKeepsWhatItCovers)
    {
        layer->show();
        window.hide();
        window.show();
        EXPECT_TRUE(layer->isVisible());
        EXPECT_FALSE(line->isVisible());
    }

} // namespace
} // namespace corvane::platform::qt
