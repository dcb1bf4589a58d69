/*
 * Builds a scrolling table of setting rows from settingsSections() and joins each control to a
 * SettingsEditor, which does the reading and storing. An edit runs from the control's signal
 * through a handler here to the editor, and the handler then shows what the editor holds, which
 * may differ from what was entered. In the other direction refreshRows copies the editor's values
 * into the controls with their signals blocked, so that showing a value never counts as an edit.
 * rows_ maps each row id to its view and is filled while the table is built, so the table must
 * exist before the first refresh.
 */
#include "settings/ui/settings_tab.h"

#include "settings/ui/picker_list.h"

#include "platform/qt/alert.h"
#include "platform/qt/color_picker.h"
#include "platform/qt/localized_text.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/scrolled_out_parts.h"
#include "settings/settings_editor.h"
#include "settings/ui/font_size_slider.h"
#include "settings/ui/settings_row_view.h"
#include "settings/ui/square_color_button.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane::settings::ui {

using platform::qt::localizedText;
using platform::qt::toQColor;

namespace {

    QString shown(std::string_view text)
    {
        // A string_view need not end in a null character, so its length is passed along.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    QString sectionTitle(const SettingsSection& section)
    {
        return section.localizedTitle ? localizedText(section.title) : shown(section.title);
    }

    // A grouped table: white groups of rows on a grey ground, the section title above each.
    const char* const tableStyle = R"(
        #settingsTable, #settingsRows { background: #efeff4; }
        QGroupBox {
            background: white; border: 1px solid #d8d8dc; border-radius: 8px;
            margin-top: 40px; padding: 0px;
        }
        QGroupBox::title {
            subcontrol-origin: margin; subcontrol-position: top left;
            left: 16px; top: 16px; color: #6d6d72;
        }
        QFrame#rowSeparator { background: #d8d8dc; border: none; }
        QCheckBox::indicator { width: 22px; height: 22px; }
        QCheckBox:focus { background: #e4efff; border-radius: 4px; }
        QLabel#sectionFooter { color: #6d6d72; padding: 4px 16px 0px 16px; }
        QPushButton[rowAction="true"] {
            background: transparent; border: none; color: black;
        }
        QPushButton[rowAction="true"]:focus { background: #e4efff; }
        QPushButton[rowAction="true"][highlights="true"]:pressed { background: #d1d1d6; }
        QListWidget { border: 1px solid #c7c7cc; }
        QListWidget:focus { border: 2px solid #2a6fdb; }
        QListWidget::item:selected { background: #d6e6fb; color: black; }
    )";

    QPushButton* makeActionButton(SettingsRowId id)
    {
        auto* button = new QPushButton;
        button->setProperty("rowAction", true);
        // Only the privacy row shows that it was pressed; the colour row just opens its screen.
        const bool privacy = id == SettingsRowId::PrivacyPolicy;
        // The style sheet selects on this property when the button is first styled; a later change
        // would not show until the button is styled again.
        button->setProperty("highlights", privacy);
        // The padding of 130px matches the left margin of the separators, so the text starts where
        // the lines do.
        button->setStyleSheet(privacy ? QStringLiteral("text-align: left; padding-left: 130px;")
                                      : QStringLiteral("text-align: center;"));
        button->setFocusPolicy(Qt::StrongFocus);
        return button;
    }

    QListWidget* makePicker(SettingsRowId id)
    {
        auto* picker = new PickerList;
        const PickerChoices choices = pickerChoices(id);
        // Items are added in the order of the titles, so a list row is the index of its title;
        // that number goes to choosePickerRow and comes back from pickerRow.
        for (const auto title : choices.titles)
            picker->addItem(choices.localized ? localizedText(title) : shown(title));
        picker->setFocusPolicy(Qt::StrongFocus);
        return picker;
    }

    // A hairline between two rows of a group, starting where the labels start.
    QWidget* makeSeparator(QWidget* group)
    {
        auto* holder = new QWidget(group);
        holder->setFixedHeight(1);
        auto* line = new QFrame(holder);
        line->setObjectName(QStringLiteral("rowSeparator"));
        auto* layout = new QHBoxLayout(holder);
        // The holder spans the whole row and its left margin shortens the line inside it.
        layout->setContentsMargins(130, 0, 0, 0);
        layout->addWidget(line);
        return holder;
    }

} // namespace

SettingsTab::SettingsTab(SharedSettings& settings, SettingsStorage& storage,
    platform::UserDefaults& defaults, platform::ScreenSaverInhibitor& screenSaver,
    SettingsTabHooks hooks, QWidget* parent)
    : QWidget(parent)
    , editor_(std::make_unique<SettingsEditor>(
          settings, storage, defaults, screenSaver, std::move(hooks)))
    , table_(new QScrollArea(this))
    , linkOpener_([](const QUrl& url) { QDesktopServices::openUrl(url); })
{
    // Registered before the table is built, so the factory is in place when a screen reader first
    // asks for the slider.
    installFontSizeSliderAccessibility();
    setWindowTitle(localizedText("Settings"));
    setAutoFillBackground(true);
    QPalette ground = palette();
    // This white fills the strips above and below the table, which resizeEvent leaves uncovered.
    ground.setColor(QPalette::Window, Qt::white);
    setPalette(ground);

    table_->setObjectName(QStringLiteral("settingsTable"));
    table_->setFrameShape(QFrame::NoFrame);
    // Tab goes from row to row; the table scrolls to the row that takes the focus.
    table_->setFocusPolicy(Qt::NoFocus);
    // The content follows the width of the viewport, so rows are laid out anew when the tab is
    // resized and no sideways scrolling is needed.
    table_->setWidgetResizable(true);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setStyleSheet(QString::fromLatin1(tableStyle));
    table_->setWidget(buildTable());
    std::vector<QWidget*> parts;
    // The direct children are the groups and footers. The rows sit one level deeper, inside the
    // groups, and are added from rows_ below.
    for (QObject* child : table_->widget()->children()) {
        if (auto* part = qobject_cast<QWidget*>(child))
            parts.push_back(part);
    }
    for (const auto& [id, view] : rows_)
        parts.push_back(view);
    scrolledOut_ = new platform::qt::ScrolledOutParts(*table_, std::move(parts));
    editor_->setRowsChangedListener([this] { refreshRows(); });
    refreshRows();
}

SettingsTab::~SettingsTab()
{
    // The rows go while the editor is still there: a field that loses the focus as the window
    // closes still reports its edit. What hides the rows out of view goes first.
    delete scrolledOut_;
    // Left to QWidget's destructor, the table would be deleted after the members, and a late
    // editingFinished would reach addressEdited with editor_ already gone.
    delete table_;
}

QWidget* SettingsTab::buildTable()
{
    auto* content = new QWidget;
    // tableStyle finds its targets by these object names, so a name changed here must be changed
    // there too.
    content->setObjectName(QStringLiteral("settingsRows"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(12, 0, 12, 24);
    layout->setSpacing(0);
    for (const auto& section : settingsSections()) {
        auto* group = new QGroupBox(sectionTitle(section), content);
        auto* rows = new QVBoxLayout(group);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const auto& row : section.rows) {
            // Compares addresses, which works because row is a reference into the section; with a
            // copy, the first row would get a separator too. A group of three rows gets two lines.
            if (&row != &section.rows.front())
                rows->addWidget(makeSeparator(group));
            auto* view = new SettingsRowView(row, makeControl(row), group);
            rows->addWidget(view);
            rows_.emplace(row.id, view);
        }
        layout->addWidget(group);
        if (!section.footer.empty()) {
            auto* footer = new QLabel(localizedText(section.footer), content);
            footer->setObjectName(QStringLiteral("sectionFooter"));
            footer->setWordWrap(true);
            layout->addWidget(footer);
        }
    }
    // The stretch takes the spare height, so a short table stays at the top instead of spreading
    // its groups.
    layout->addStretch(1);
    return content;
}

// Makes the control without a parent; SettingsRowView adopts it. The class made for each kind must
// match the cast in refreshRow. The lambdas capture a copy of the id, since they outlive the row
// reference.
QWidget* SettingsTab::makeControl(const SettingsRow& row)
{
    const SettingsRowId id = row.id;
    switch (row.kind) {
    case SettingsRowKind::Switch: {
        auto* toggle = new QCheckBox;
        connect(toggle, &QCheckBox::toggled, this, [this, id](bool on) { switchChanged(id, on); });
        return toggle;
    }
    case SettingsRowKind::FontSlider: {
        auto* slider = new FontSizeSlider;
        connect(slider, &FontSizeSlider::sizeChanged, this, &SettingsTab::fontSizeChanged);
        return slider;
    }
    case SettingsRowKind::Action: {
        QPushButton* button = makeActionButton(id);
        connect(button, &QPushButton::clicked, this, [this, id] { rowChosen(id); });
        return button;
    }
    case SettingsRowKind::SquareColor: {
        auto* button = new SquareColorButton;
        connect(button, &QPushButton::clicked, this, [this, id] { chooseSquareColor(id); });
        return button;
    }
    case SettingsRowKind::Picker: {
        QListWidget* picker = makePicker(id);
        connect(picker, &QListWidget::itemSelectionChanged, this, [this, id, picker] {
            const auto selected = picker->selectedItems();
            // The signal also comes when the selection is cleared, and then there is no choice to
            // store.
            if (!selected.isEmpty())
                pickerChanged(id, picker->row(selected.front()));
        });
        return picker;
    }
    case SettingsRowKind::ServerAddress: {
        auto* field = new QLineEdit;
        field->setMaxLength(300);
        // Fires on Return and again when the field loses the focus; addressEdited ignores the
        // second report because the text then equals the address in use.
        connect(field, &QLineEdit::editingFinished, this,
            [this, id, field] { addressEdited(id, field); });
        return field;
    }
    }
    // An enum value without a case still gets a widget, as SettingsRowView uses its control
    // without a null check.
    return new QWidget;
}

SettingsRowView* SettingsTab::rowView(SettingsRowId id) const
{
    const auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : it->second;
}

QWidget* SettingsTab::control(SettingsRowId id) const
{
    SettingsRowView* view = rowView(id);
    return view ? view->control() : nullptr;
}

void SettingsTab::tabShown(bool)
{
    // Reload comes first, as refreshRows shows what the editor holds and does not read the store
    // itself.
    editor_->reload();
    refreshRows();
}

void SettingsTab::refreshRows()
{
    for (const auto& [id, view] : rows_)
        refreshRow(*view);
}

void SettingsTab::refreshRow(SettingsRowView& view)
{
    const SettingsRowId id = view.row().id;
    QWidget* control = view.control();
    // Unblocked, setChecked or a new selection would call the change handlers and send the shown
    // value back to the editor as an edit.
    const QSignalBlocker blocker(control);
    switch (view.row().kind) {
    case SettingsRowKind::Switch:
        static_cast<QCheckBox*>(control)->setChecked(editor_->switchIsOn(id));
        break;
    case SettingsRowKind::FontSlider:
        static_cast<FontSizeSlider*>(control)->showSize(editor_->fontSize());
        view.setLabelText(shown(fontSizeLabel(editor_->fontSize())));
        break;
    case SettingsRowKind::SquareColor:
        static_cast<SquareColorButton*>(control)->showColor(editor_->squareColor(id));
        break;
    case SettingsRowKind::Picker: {
        auto* picker = static_cast<QListWidget*>(control);
        const int row = editor_->pickerRow(id);
        // A negative row means no choice matches the setting, so the old selection is cleared and
        // none takes its place.
        picker->clearSelection();
        if (row >= 0) {
            picker->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
            picker->scrollToItem(picker->item(row), QAbstractItemView::PositionAtCenter);
        }
        break;
    }
    case SettingsRowKind::ServerAddress:
        static_cast<QLineEdit*>(control)->setText(shown(editor_->serverAddress(id)));
        break;
    case SettingsRowKind::Action:
        break;
    }
}

void SettingsTab::switchChanged(SettingsRowId id, bool on)
{
    // setSwitch returns the state to show, which can differ from the one asked for. The box is
    // then set to it with signals blocked, so that setting it back does not call this handler
    // again.
    const bool showing = editor_->setSwitch(id, on);
    if (SettingsRowView* view = rowView(id)) {
        const QSignalBlocker blocker(view->control());
        static_cast<QCheckBox*>(view->control())->setChecked(showing);
    }
}

void SettingsTab::fontSizeChanged(double size)
{
    editor_->setFontSize(size);
    // The label is made from the size the editor now holds, not from the argument, so it shows
    // what was kept.
    if (SettingsRowView* view = rowView(SettingsRowId::FontSize))
        view->setLabelText(shown(fontSizeLabel(editor_->fontSize())));
}

void SettingsTab::pickerChanged(SettingsRowId id, int row)
{
    editor_->choosePickerRow(id, row);
    // A screen reader selects without moving the current row; the keyboard goes on from there.
    if (auto* picker = static_cast<QListWidget*>(control(id)); picker->currentRow() != row) {
        const QSignalBlocker blocker(picker);
        picker->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

// Only the two ids below do anything. An empty linkOpener_ is skipped, since calling an empty
// std::function throws.
void SettingsTab::rowChosen(SettingsRowId id)
{
    if (id == SettingsRowId::ChatColors)
        editor_->openChatColors();
    else if (id == SettingsRowId::PrivacyPolicy && linkOpener_)
        linkOpener_(QUrl(shown(editor_->privacyPageAddress())));
}

void SettingsTab::chooseSquareColor(SettingsRowId id)
{
    // Both square colours share one dialog, and its signal carries just the colour, so the row
    // being edited is remembered here for squareColorChosen.
    colorType_ = id;
    // The QPointer turns null if the dialog is destroyed, and the next press makes a new one.
    // Connecting only on creation keeps one choice from being stored several times.
    if (!colorChooser_) {
        colorChooser_ = platform::qt::makeColorPicker(this);
        connect(colorChooser_, &QColorDialog::colorSelected, this, &SettingsTab::squareColorChosen);
    }
    colorChooser_->setWindowTitle(rowView(id)->label()->text());
    // Presetting the colour does not emit colorSelected, so nothing is stored until the user
    // accepts. open() returns at once, and the result arrives through the signal.
    colorChooser_->setCurrentColor(toQColor(editor_->squareColor(id)));
    colorChooser_->open();
}

void SettingsTab::squareColorChosen(const QColor& color)
{
    // The picker closes itself; a cancel never reaches here.
    if (!color.isValid())
        return;
    editor_->setSquareColor(colorType_, platform::qt::fromQColor(color));
    // Refreshing from the editor makes the button show the colour that was kept.
    if (SettingsRowView* view = rowView(colorType_))
        refreshRow(*view);
}

void SettingsTab::addressEdited(SettingsRowId id, QLineEdit* field)
{
    // Copied before the change, so that after a refusal the alert can still name the address that
    // stays.
    const QString inUse = shown(editor_->serverAddress(id));
    if (field->text() == inUse)
        return;
    // An empty result means the address was accepted. Either way the field is reloaded from the
    // editor, and a refusal then adds the alert.
    const auto refusal = editor_->setServerAddress(id, field->text().toStdString());
    // Shown before the alert takes the focus, so leaving the field finds nothing new to store.
    field->setText(shown(editor_->serverAddress(id)));
    if (!refusal)
        return;
    platform::qt::showAlert(this, rowView(id)->label()->text(),
        shown(refusalText(*refusal)) + QLatin1Char(' ')
            + localizedText("The setting stays %1.").arg(inUse));
}

int SettingsTab::tabBarHeight() const
{
    return 49;
}

void SettingsTab::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!table_)
        return;
    // The table leaves the height of a tab bar free above it and twice that below.
    const int h = tabBarHeight();
    // At a height of 700 the table starts at 49 and is 553 high, which leaves 98 below. Under 147
    // the difference is negative, and max makes it 0.
    table_->setGeometry(0, h, width(), std::max(0, height() - 3 * h));
}

} // namespace corvane::settings::ui
