#include "platform/qt/dialog_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>

#include "platform/qt/image_canvas.h"
#include "platform/qt/latin1_text.h"

namespace quenda {

namespace {

// Static texts longer than this wrap inside their cell.
constexpr qsizetype WRAP_LABEL_AT = 60;
// Room that a desktop's title bar takes beside the title: the window buttons and their padding.
constexpr int WINDOW_BUTTONS_WIDTH = 120;
// The height a dialog may take on a screen of 1366 x 768 pixels, the smallest the program is made for,
// besides the dialog's title bar and a task bar or panel.
constexpr int SCREEN_ROOM_HEIGHT = 768 - 30 - 40;

// The dialog's grid, at least as wide as the title bar needs: a title bar is drawn by the desktop
// and elides a title that does not fit, so the dialog itself makes room for it.
class DialogGrid : public QGridLayout {
public:
    DialogGrid(QWidget* parent, int leastWidth) : QGridLayout(parent), leastWidth_(leastWidth) {}

    QSize sizeHint() const override { return QGridLayout::sizeHint().expandedTo(QSize(leastWidth_, 0)); }
    QSize minimumSize() const override { return QGridLayout::minimumSize().expandedTo(QSize(leastWidth_, 0)); }

private:
    int leastWidth_;
};

// The cells a group frame covers: `lines` rows from its own, `span` columns from its own.
struct GroupCells {
    int row, column, rows, columns;
    QGroupBox* box;
    QGridLayout* grid;

    bool holds(const ControlResource& place) const {
        return place.row >= row && place.row < row + rows && place.column >= column &&
               place.column < column + columns;
    }
};

QString controlName(int id) { return QStringLiteral("control%1").arg(id); }

QStringList itemTexts(const ControlState& state) {
    QStringList items;
    for (const std::string& item : state.items) items << fromLatin1(item);
    return items;
}

// The 1-based number of the item whose text equals the edit text, or 0 when none does. The text is
// looked up because typing in an editable combo can leave the current index on an earlier item.
// With items A and B, a typed B gives 2 and a typed C gives 0.
int comboSelection(const QComboBox& combo) {
    const int exact = combo.findText(combo.currentText(), Qt::MatchExactly);
    return exact >= 0 ? exact + 1 : 0;
}

}  // namespace

DialogWindow::DialogWindow(const Dialog& dialog, QWidget* parent) : QDialog(parent) {
    const QString title = fromLatin1(dialog.caption());
    setWindowTitle(title);
    setModal(true);
    QFont titleFont = font();
    titleFont.setBold(true);
    auto* grid = new DialogGrid(this, QFontMetrics(titleFont).horizontalAdvance(title) + WINDOW_BUTTONS_WIDTH);
    // The dialog takes the size its controls need, no less (a wrapped text would be cut) and no
    // more (the spare room would open strips between the rows).
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const DialogResource* resource = dialog.resource();
    std::map<int, QButtonGroup*> radioGroups;
    QPushButton* okButton = nullptr;
    QLineEdit* firstEdit = nullptr;   // takes the focus with its whole text selected
    const std::vector<ControlState>& controls = dialog.controls();
    auto placeOf = [resource](std::size_t i) {
        return resource && i < resource->controls.size() ? resource->controls[i] : ControlResource{};
    };

    // A group frame holds the controls of the cells it covers in a grid of its own, so that its
    // title and frame lie around them, not under them.
    std::vector<GroupCells> groups;
    std::map<std::size_t, QGroupBox*> groupBoxes;   // by the group's index in the record
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != ControlKind::Group) continue;
        const ControlResource place = placeOf(i);
        auto* box = new QGroupBox(fromLatin1(controls[i].text), this);
        groups.push_back({place.row, place.column, std::max(place.lines, 1), std::max(place.span, 1), box,
                          new QGridLayout(box)});
        groupBoxes[i] = box;
    }

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlState& state = controls[i];
        const ControlResource place = placeOf(i);
        const QString text = fromLatin1(state.text);
        const int rows = std::max(place.lines, 1);
        const int span = std::max(place.span, 1);
        QWidget* widget = nullptr;
        int rowSpan = 1;

        switch (state.kind) {
            case ControlKind::Picture:
                if (state.picture.draw && state.picture.width > 0 && state.picture.height > 0) {
                    ImageCanvas surface;
                    surface.resize(state.picture.width, state.picture.height);
                    state.picture.draw(surface);
                    auto* label = new QLabel(this);
                    label->setPixmap(QPixmap::fromImage(surface.image()));
                    label->setFixedSize(state.picture.width, state.picture.height);
                    widget = label;
                    break;
                }
                [[fallthrough]];
            case ControlKind::Text: {
                auto* label = new QLabel(text, this);
                label->setTextFormat(Qt::PlainText);
                if (text.size() > WRAP_LABEL_AT || text.contains(QLatin1Char('\n'))) {
                    label->setWordWrap(true);
                    label->setMinimumWidth(fontMetrics().averageCharWidth() * WRAP_LABEL_AT);
                }
                widget = label;
                break;
            }
            case ControlKind::Edit: {
                const int charWidth = fontMetrics().averageCharWidth();
                if (place.lines > 1) {
                    auto* edit = new QPlainTextEdit(text, this);
                    edit->setMinimumHeight(fontMetrics().lineSpacing() * rows + 2 * edit->frameWidth() + 8);
                    if (place.width > 0) edit->setMinimumWidth(charWidth * place.width + 16);
                    widget = edit;
                } else {
                    auto* edit = new QLineEdit(text, this);
                    if (place.width > 0) edit->setMinimumWidth(charWidth * (place.width + 2));
                    if (!firstEdit && state.enabled) firstEdit = edit;
                    widget = edit;
                }
                break;
            }
            case ControlKind::Check: {
                auto* box = new QCheckBox(text, this);
                box->setChecked(state.checked);
                widget = box;
                break;
            }
            case ControlKind::Radio: {
                auto* button = new QRadioButton(text, this);
                QButtonGroup*& group = radioGroups[state.radioGroup];
                if (!group) group = new QButtonGroup(this);
                group->addButton(button);
                button->setChecked(state.checked);
                widget = button;
                break;
            }
            case ControlKind::Push: {
                auto* button = new QPushButton(text, this);
                const int id = state.id;
                connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
                if (id == BUTTON_OK) okButton = button;
                button->setAutoDefault(false);
                widget = button;
                break;
            }
            case ControlKind::List: {
                auto* list = new QListWidget(this);
                list->addItems(itemTexts(state));
                if (state.selected >= 1 && state.selected <= list->count()) {
                    list->setCurrentRow(state.selected - 1);
                }
                if (place.lines > 1) list->setMinimumHeight(fontMetrics().lineSpacing() * rows + 8);
                widget = list;
                break;
            }
            case ControlKind::Combo: {
                auto* combo = new QComboBox(this);
                combo->setEditable(place.editable);
                combo->setInsertPolicy(QComboBox::NoInsert);
                combo->addItems(itemTexts(state));
                if (state.selected >= 1 && state.selected <= combo->count()) {
                    combo->setCurrentIndex(state.selected - 1);
                }
                if (place.editable && (!state.text.empty() || state.selected < 1)) combo->setEditText(text);
                if (place.width > 0) combo->setMinimumWidth(fontMetrics().averageCharWidth() * (place.width + 4));
                if (!firstEdit && state.enabled && place.editable) firstEdit = combo->lineEdit();
                widget = combo;
                break;
            }
            case ControlKind::Group:
                widget = groupBoxes.at(i);
                rowSpan = rows;
                break;
        }
        widget->setObjectName(controlName(state.id));
        widget->setEnabled(state.enabled);
        const auto frame = state.kind == ControlKind::Group
                               ? groups.end()
                               : std::find_if(groups.begin(), groups.end(),
                                              [&place](const GroupCells& g) { return g.holds(place); });
        if (frame != groups.end()) {
            frame->grid->addWidget(widget, place.row - frame->row, place.column - frame->column, rowSpan, span);
        } else {
            grid->addWidget(widget, place.row, place.column, rowSpan, span);
        }
        // A button of the other language only takes no place.
        if (state.kind == ControlKind::Push && state.text.empty()) widget->hide();
        widgets_.push_back(widget);
    }
    if (okButton) okButton->setDefault(true);
    // A dialog of many rows (the larger choosers) draws its rows closer together, as far as it must
    // to stand whole on the smallest screen the program is made for.
    grid->activate();
    for (int spacing = grid->verticalSpacing(); height() > SCREEN_ROOM_HEIGHT && spacing > 0;) {
        grid->setVerticalSpacing(--spacing);
        grid->activate();
    }
    // As in desktop dialogs, the first field opens with its whole text selected: what the user types
    // replaces the proposal instead of landing after it, beyond the columns the program reads. Tab
    // selects the whole text of the next field by itself.
    if (firstEdit) {
        firstEdit->setFocus(Qt::OtherFocusReason);
        firstEdit->selectAll();
    }
}

// QDialog sends Escape and the close box here; its own version would end with QDialog::Rejected
// instead of a control id.
void DialogWindow::reject() { done(BUTTON_CANCEL); }

// Needs the record this window was built from, or one with the same kinds in the same order: the
// static casts below trust the kind to tell the widget's class.
void DialogWindow::readBack(Dialog& dialog) const {
    std::vector<ControlState>& controls = dialog.controls();
    for (std::size_t i = 0; i < controls.size() && i < widgets_.size(); ++i) {
        ControlState& state = controls[i];
        QWidget* widget = widgets_[i];
        switch (state.kind) {
            case ControlKind::Edit:
                // An edit control is one of two classes, depending on its line count, so the class
                // is tested here.
                if (auto* line = qobject_cast<QLineEdit*>(widget)) {
                    state.text = toLatin1(line->text());
                } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
                    state.text = toLatin1(multi->toPlainText());
                }
                break;
            case ControlKind::Check:
            case ControlKind::Radio:
                state.checked = static_cast<QAbstractButton*>(widget)->isChecked();
                break;
            case ControlKind::List: {
                auto* list = static_cast<QListWidget*>(widget);
                const QListWidgetItem* current = list->currentItem();
                // Qt can make a row current without selecting it, for instance when the list gains
                // the focus, so only a row that is also selected counts.
                state.selected = current && current->isSelected() ? list->currentRow() + 1 : 0;
                break;
            }
            case ControlKind::Combo: {
                auto* combo = static_cast<QComboBox*>(widget);
                state.text = toLatin1(combo->currentText());
                state.selected = comboSelection(*combo);
                break;
            }
            case ControlKind::Text:
            case ControlKind::Push:
            case ControlKind::Group:
            case ControlKind::Picture:
                break;
        }
    }
}

}  // namespace quenda
