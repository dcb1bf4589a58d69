/*
 * Joins the tab bar, the three views and the two buttons to one model, which holds the chosen
 * segment and the working seek. A tab change goes to pickSegment(), and once the model accepts it
 * showSegment() switches what is visible. Cancel, Post and a pool row the model reports as chosen
 * all end in closeRequested. Geometry is set apart from visibility, in layOut(), at construction
 * and on each resize.
 */
#include "seeks/ui/find_game_panel.h"

#include "platform/qt/localized_text.h"
#include "platform/qt/qt_rect.h"
#include "platform/qt/reading_order.h"
#include "seeks/find_game_panel_layout.h"
#include "seeks/ui/pool_list_view.h"
#include "seeks/ui/seek_form_view.h"
#include "seeks/ui/seek_graph_view.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

namespace corvane::seeks::ui {

namespace {

    using platform::qt::localizedText;
    using platform::qt::toQRect;

} // namespace

// Members are initialised in the order of their declaration: model_ must stay ahead of the form
// and the pool list, which are built from its values, and strip_ ahead of segments_, its child.
FindGamePanel::FindGamePanel(session::SeekGraphData& store, settings::SeekFormValues& seekForm,
    const session::SessionState& session, protocol::CommandSender& sender, QWidget* parent)
    : QWidget(parent)
    , model_(seekForm, session.guest(), sender)
    , strip_(new QWidget(this))
    , segments_(new QTabBar(strip_))
    , seekView_(new SeekGraphView(store, sender, this))
    , form_(new SeekFormView(model_.workingSeek(), model_.guest(), this))
    , poolList_(new PoolListView(model_.poolRows(), this))
    , done_(new QPushButton(QStringLiteral("Post"), this))
    , cancel_(new QPushButton(localizedText("Cancel"), this))
{
    setAccessibleName(localizedText("Find A Game"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // A tab's index is cast straight to Segment and back, so the tabs must be added in the order
    // of that enum's values.
    segments_->addTab(localizedText("Graph"));
    segments_->addTab(localizedText("Seek"));
    segments_->addTab(localizedText("Pool"));
    segments_->setExpanding(true);
    segments_->setDrawBase(false);
    segments_->setAccessibleName(localizedText("Find a game by"));
    {
        const QSignalBlocker quiet(segments_);
        segments_->setCurrentIndex(static_cast<int>(model_.viewSelected()));
    }
    connect(segments_, &QTabBar::currentChanged, this,
        [this](int index) { pickSegment(static_cast<Segment>(index)); });

    // Buttons act when pressed, as the Board tab's panels always have, and Return presses them.
    cancel_->setAutoDefault(true);
    done_->setAutoDefault(true);
    connect(cancel_, &QPushButton::pressed, this, &FindGamePanel::clickedCancelButton);
    connect(done_, &QPushButton::pressed, this, &FindGamePanel::clickedDoneButton);
    poolList_->setOnRowChosen([this](int row) { poolRowChosen(row); });
    // Tab reads the top row, Post, the segments and Cancel, before what they show under them.
    platform::qt::chain(strip_, done_);
    setTabOrder(segments_, cancel_);

    // Focus given to the panel itself lands on the segments.
    setFocusProxy(segments_);
    showSegment();
    layOut();
}

void FindGamePanel::setConnected(bool connected)
{
    const QString reason = connected ? QString() : localizedText("Not connected to the server.");
    // Cancel is left enabled, so the panel can be closed without a connection. The reason is empty
    // when connected, which clears an earlier description and tooltip.
    done_->setEnabled(connected);
    done_->setAccessibleDescription(reason);
    done_->setToolTip(reason);
    poolList_->setSendingRowsEnabled(connected, reason);
}

void FindGamePanel::pickSegment(Segment segment)
{
    // When the model does not take the pick, the views stay as they are.
    if (!model_.pickSegment(segment))
        return;
    // After a click the tab bar already stands at this index, but after a call from code it has to
    // move, and its signal would enter pickSegment() again.
    const QSignalBlocker quiet(segments_);
    segments_->setCurrentIndex(static_cast<int>(segment));
    showSegment();
}

void FindGamePanel::clickedCancelButton()
{
    emit closeRequested();
}

void FindGamePanel::clickedDoneButton()
{
    model_.post();
    emit closeRequested();
}

void FindGamePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void FindGamePanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        clickedCancelButton();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The panel lies over the Board tab like a modal sheet, so the keyboard stays among its own
// controls; a row of the form scrolled out of view is scrolled back in as Tab reaches it.
bool FindGamePanel::focusNextPrevChild(bool next)
{
    // Gathered anew at each Tab press, so controls that were hidden or disabled since are left
    // out. The form's controls count even when scrolled out of view, as long as the form itself
    // shows.
    QList<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        const bool shown
            = w->isVisibleTo(this) || (form_->isVisibleTo(this) && form_->holdsControl(w));
        if (isAncestorOf(w) && shown && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            chain.push_back(w);
    }
    if (chain.isEmpty())
        return false;
    const qsizetype at = chain.indexOf(focusWidget());
    const qsizetype count = chain.size();
    // Wraps at both ends: with 4 controls, Tab from 3 gives 4 % 4 = 0, and Shift+Tab from 0 gives
    // (0 + 3) % 4 = 3. When the focus is on none of them, indexOf gives -1 and the move starts at
    // the first or the last.
    const qsizetype target
        = at < 0 ? (next ? 0 : count - 1) : (at + (next ? 1 : count - 1)) % count;
    if (form_->holdsControl(chain[target]))
        form_->reveal(chain[target]);
    chain[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Exactly one of the graph, the form and the pool list shows; Post only with the form.
void FindGamePanel::showSegment()
{
    const Segment shown = model_.viewSelected();
    seekView_->setVisible(shown == Segment::Graph);
    form_->setVisible(shown == Segment::Seek);
    poolList_->setVisible(shown == Segment::Pool);
    done_->setVisible(shown == Segment::Seek);
    if (shown == Segment::Graph)
        seekView_->update();
}

void FindGamePanel::poolRowChosen(int row)
{
    // Other rows return false and leave the panel open.
    if (model_.choosePoolRow(row))
        clickedCancelButton();
}

void FindGamePanel::layOut()
{
    const FindGamePanelFrames frames
        = findGamePanelFrames({ 0, 0, double(width()), double(height()) });
    const QRect content = toQRect(frames.content);
    // All three views get the same place, hidden ones too, so that switching segments needs no new
    // layout.
    seekView_->setGeometry(content);
    form_->setGeometry(content);
    poolList_->setGeometry(content);
    cancel_->setGeometry(toQRect(frames.cancel));
    done_->setGeometry(toQRect(frames.done));
    strip_->setGeometry(toQRect(frames.strip));
    // The tab bar is a child of the strip, so this rectangle counts from the strip's corner and
    // not from the panel's.
    segments_->setGeometry(toQRect(frames.segments));
}

} // namespace corvane::seeks::ui
