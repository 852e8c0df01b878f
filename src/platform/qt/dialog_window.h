#pragma once
// A modal dialog built from a dialog record: its resource gives the controls and their places on a
// grid (row, column, span; a group frame covers `lines` rows and holds the controls of its cells),
// the record gives their values. The dialog takes the size its controls need and is at least as wide
// as its title bar needs. Each push button closes the dialog with its own id; the close box and
// Escape give BUTTON_CANCEL. Every control widget is named "control<ID>", so tests can find it.

#include <QDialog>

#include <vector>

#include "platform/dialog.h"

namespace quenda {

class DialogWindow : public QDialog {
public:
    DialogWindow(const Dialog& dialog, QWidget* parent);

    // Copies the value of every control back into the record (texts, checks, selections).
    void readBack(Dialog& dialog) const;

    void reject() override;

private:
    std::vector<QWidget*> widgets_;   // one per control of the record, in its order
};

}  // namespace quenda
