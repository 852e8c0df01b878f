// The object chooser's largest family dialogs on the real Qt platform: every button shows, none
// covers another, and a click on one returns its object name.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <gtest/gtest.h>


#include "qt_test_support.h"
#include "support/working_folder.h"
#include "track/object_chooser.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

// Once the modal dialog captioned `title` is open, runs `act` on it; gives up after a few seconds.
void whenDialogOpens(const QString& title, std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto* waited = new int(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, title, act] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible() && modal->windowTitle() == title;
        if (!found && ++*waited < 500) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (found) {
            act(modal);
        } else {
            ADD_FAILURE() << "no dialog " << title.toStdString();
            if (modal) modal->close();
        }
    });
    poll->start();
}

QPushButton* buttonCaptioned(QWidget* dialog, const QString& caption) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

struct Seen {
    int buttons = 0;
    std::vector<std::string> faults;
    bool pictures = false;
};

// Every push button visible inside the dialog, and no two overlapping.
void lookAtButtons(QWidget* dialog, Seen& seen) {
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    seen.buttons = static_cast<int>(buttons.size());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QPushButton* a = buttons[i];
        const std::string name = a->text().toStdString();
        if (!a->isVisible()) seen.faults.push_back(name + " is not shown");
        if (!dialog->rect().contains(a->geometry())) seen.faults.push_back(name + " lies outside the dialog");
        if (a->width() < a->sizeHint().width()) seen.faults.push_back(name + " is cut");
        for (qsizetype k = i + 1; k < buttons.size(); ++k)
            if (a->geometry().intersects(buttons[k]->geometry()))
                seen.faults.push_back(name + " covers " + buttons[k]->text().toStdString());
    }
}

TEST(ChooserDialogs, TheLargestFamiliesShowEveryButtonAndAClickReturnsItsName) {
    WorkingFolder folder;
    folder.writeShippedCatalogues();
    QtPlatform platform;
    auto program = std::make_unique<Program>(platform);
    Program& p = *program;
    ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);

    struct Case {
        const char* family;   // the button of the main dialog
        const char* title;
        const char* caption;  // the object button clicked
        const char* name;
        int buttons;          // objects and the family's own buttons
    } cases[] = {{"Straigth Rail", "Straight", "2100", "Rail2100", 78 + 3},
                 {"Bridge moving", "Bridges for moving trains", "M2bi3600", "M2bi3600", 3 + 12 + 52 + 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Seen seen;
        whenDialogOpens(QStringLiteral("Type of object"), [&](QWidget* main) {
            // The straight rail beside its family, drawn in the map's red.
            if (const QLabel* picture = main->findChild<QLabel*>(QStringLiteral("control2000"))) {
                const QImage image = picture->pixmap().toImage();
                for (int y = 0; y < image.height() && !seen.pictures; ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000) seen.pictures = true;
            }
            whenDialogOpens(QString::fromUtf8(c.title), [&](QWidget* family) {
                lookAtButtons(family, seen);
                if (QPushButton* b = buttonCaptioned(family, QString::fromUtf8(c.caption))) {
                    b->click();
                } else {
                    ADD_FAILURE() << "no button " << c.caption;
                    family->close();
                }
            });
            buttonCaptioned(main, QString::fromUtf8(c.family))->click();
        });
        EXPECT_EQ(chooseObjectType(p, 0), c.name);
        EXPECT_EQ(seen.buttons, c.buttons);
        EXPECT_TRUE(seen.faults.empty()) << seen.faults.front();
        EXPECT_TRUE(seen.pictures) << "the main dialog shows its families' pictures";
    }
}

}  // namespace
}  // namespace quenda
