// Every dialog of the resources, built by the real builder in English and in German, fits a
// 1366 x 768 screen and shows every text whole: no label cut, no control outside its dialog or over
// another, no group frame without the controls it frames, and a dialog wide enough for its title.

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/qt/dialog_window.h"

namespace quenda {
namespace {

constexpr int SCREEN_WIDTH = 1366;
constexpr int SCREEN_HEIGHT = 768;
// What a desktop adds to a dialog on the screen: its title bar above it, with the close box and
// the other window buttons at its right end beside the title.
constexpr int TITLE_BAR_HEIGHT = 30;
constexpr int WINDOW_BUTTONS_WIDTH = 100;

QString describe(const QWidget* w) {
    const auto* group = qobject_cast<const QGroupBox*>(w);
    return w->objectName() + " \"" + (group ? group->title() : w->property("text").toString()) + "\"";
}

QRect inDialog(const QWidget* w, const QWidget* dialog) { return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()); }

// The size the text of a label needs within its contents.
bool labelTextFits(const QLabel& label, QString& why) {
    if (label.text().isEmpty()) return true;
    const QRect contents = label.contentsRect().marginsRemoved(QMargins(label.margin(), label.margin(),
                                                                        label.margin(), label.margin()));
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height()) {
            why = QStringLiteral("wrapped text needs %1 px of height, has %2").arg(needed).arg(label.height());
            return false;
        }
        return true;
    }
    const QSize needed = QFontMetrics(label.font()).size(0, label.text());
    if (needed.width() > contents.width() || needed.height() > contents.height()) {
        why = QStringLiteral("text needs %1x%2, has %3x%4")
                  .arg(needed.width()).arg(needed.height()).arg(contents.width()).arg(contents.height());
        return false;
    }
    return true;
}

// Every fault of one dialog shown in one language, one a line.
std::string faultsOf(const DialogResource& resource, Language language) {
    std::ostringstream faults;
    Dialog dialog(&resource, language);
    DialogWindow window(dialog, nullptr);
    window.show();
    QApplication::processEvents();

    auto fault = [&](const QString& text) { faults << "  " << text.toStdString() << "\n"; };
    if (window.width() > SCREEN_WIDTH || window.height() + TITLE_BAR_HEIGHT > SCREEN_HEIGHT) {
        fault(QStringLiteral("dialog is %1x%2 with its title bar").arg(window.width())
                  .arg(window.height() + TITLE_BAR_HEIGHT));
    }
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + WINDOW_BUTTONS_WIDTH;
    if (window.width() < titleWidth) {
        fault(QStringLiteral("title \"%1\" needs %2 px, dialog is %3").arg(window.windowTitle())
                  .arg(titleWidth).arg(window.width()));
    }

    std::vector<QWidget*> shown;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->objectName().startsWith(QStringLiteral("control")) || !w->isVisibleTo(&window)) continue;
        shown.push_back(w);
        if (!window.rect().contains(inDialog(w, &window))) fault(describe(w) + " lies outside the dialog");
        QString why;
        if (auto* label = qobject_cast<QLabel*>(w); label && !labelTextFits(*label, why)) {
            fault(describe(w) + " is cut: " + why);
        }
        const QSize least = w->minimumSizeHint();
        const bool wrapped = qobject_cast<QLabel*>(w) && static_cast<QLabel*>(w)->wordWrap();
        if (!wrapped && least.isValid() && (w->width() < least.width() || w->height() < least.height())) {
            fault(QStringLiteral("%1 is %2x%3, needs %4x%5").arg(describe(w)).arg(w->width()).arg(w->height())
                      .arg(least.width()).arg(least.height()));
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            const auto framed = group->findChildren<QWidget*>();
            bool holdsControl = false;
            for (QWidget* inner : framed) holdsControl = holdsControl || inner->objectName().startsWith("control");
            if (!holdsControl) fault(describe(w) + " frames no control");
        }
    }
    // Below the lowest control lies only the dialog's margin, as above the highest one.
    int top = window.height(), bottom = 0;
    for (const QWidget* w : shown) {
        top = std::min(top, inDialog(w, &window).top());
        bottom = std::max(bottom, inDialog(w, &window).bottom() + 1);
    }
    if (!shown.empty() && window.height() - bottom > top) {
        fault(QStringLiteral("a strip of %1 px lies under the lowest control, the margin above is %2")
                  .arg(window.height() - bottom).arg(top));
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t k = i + 1; k < shown.size(); ++k) {
            if (shown[i]->isAncestorOf(shown[k]) || shown[k]->isAncestorOf(shown[i])) continue;
            if (inDialog(shown[i], &window).intersects(inDialog(shown[k], &window))) {
                fault(describe(shown[i]) + " overlaps " + describe(shown[k]));
            }
        }
    }
    return faults.str();
}

TEST(DialogFit, EveryDialogShowsItsWholeTitleAndEveryTextOnA1366By768Screen) {
    ASSERT_GT(dialogResources().size(), 150u);
    for (Language language : {Language::English, Language::German}) {
        for (const auto& [id, resource] : dialogResources()) {
            const std::string faults = faultsOf(resource, language);
            EXPECT_TRUE(faults.empty()) << "dialog " << id << (language == Language::German ? " (German)" : "")
                                        << ":\n" << faults;
        }
    }
}

}  // namespace
}  // namespace quenda
