// On a German system (the test entry runs with LC_ALL=de_DE.UTF-8) Qt's own dialogs speak German
// as the program's dialogs do.

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "qt_test_support.h"

namespace quenda {
namespace {

TEST(GermanSystem, FileDialogAndMessageBoxesShowQtsGermanTexts) {
    QtPlatform platform;
    // Stops here on any other system language, where the German texts below could not be expected.
    ASSERT_EQ(platform.systemLanguage(), LANGUAGE_ID_GERMAN) << "run by the test entry of a German system";

    QStringList labels, buttons;
    // Runs while chooseFileToOpen is waiting. A modal widget other than a QFileDialog is closed
    // with nothing collected, so the text checks then fail instead of the test waiting for an
    // answer.
    whenModalDialogOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        // Only visible widgets count, so a text found here is one the user would see.
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (label->isVisible()) labels << label->text();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible()) buttons << button->text();
        // Rejecting the dialog makes the call return no file name.
        dialog->reject();
    });
    EXPECT_FALSE(platform.chooseFileToOpen("Bahn lesen", "Velto (*.scm)|*.scm|", "").has_value());

    EXPECT_TRUE(labels.contains(QStringLiteral("Suchen in:"))) << labels.join(" | ").toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("Datei&name:"))) << labels.join(" | ").toStdString();
    // Accepts the text with or without the shortcut mark &.
    EXPECT_TRUE(buttons.contains(QStringLiteral("&Öffnen")) || buttons.contains(QStringLiteral("Öffnen")))
        << buttons.join(" | ").toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(" | ").toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("Look in:")));

    // The standard buttons of a message box.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Bahn"), QStringLiteral("?"),
                    QMessageBox::Open | QMessageBox::Cancel | QMessageBox::Close, &platform.frame());
    // The box is never shown: its standard buttons exist with their texts as soon as it is built.
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QMessageBox::Open)->text(), QStringLiteral("Öffnen"));
    EXPECT_EQ(box.button(QMessageBox::Close)->text(), QStringLiteral("Schließen"));
}

}  // namespace
}  // namespace quenda
