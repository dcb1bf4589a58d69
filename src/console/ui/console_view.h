// The chat console widget: it draws the rows of a ConsoleRows model, one visual line per row,
// wrapped with QTextLayout in "Courier" (Liberation Mono where that is missing). Every rebuild
// reads the window again from the chat log, so the widget keeps no chat of its own (only the
// wrapped layouts of entries it draws again unchanged). New chat is drawn at most once per
// screen frame, however fast it arrives. Double
// click focuses one chat type; right click or press-and-hold opens the name, link or game-list
// menu; a pinch, Ctrl+wheel-in or the menu's "Remove this list" removes a finger or game-list
// block. Each drawn entry is one accessibility element, at its last row. From the keyboard the
// arrow keys pick an entry (the newest until one is picked), Return focuses on its chat type as a
// double click does, and Shift+F10 or the Menu key opens its menu.
#pragma once

#include "console/console_menu.h"
#include "console/console_rows.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QTextLayout>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class QTimer;

namespace corvane::console::ui {

class ConsoleView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // Which of the gestures the owner attaches; the Board tab's console has only the long press.
    enum Gesture { doubleTap = 1, longPress = 2, pinch = 4, allGestures = 7 };

    // The console's menus send through `sender`.
    explicit ConsoleView(protocol::CommandSender& sender, QWidget* parent = nullptr);
    ~ConsoleView() override;

    // The owner's configuration; every setter is a plain store, drawn at the next rebuild.
    void setChatLog(session::ChatLog* log);
    void setChatColors(console::ChatColors* manager);
    void setSharedSettings(
        const settings::SharedSettings* settings, const session::SessionState* session);
    void setChatSelector(std::string selector);
    const std::string& chatSelector() const { return rows_.chatSelector(); }
    void setSplitConsole(int kind);
    void setDisallowedChatType(std::string type);
    void setGame(bool game);
    void setFontSize(int points);
    void setFocusListener(ConsoleFocusListener* listener);
    void setBoardOpener(SmallBoardOpener* listener);
    void setChatPolicyLauncher(ChatPolicyLauncher* listener);
    void setInputBox(QWidget* inputBox) { inputBox_ = inputBox; }
    void setGestures(int gestures) { gestures_ = gestures; }
    // Where web links go; the default hands them to the desktop's browser.
    void setLinkOpener(std::function<void(const QUrl&)> opener) { linkOpener_ = std::move(opener); }

    // The log changed: rebuild the rows and repaint, at the next screen frame.
    void scheduleRebuild();
    // Rebuilds the rows now; true when it followed the newest line to the bottom.
    bool buildFrames();
    // How many times the rows were rebuilt so far.
    int rebuildCount() const { return rebuildCount_; }

    // The rows of the last rebuild, for hit tests, accessibility and tests.
    int rowCount() const { return static_cast<int>(lines_.size()); }
    QRectF rowRect(int row) const;
    const std::string& rowType(int row) const;
    const std::string& rowText(int row) const;
    // The accessibility elements: the row that stands for each drawn entry.
    const std::vector<int>& accessibleRows() const { return accessibleRows_; }
    // The serial of the first drawn entry; entry i has serial firstElementSerial() + i. An entry
    // keeps its serial while it stays drawn, and a serial is never given again, so a screen
    // reader knows each entry by it.
    std::uint64_t firstElementSerial() const { return firstElementSerial_; }
    // The element the keyboard acts on; -1 when nothing is drawn.
    int currentElement() const;
    void setCurrentElement(int element);
    // The menu of an element, opened at the start of its text, as Shift+F10 opens it.
    void showMenuForElement(int element);
    // Focuses on an element's chat type, or back on all chat, as a double click on it does.
    void focusOnElement(int element);
    bool detectIfScrolledup() const;
    QMenu* activeMenu() const { return activeMenu_; }

    // The gestures at a point in the content's coordinates.
    void handleTap(QPointF point);
    void doLongTouch(QPointF point);
    void handlePinch(QPointF point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    struct Row {
        int entry = 0;
        int line = 0;
        double measuredHeight = 0;
    };
    // An entry's text wrapped into lines. Kept from one rebuild to the next for entries that
    // are drawn again unchanged, so a new line in the log costs one layout, not four hundred.
    struct WrappedText {
        QTextLayout layout;
        std::vector<double> lineHeights;
    };
    using LayoutCache = std::unordered_map<std::string, std::shared_ptr<const WrappedText>>;

    void updateFonts();
    void layOutEntry(int entryIndex, double width, LayoutCache& next);
    std::shared_ptr<const WrappedText> wrap(const ConsoleEntry& entry, double width) const;
    void updateAccessibility(const std::vector<std::string_view>& before);
    void ensureBuilt();
    int untilNextFrame() const;
    QPointF contentPoint(QPointF viewportPoint) const;
    std::optional<int> rowForLongPress(QPointF point) const;
    std::size_t characterIndex(int row, QPointF point) const;
    void showMenu(const std::vector<MenuItem>& items, QPointF point, bool offerRemoval);
    void openLink(const std::string& link);
    int firstRowOf(int element) const;
    void moveCurrentElement(int element);

    ConsoleRows rows_;
    ConsoleMenu menu_;
    std::vector<ConsoleEntry> entries_;
    std::vector<std::shared_ptr<const WrappedText>> layouts_;
    LayoutCache layoutCache_;
    std::vector<Row> lines_;
    std::vector<int> accessibleRows_;
    std::uint64_t firstElementSerial_ = 0;
    // The keyboard's element; -1 follows the newest one.
    int currentElement_ = -1;
    QFont lastFont_;
    QFont lastHistoryFont_;
    // The fonts' ascents, each measured once when its font is made, for every paint to use.
    double lastAscent_ = 0;
    double lastHistoryAscent_ = 0;
    double rowHeight_ = 0;
    bool dirty_ = true;
    bool building_ = false;
    int rebuildCount_ = 0;
    // Holds the redraw of new chat back to the next screen frame.
    QTimer* frameTimer_ = nullptr;
    QElapsedTimer sinceBuild_;
    int gestures_ = allGestures;
    QPointer<QWidget> inputBox_;
    QPointer<QMenu> activeMenu_;
    bool menuShown_ = false;
    QTimer* holdTimer_ = nullptr;
    QPointF pressPoint_;
    std::function<void(const QUrl&)> linkOpener_;
};

// Only web pages are opened from chat: http or https with a host.
bool isOpenableLink(const QUrl& url);

} // namespace corvane::console::ui
