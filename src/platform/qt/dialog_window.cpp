#include "platform/qt/dialog_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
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

QString controlName(int id) { return QStringLiteral("control%1").arg(id); }

QStringList itemTexts(const ControlState& state) {
    QStringList items;
    for (const std::string& item : state.items) items << fromLatin1(item);
    return items;
}

int comboSelection(const QComboBox& combo) {
    const int exact = combo.findText(combo.currentText(), Qt::MatchExactly);
    return exact >= 0 ? exact + 1 : 0;
}

}  // namespace

DialogWindow::DialogWindow(const Dialog& dialog, QWidget* parent) : QDialog(parent) {
    setWindowTitle(fromLatin1(dialog.caption()));
    setModal(true);
    auto* grid = new QGridLayout(this);
    const DialogResource* resource = dialog.resource();
    std::map<int, QButtonGroup*> radioGroups;
    QPushButton* okButton = nullptr;
    QLineEdit* firstEdit = nullptr;   // takes the focus with its whole text selected
    const std::vector<ControlState>& controls = dialog.controls();

    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlState& state = controls[i];
        ControlResource place;
        if (resource && i < resource->controls.size()) place = resource->controls[i];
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
            case ControlKind::Group: {
                auto* frame = new QGroupBox(text, this);
                widget = frame;
                rowSpan = rows;
                break;
            }
        }
        widget->setObjectName(controlName(state.id));
        widget->setEnabled(state.enabled);
        grid->addWidget(widget, place.row, place.column, rowSpan, span);
        // A button of the other language only takes no place.
        if (state.kind == ControlKind::Push && state.text.empty()) widget->hide();
        if (state.kind == ControlKind::Group) widget->lower();
        widgets_.push_back(widget);
    }
    if (okButton) okButton->setDefault(true);
    // As in desktop dialogs, the first field opens with its whole text selected: what the user types
    // replaces the proposal instead of landing after it, beyond the columns the program reads. Tab
    // selects the whole text of the next field by itself.
    if (firstEdit) {
        firstEdit->setFocus(Qt::OtherFocusReason);
        firstEdit->selectAll();
    }
}

void DialogWindow::reject() { done(BUTTON_CANCEL); }

void DialogWindow::readBack(Dialog& dialog) const {
    std::vector<ControlState>& controls = dialog.controls();
    for (std::size_t i = 0; i < controls.size() && i < widgets_.size(); ++i) {
        ControlState& state = controls[i];
        QWidget* widget = widgets_[i];
        switch (state.kind) {
            case ControlKind::Edit:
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
