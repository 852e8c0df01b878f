// Numbers typed key by key into the real dialogs: a field opens with its proposal selected, so what
// the user types replaces it, and a text longer than its field is refused instead of cut.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/working_folder.h"

namespace quenda {
namespace {

template <typename W>
W* control(QWidget* dialog, int id) {
    return dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
}

QAction* newRailwayAction(QMainWindow& frame) {
    for (QAction* entry : frame.menuBar()->actions()) {
        if (entry->text() != "&File") continue;
        for (QAction* action : entry->menu()->actions())
            if (action->text() == "&New Railway") return action;
    }
    return nullptr;
}

// Types the text key by key into the widget that has the dialog's focus.
void typeInto(QWidget* dialog, const QString& text) {
    for (QChar c : text) {
        QWidget* target = dialog->focusWidget();
        if (!target) return;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

void pressOk(QWidget* dialog) {
    if (auto* ok = control<QPushButton>(dialog, 1)) ok->click();
}

// What the user saw of dialog 150 and after it.
struct CycleLengthRun {
    QString focused;    // the name of the field that had the focus when the dialog opened
    QString selected;   // its selected text then
    QString fieldText;  // the field's text after typing
    QString message;    // the caption of a message shown after OK
};

class TypedNumbers : public ::testing::Test {
protected:
    WorkingFolder folder;
    QtPlatform platform;
    std::unique_ptr<Program> program;

    TypedNumbers() {
        copyShippedCatalogues(folder.programFolder());
        program = startProgram(platform);
        program->options.cycleLength = 56;   // proposed as "   56"
    }

    // New Railway with "Moving trains?" ticked, then `typed` keyed into dialog 150; a message after
    // it is answered with OK when one is expected.
    CycleLengthRun newRailwayTyping(const QString& typed, bool messageExpected) {
        CycleLengthRun run;
        whenModalDialogOpens([typed, messageExpected, &run](QWidget* limits) {
            if (auto* moving = control<QCheckBox>(limits, 1012)) moving->setChecked(true);
            whenModalDialogOpens([typed, messageExpected, &run](QWidget* cycle) {
                QWidget* focus = cycle->focusWidget();
                if (focus) run.focused = focus->objectName();
                if (auto* edit = qobject_cast<QLineEdit*>(focus)) run.selected = edit->selectedText();
                typeInto(cycle, typed);
                if (auto* edit = control<QLineEdit>(cycle, 1002)) run.fieldText = edit->text();
                if (messageExpected) {
                    whenModalDialogOpens([&run](QWidget* message) {
                        run.message = message->windowTitle();
                        pressOk(message);
                    });
                }
                pressOk(cycle);
            });
            pressOk(limits);
        });
        QAction* newRailway = newRailwayAction(platform.frame());
        EXPECT_NE(newRailway, nullptr);
        if (newRailway) newRailway->trigger();   // runs the whole command, its dialogs included
        processPendingEvents();
        return run;
    }
};

TEST_F(TypedNumbers, TypingIntoTheProposalReplacesIt) {
    CycleLengthRun run = newRailwayTyping("96", false);
    EXPECT_EQ(run.focused.toStdString(), "control1002");
    EXPECT_EQ(run.selected.toStdString(), "   56");
    EXPECT_EQ(run.fieldText.toStdString(), "96");
    ASSERT_EQ(program->lines.lineCount, 10);
    EXPECT_EQ(std::string(program->lines.line(10).view().substr(0, 17)), ";Velto nslot=  96");
    EXPECT_EQ(program->options.cycleLength, 96);
}

TEST_F(TypedNumbers, TwelveDigitsInAFiveColumnFieldAreRefusedWithTheMessage) {
    CycleLengthRun run = newRailwayTyping("123456789012", true);
    EXPECT_EQ(run.fieldText.toStdString(), "123456789012");
    EXPECT_TRUE(run.message == "Error message" || run.message == "Fehlermeldung") << run.message.toStdString();
    EXPECT_EQ(program->lines.lineCount, 9);   // no nslot= line
    EXPECT_EQ(program->options.cycleLength, 56);
}

}  // namespace
}  // namespace quenda
