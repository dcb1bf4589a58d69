/*
 * Draws chat entries as rows of equal height and turns mouse, keyboard, wheel and pinch input into
 * taps, long presses and block removals. A change marks the view dirty, a timer gathers such marks
 * until the next screen frame, and the paint that follows runs buildFrames, which fetches the
 * entries and wraps them. entries_, layouts_, lines_ and accessibleRows_ index into one another
 * and are replaced together, so handlers that look up a row call ensureBuilt first. Rows and hit
 * points are in content coordinates; the scroll bar's value is taken off when painting or placing
 * a menu.
 */
#include "console/ui/console_view.h"

#include "console/console_geometry.h"
#include "console/ui/console_accessible.h"
#include "platform/qt/menu_popup.h"
#include "platform/qt/menu_text.h"
#include "platform/qt/qt_color.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScreen>
#include <QScrollBar>
#include <QTextLayout>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace corvane::console::ui {

using platform::qt::toQColor;

namespace {

    // Holding the button this long without moving counts as a long press.
    constexpr int holdMilliseconds = 500;
    // A pinch that ends below this scale removes the block under it.
    constexpr double pinchRemoveScale = 0.75;

    // The style hint and fixed pitch steer Qt to another monospaced face when neither family is
    // installed.
    QFont consoleFont(int pixelSize)
    {
        QFont font;
        font.setFamilies({ QStringLiteral("Courier"), QStringLiteral("Liberation Mono") });
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        font.setPixelSize(pixelSize);
        return font;
    }

    // Nothing is returned for a clear row, so paintEvent leaves the viewport's black showing.
    std::optional<QColor> backgroundColor(RowBackground background)
    {
        switch (background) {
        case RowBackground::selected:
            return QColor(170, 170, 170);
        case RowBackground::gameListLight:
            return QColor(248, 248, 248);
        case RowBackground::gameListDark:
            return QColor(237, 237, 237);
        case RowBackground::finger:
            return QColor(0, 0, 50);
        case RowBackground::clear:
            break;
        }
        return std::nullopt;
    }

    // The model counts bytes of UTF-8; QTextLayout counts UTF-16 units.
    int utf16Index(const std::string& text, std::size_t byteIndex)
    {
        // byteIndex must not pass the end of `text`, as that many bytes are read. In "é:" byte 2
        // becomes index 1, because é takes two bytes but one UTF-16 unit.
        return static_cast<int>(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(byteIndex)).size());
    }

} // namespace

bool isOpenableLink(const QUrl& url)
{
    const auto scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}

ConsoleView::ConsoleView(protocol::CommandSender& sender, QWidget* parent)
    : QAbstractScrollArea(parent)
    , menu_(sender)
    , frameTimer_(new QTimer(this))
    , holdTimer_(new QTimer(this))
    , linkOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    installConsoleAccessibility();
    // Owners name their consoles after what they show; this is for a console they leave unnamed.
    setAccessibleName(QStringLiteral("Console"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette black = viewport()->palette();
    black.setColor(QPalette::Base, Qt::black);
    black.setColor(QPalette::Window, Qt::black);
    viewport()->setPalette(black);
    viewport()->setAutoFillBackground(true);
    // Grabbed by the viewport, so the gesture arrives in viewportEvent.
    viewport()->grabGesture(Qt::PinchGesture);
    setFocusPolicy(Qt::StrongFocus);
    holdTimer_->setSingleShot(true);
    holdTimer_->setInterval(holdMilliseconds);
    // The press point is kept in viewport coordinates and converted when the timer fires, so it
    // meets the row that is under it by then.
    connect(holdTimer_, &QTimer::timeout, this, [this] { doLongTouch(contentPoint(pressPoint_)); });
    frameTimer_->setSingleShot(true);
    frameTimer_->setTimerType(Qt::PreciseTimer);
    // The timeout asks for a repaint and builds nothing itself. The timer is no longer active by
    // then, which is what lets paintEvent rebuild.
    connect(frameTimer_, &QTimer::timeout, viewport(), [this] { viewport()->update(); });
    menu_.setClipboard([](const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
    });
}

ConsoleView::~ConsoleView() = default;

void ConsoleView::setChatLog(session::ChatLog* log)
{
    // Both get the same log, so the menu acts on the chat that the rows are built from.
    rows_.setChatLog(log);
    menu_.setChatLog(log);
}

void ConsoleView::setChatColors(console::ChatColors* manager)
{
    rows_.setChatColors(manager);
}

void ConsoleView::setSharedSettings(
    const settings::SharedSettings* settings, const session::SessionState* session)
{
    rows_.setSharedSettings(settings, session);
}

void ConsoleView::setChatSelector(std::string selector)
{
    rows_.setChatSelector(std::move(selector));
}
void ConsoleView::setSplitConsole(int kind)
{
    rows_.setSplitConsole(kind);
}
void ConsoleView::setDisallowedChatType(std::string type)
{
    rows_.setDisallowedChatType(std::move(type));
}
void ConsoleView::setGame(bool game)
{
    rows_.setGame(game);
}
void ConsoleView::setFontSize(int points)
{
    rows_.setFontSize(points);
}
void ConsoleView::setFocusListener(ConsoleFocusListener* listener)
{
    rows_.setFocusListener(listener);
}
void ConsoleView::setBoardOpener(SmallBoardOpener* listener)
{
    menu_.setBoardOpener(listener);
}
void ConsoleView::setChatPolicyLauncher(ChatPolicyLauncher* listener)
{
    menu_.setChatPolicyLauncher(listener);
}
void ConsoleView::scheduleRebuild()
{
    dirty_ = true;
    // Changes that arrive while the timer runs join the rebuild already waiting, so a burst of
    // chat lines costs one.
    if (!frameTimer_->isActive())
        frameTimer_->start(untilNextFrame());
}

int ConsoleView::untilNextFrame() const
{
    const QScreen* shown = screen();
    const double hertz = shown != nullptr && shown->refreshRate() > 0 ? shown->refreshRate() : 60;
    // At 60 Hz a frame is rounded up to 17 ms: 5 ms after the last build the wait is 12, and from
    // 17 ms on it is 0. Before the first build a whole frame counts as passed, so there is no
    // wait.
    const int frame = static_cast<int>(std::ceil(1000 / hertz));
    const qint64 since = sinceBuild_.isValid() ? sinceBuild_.elapsed() : frame;
    return since >= frame ? 0 : static_cast<int>(frame - since);
}

void ConsoleView::ensureBuilt()
{
    // building_ keeps a call made from within buildFrames, for instance by a screen reader asking
    // for rows, from starting a second build over half-filled vectors.
    if (dirty_ && !building_)
        buildFrames();
}

void ConsoleView::updateFonts()
{
    // Fonts are made again only when the wanted whole size changes.
    const int mainSize = static_cast<int>(rows_.mainFontSize());
    if (lastFont_.pixelSize() != mainSize) {
        lastFont_ = consoleFont(mainSize);
        lastAscent_ = QFontMetricsF(lastFont_).ascent();
    }
    const int historySize = static_cast<int>(rows_.historyFontSize());
    if (lastHistoryFont_.pixelSize() != historySize) {
        lastHistoryFont_ = consoleFont(historySize);
        lastHistoryAscent_ = QFontMetricsF(lastHistoryFont_).ascent();
    }
}

// Replaces all rows and returns whether the view was moved to the end. The steps depend on their
// order: the old scroll state and texts are read first, fonts come before wrapping, and readers
// are told once the new rows are complete.
bool ConsoleView::buildFrames()
{
    building_ = true;
    // Cleared before the work, so a change arriving during the build marks the view dirty again.
    dirty_ = false;
    ++rebuildCount_;
    sinceBuild_.restart();
    const double margin = rows_.game() ? 10 : 0;
    // Asked while lines_ and rowHeight_ still describe the old content. The answer decides whether
    // the bar goes to the new end, and setRange below may already move its value.
    bool follow = detectIfScrolledup();
    if (rows_.takeDoubleTapScroll())
        follow = true;

    // The entries drawn so far, kept until the new ones can be compared with them.
    const std::vector<ConsoleEntry> before = std::move(entries_);
    // These are views into the strings of `before`, which therefore has to live until
    // updateAccessibility has run. They are collected before lines_ is cleared, since it leads
    // from a row to its entry.
    std::vector<std::string_view> beforeTexts;
    beforeTexts.reserve(accessibleRows_.size());
    for (const int row : accessibleRows_)
        beforeTexts.push_back(
            before[static_cast<std::size_t>(lines_[static_cast<std::size_t>(row)].entry)].text);
    accessibleRows_.clear();
    lines_.clear();
    layouts_.clear();
    updateFonts();
    rowHeight_ = rowGeometry(rows_.fontSize()).rowHeight;
    rows_.setMenuHighlight(menu_.selectedWord(), menuShown_);
    entries_ = rows_.buildEntries();
    const double width = textWidth(viewport()->width());
    LayoutCache next;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        layOutEntry(i, width, next);
    // Only this rebuild's layouts are kept, so the cache never outgrows the window.
    layoutCache_ = std::move(next);

    const double lastHeight = lines_.empty() ? 0 : lines_.back().measuredHeight;
    const double height = contentHeight(rowCount(), rowHeight_, lastHeight, margin);
    auto* bar = verticalScrollBar();
    // Content 1000.4 high in a viewport of 300 gives a range up to 701; content that fits gives 0,
    // so there is nothing to scroll.
    bar->setRange(0, std::max(0, static_cast<int>(std::ceil(height)) - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(std::max(1, static_cast<int>(rowHeight_)));
    if (follow)
        bar->setValue(bar->maximum());
    // Reads the new texts through accessibleRows_ and lines_, so it has to follow the layout loop.
    updateAccessibility(beforeTexts);
    viewport()->update();
    building_ = false;
    return follow;
}

// Splits one entry into lines no wider than `width` and records a height for each. The size of
// lineHeights is the number of rows the entry takes, which can be less than the layout's own line
// count.
std::shared_ptr<const ConsoleView::WrappedText> ConsoleView::wrap(
    const ConsoleEntry& entry, double width) const
{
    QString text = QString::fromStdString(entry.text);
    // A line break inside an entry starts a new row, as it does in the server's text.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // Both replacements swap one UTF-16 unit for one, so positions worked out from entry.text, for
    // the underline here and the pressed character in characterIndex, still fit the layout.
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));

    auto wrapped = std::make_shared<WrappedText>();
    QTextLayout& layout = wrapped->layout;
    layout.setText(text);
    layout.setFont(entry.historyFont ? lastHistoryFont_ : lastFont_);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QTextCharFormat colour;
    colour.setForeground(toQColor(entry.color));
    QList<QTextLayout::FormatRange> formats { { 0, static_cast<int>(text.size()), colour } };
    if (entry.underline) {
        QTextCharFormat underline = colour;
        underline.setFontUnderline(true);
        // Start and end are converted separately, as a byte length is no UTF-16 length: after "é "
        // an underline starting at byte 3 starts at index 2.
        const int start = utf16Index(entry.text, entry.underline->start);
        const int end = utf16Index(entry.text, entry.underline->start + entry.underline->length);
        formats.append({ start, end - start, underline });
    }
    layout.setFormats(formats);

    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(0.0, width));
        // A row that takes no character ends the entry, so a view narrower than one character
        // cannot make the layout go on for ever.
        if (line.textLength() == 0)
            break;
        // Every line sits at the layout's origin; paintEvent supplies the place of its row when it
        // draws the line.
        line.setPosition(QPointF(0, 0));
        wrapped->lineHeights.push_back(std::ceil(line.ascent() + line.descent() + line.leading()));
    }
    layout.endLayout();
    return wrapped;
}

void ConsoleView::layOutEntry(int entryIndex, double width, LayoutCache& next)
{
    const auto& entry = entries_[static_cast<std::size_t>(entryIndex)];
    // Everything the wrapped text depends on; the background is painted separately.
    std::string key = entry.text;
    key += '\0';
    key += entry.color.toText();
    // The pixel size is enough to identify the font, as both fonts come from consoleFont and
    // differ in nothing else.
    key += std::to_string((entry.historyFont ? lastHistoryFont_ : lastFont_).pixelSize());
    if (entry.underline)
        key += std::to_string(entry.underline->start) + ':'
            + std::to_string(entry.underline->length);
    key += '@' + std::to_string(width);

    auto found = next.find(key);
    // Looks first among this rebuild's layouts, so repeated lines share one, then among the last
    // rebuild's, and wraps the text when neither has it.
    if (found == next.end()) {
        const auto previous = layoutCache_.find(key);
        auto wrapped = previous != layoutCache_.end() ? previous->second : wrap(entry, width);
        found = next.emplace(std::move(key), std::move(wrapped)).first;
    }
    const auto& wrapped = found->second;
    // Added even for an entry that takes no rows, because layouts_ is indexed by entry number.
    layouts_.push_back(wrapped);
    const int lineCount = static_cast<int>(wrapped->lineHeights.size());
    for (int line = 0; line < lineCount; ++line)
        lines_.push_back(
            { entryIndex, line, wrapped->lineHeights[static_cast<std::size_t>(line)] });
    // An entry without rows has no last row to stand for it, so it gets no accessible element.
    if (lineCount == 0)
        return;

    // Each entry is one accessibility element at its last row; a line the server repeats is
    // drawn again and read again.
    accessibleRows_.push_back(rowCount() - 1);
}

// Works out which entries left at the front and came at the end, and shifts the serials and the
// keyboard's entry to match. If 3 of 10 entries leave, first serial 20 becomes 23 and current
// element 5 becomes 2; element 1 would stop at 0. A negative current element stays as it is, since
// it means the newest.
void ConsoleView::updateAccessibility(const std::vector<std::string_view>& before)
{
    std::vector<std::string_view> after;
    after.reserve(accessibleRows_.size());
    for (const int row : accessibleRows_)
        after.push_back(rowText(row));
    const ElementChange change = elementChange(before, after);
    // Advanced before the notification, which counts the removed serials back from the new first
    // one.
    firstElementSerial_ += change.removedFront;
    // The keyboard's entry stays on its line while new chat slides the window.
    if (currentElement_ >= 0 && change.removedFront < before.size())
        currentElement_ = std::max(0, currentElement_ - static_cast<int>(change.removedFront));
    // Readers hear which lines went and came; the focus stays where the reader put it, as
    // moving it with every new line would have the reader re-read the console all the time.
    notifyConsoleElementsChanged(this, change);
}

// In content coordinates: with rows 20 high, row 3 starts at 60 however far the view is scrolled.
QRectF ConsoleView::rowRect(int row) const
{
    return QRectF(rowLeft, row * rowHeight_, textWidth(viewport()->width()), rowHeight_);
}

// The reference points into entries_, so it must not be kept across a rebuild, and `row` must be
// below rowCount().
const std::string& ConsoleView::rowType(int row) const
{
    return entries_[static_cast<std::size_t>(lines_[static_cast<std::size_t>(row)].entry)].type;
}

const std::string& ConsoleView::rowText(int row) const
{
    return entries_[static_cast<std::size_t>(lines_[static_cast<std::size_t>(row)].entry)].text;
}

bool ConsoleView::detectIfScrolledup() const
{
    return console::detectIfScrolledup(
        rowCount(), rowHeight_, verticalScrollBar()->value(), viewport()->height());
}

void ConsoleView::paintEvent(QPaintEvent*)
{
    // New chat waits for its frame; anything else that repaints draws the rows it has.
    if (!frameTimer_->isActive() || rowHeight_ <= 0)
        ensureBuilt();
    QPainter painter(viewport());
    const double offset = verticalScrollBar()->value();
    const double height = viewport()->height();
    // The row range below is found by dividing by this height.
    if (rowHeight_ <= 0)
        return;
    // With rows 20 high, an offset of 50 and a viewport of 100, rows 2 to 7 are drawn, including
    // those cut off at the edges. Without rows `last` is -1 and the loop does not run.
    const int first = std::max(0, static_cast<int>(offset / rowHeight_));
    const int last = std::min(rowCount() - 1, static_cast<int>((offset + height) / rowHeight_));
    for (int row = first; row <= last; ++row) {
        const auto& line = lines_[static_cast<std::size_t>(row)];
        const auto& entry = entries_[static_cast<std::size_t>(line.entry)];
        const QRectF rect = rowRect(row).translated(0, -offset);
        if (const auto background = backgroundColor(entry.background))
            painter.fillRect(rect, *background);
        painter.setPen(toQColor(entry.color));
        const QTextLine drawn
            = layouts_[static_cast<std::size_t>(line.entry)]->layout.lineAt(line.line);
        // A character taken from a taller fallback font (a stand-in, an emoji) must not push the
        // row's text down into the next row: every row keeps the console font's baseline.
        const double ascent = entry.historyFont ? lastHistoryAscent_ : lastAscent_;
        // With a console ascent of 12 and a line ascent of 15 the text starts 3 higher, which
        // leaves its baseline 12 below the row's top. A smaller line ascent shifts nothing.
        drawn.draw(&painter, rect.topLeft() + QPointF(0, std::min(0.0, ascent - drawn.ascent())));
    }
    // The keyboard's entry is framed while the console has the focus.
    const int element = currentElement();
    if (hasFocus() && element >= 0) {
        const int firstRow = firstRowOf(element);
        const int lastRow = accessibleRows_[static_cast<std::size_t>(element)];
        const QRectF frame = rowRect(firstRow).united(rowRect(lastRow)).translated(0, -offset);
        painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
        painter.drawRect(frame.adjusted(-2, 0, 1, -1));
    }
}

void ConsoleView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The wrapping depends on the width. Setting the flag directly, without the frame timer, lets
    // the coming paint rewrap at once unless a frame is already being waited for.
    dirty_ = true;
    viewport()->update();
}

void ConsoleView::scrollContentsBy(int, int)
{
    viewport()->update();
}

QPointF ConsoleView::contentPoint(QPointF viewportPoint) const
{
    // A press at y 30 in a view scrolled by 200 is at 230 in the content.
    return viewportPoint + QPointF(0, verticalScrollBar()->value());
}

void ConsoleView::mousePressEvent(QMouseEvent* event)
{
    // A touch on the console puts the keyboard away from the owner's command line.
    if (inputBox_ && inputBox_->hasFocus())
        inputBox_->clearFocus();
    if (event->button() == Qt::LeftButton && (gestures_ & longPress)) {
        pressPoint_ = event->position();
        holdTimer_->start();
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void ConsoleView::mouseMoveEvent(QMouseEvent* event)
{
    // A hand's small tremble, up to Qt's drag distance, does not cancel the long press.
    if ((event->position() - pressPoint_).manhattanLength() > QApplication::startDragDistance())
        holdTimer_->stop();
    QAbstractScrollArea::mouseMoveEvent(event);
}

void ConsoleView::mouseReleaseEvent(QMouseEvent* event)
{
    holdTimer_->stop();
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void ConsoleView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click arrives here and is not handed to the base class, so it
    // does not start the hold timer again.
    holdTimer_->stop();
    if (gestures_ & doubleTap)
        handleTap(contentPoint(event->position()));
}

void ConsoleView::contextMenuEvent(QContextMenuEvent* event)
{
    // A menu asked for by key belongs to the current entry, wherever the pointer is;
    // showMenuForElement checks the longPress gesture itself.
    if (event->reason() == QContextMenuEvent::Keyboard)
        showMenuForElement(currentElement());
    else if (gestures_ & longPress)
        doLongTouch(contentPoint(event->pos()));
}

void ConsoleView::keyPressEvent(QKeyEvent* event)
{
    ensureBuilt();
    const int element = currentElement();
    const int last = static_cast<int>(accessibleRows_.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Up:
        moveCurrentElement(std::max(0, element - 1));
        return;
    case Qt::Key_Down:
        moveCurrentElement(std::min(last, element + 1));
        return;
    case Qt::Key_Home:
        moveCurrentElement(0);
        return;
    case Qt::Key_End:
        moveCurrentElement(last);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (gestures_ & doubleTap)
            focusOnElement(element);
        return;
    case Qt::Key_Menu:
        showMenuForElement(element);
        return;
    case Qt::Key_F10:
        if (event->modifiers() & Qt::ShiftModifier) {
            showMenuForElement(element);
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ConsoleView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ConsoleView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

int ConsoleView::currentElement() const
{
    const int count = static_cast<int>(accessibleRows_.size());
    if (count == 0)
        return -1;
    // A negative stored value follows the newest entry: with 5 entries it gives 4. A stored 9 is
    // also held to 4, so an index left over from a longer list stays in range.
    return currentElement_ < 0 ? count - 1 : std::min(currentElement_, count - 1);
}

// Unlike moveCurrentElement, this neither scrolls nor moves a screen reader, and choosing the last
// entry this way does not go back to following the newest.
void ConsoleView::setCurrentElement(int element)
{
    currentElement_ = element;
    viewport()->update();
}

int ConsoleView::firstRowOf(int element) const
{
    // An entry begins right after the last row of the one before: with last rows 1, 2 and 5,
    // element 2 covers rows 3 to 5.
    return element == 0 ? 0 : accessibleRows_[static_cast<std::size_t>(element - 1)] + 1;
}

void ConsoleView::moveCurrentElement(int element)
{
    if (element < 0)
        return;
    // The newest entry is followed again once the keyboard comes back to it.
    const int last = static_cast<int>(accessibleRows_.size()) - 1;
    currentElement_ = element == last ? -1 : element;
    const QRectF rows = rowRect(firstRowOf(element))
                            .united(rowRect(accessibleRows_[static_cast<std::size_t>(element)]));
    auto* bar = verticalScrollBar();
    // Scrolls just as far as needed. With the bar at 100 and a viewport of 200, an entry from 280
    // to 320 moves the bar to 120, and one already in sight leaves it alone.
    if (rows.top() < bar->value())
        bar->setValue(static_cast<int>(rows.top()));
    else if (rows.bottom() > bar->value() + viewport()->height())
        bar->setValue(static_cast<int>(std::ceil(rows.bottom())) - viewport()->height());
    focusConsoleElement(this, element);
    viewport()->update();
}

void ConsoleView::showMenuForElement(int element)
{
    // Built before the index is checked, as a rebuild can change the number of entries.
    ensureBuilt();
    if (!(gestures_ & longPress) || element < 0
        || element >= static_cast<int>(accessibleRows_.size()))
        return;
    // At the first character of the entry, where a chat line names who wrote it.
    doLongTouch(QPointF(rowLeft, rowRect(firstRowOf(element)).center().y()));
}

void ConsoleView::focusOnElement(int element)
{
    ensureBuilt();
    if (element < 0 || element >= static_cast<int>(accessibleRows_.size()))
        return;
    // Goes through handleTap with a point inside the entry's last row, so keyboard and screen
    // reader get the same result as a double click there. gestures_ is left to the caller.
    handleTap(rowRect(accessibleRows_[static_cast<std::size_t>(element)]).center());
}

void ConsoleView::wheelEvent(QWheelEvent* event)
{
    // Ctrl with the wheel turned towards the user stands in for the pinch.
    if (event->modifiers() & Qt::ControlModifier) {
        if ((gestures_ & pinch) && event->angleDelta().y() < 0)
            handlePinch(contentPoint(event->position()));
        // Accepted even when nothing is removed, so the wheel does not scroll the console while
        // Ctrl is held.
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

bool ConsoleView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Gesture) {
        auto* gesture = static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture);
        auto* pinchGesture = static_cast<QPinchGesture*>(gesture);
        // Acting on the finished gesture alone removes at most one block per pinch, judged by its
        // total scale: 0.6 removes, 0.8 does not.
        if (pinchGesture && pinchGesture->state() == Qt::GestureFinished && (gestures_ & pinch)
            && pinchGesture->totalScaleFactor() < pinchRemoveScale) {
            handlePinch(contentPoint(viewport()->mapFromGlobal(pinchGesture->centerPoint())));
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ConsoleView::handleTap(QPointF point)
{
    ensureBuilt();
    const auto hit = rowsAt(point.y(), rowCount(), rowHeight_);
    // The type is copied, not referenced, and a tap that hits no row is still passed on, without a
    // type. Where rowsAt reports two rows, a tap takes the last and a long press the first.
    const auto type = hit ? std::optional<std::string>(rowType(hit->last)) : std::nullopt;
    const auto announcement = rows_.handleDoubleTap(type);
    if (!announcement.empty())
        announceConsoleFocus(this, QString::fromStdString(announcement));
    scheduleRebuild();
}

std::optional<int> ConsoleView::rowForLongPress(QPointF point) const
{
    const auto hit = rowsAt(point.y(), rowCount(), rowHeight_);
    if (!hit)
        return std::nullopt;
    return hit->first;
}

std::size_t ConsoleView::characterIndex(int row, QPointF point) const
{
    const auto& line = lines_[static_cast<std::size_t>(row)];
    const auto& entry = entries_[static_cast<std::size_t>(line.entry)];
    const QTextLine textLine
        = layouts_[static_cast<std::size_t>(line.entry)]->layout.lineAt(line.line);
    // The cursor counts from the start of the entry, not of the row, so the text before it can be
    // measured in UTF-8 to get the byte index the menu model expects. In "é: hi" cursor 1 gives
    // byte 2.
    const int cursor = textLine.xToCursor(point.x() - rowLeft, QTextLine::CursorOnCharacter);
    return static_cast<std::size_t>(
        QString::fromStdString(entry.text).left(cursor).toUtf8().size());
}

void ConsoleView::doLongTouch(QPointF point)
{
    ensureBuilt();
    const auto row = rowForLongPress(point);
    if (!row)
        return;
    const auto& type = rowType(*row);
    const auto press = menu_.longPress(type, rowText(*row), characterIndex(*row, point));
    // The removal item is the menu's counterpart to a pinch, so it is offered just where pinching
    // is enabled and the block's type allows it.
    const bool removable = (gestures_ & pinch) && isRemovableBlock(type);
    switch (press.kind) {
    case LongPress::Kind::openLink:
        openLink(press.target);
        break;
    case LongPress::Kind::nameMenu:
        showMenu(nameMenuItems(press.target, rows_.game()), point, removable);
        break;
    case LongPress::Kind::gameListMenu:
        showMenu(gameListMenuItems(), point, removable);
        break;
    // No menu opens here, even over a block that could be removed.
    case LongPress::Kind::none:
        break;
    }
}

void ConsoleView::handlePinch(QPointF point)
{
    ensureBuilt();
    const auto row = rowForLongPress(point);
    // A rebuild is needed only if the pinch took something away.
    if (row && menu_.pinch(rowType(*row), rowText(*row)))
        scheduleRebuild();
}

void ConsoleView::showMenu(const std::vector<MenuItem>& items, QPointF point, bool offerRemoval)
{
    // Closed before the new menu is marked as shown: hiding it runs the aboutToHide handler, which
    // clears menuShown_ and would undo the value set below.
    if (activeMenu_)
        activeMenu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto addItem = [this, menu](const QString& title, ConsoleAction action) {
        QAction* item = menu->addAction(platform::qt::menuText(title));
        item->setEnabled(menu_.canPerformAction(action));
        connect(item, &QAction::triggered, this, [this, action] {
            menu_.perform(action);
            scheduleRebuild();
        });
    };
    for (const auto& item : items)
        addItem(QString::fromStdString(item.title), item.action);
    if (offerRemoval) {
        menu->addSeparator();
        addItem(QString::fromUtf8(removeThisListTitle.data(), removeThisListTitle.size()),
            ConsoleAction::removeThisList);
    }
    // Rows about what the menu acts on turn light grey while it is open.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        menuShown_ = false;
        scheduleRebuild();
    });
    menuShown_ = true;
    activeMenu_ = menu;
    scheduleRebuild();
    // `point` is in content coordinates, so the scroll offset comes off before it is mapped to the
    // screen.
    const QPointF viewportPoint = point - QPointF(0, verticalScrollBar()->value());
    platform::qt::popUpMenu(*menu, viewport()->mapToGlobal(viewportPoint.toPoint()));
}

void ConsoleView::openLink(const std::string& link)
{
    // Tolerant parsing mends small slips in the typed address; isOpenableLink then judges the
    // result.
    const QUrl url(QString::fromStdString(link), QUrl::TolerantMode);
    if (!isOpenableLink(url))
        return;
    // Opened after the gesture's handling has returned.
    QTimer::singleShot(0, this, [this, url] { linkOpener_(url); });
}

} // namespace corvane::console::ui
