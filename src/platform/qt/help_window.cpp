/*
 * Builds the window once with its buttons wired to the browser's history, after which each page
 * load, by call, link or button, updates the button states and the title through the browser's
 * signals.
 */
#include "platform/qt/help_window.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quenda {

// Qt::Window keeps this a separate top-level window even with a parent, which still owns and
// deletes it.
HelpWindow::HelpWindow(bool german, QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(german ? QStringLiteral("Hilfe") : QStringLiteral("Help"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    back_ = new QToolButton(this);
    back_->setText(german ? QStringLiteral("Zur\u00fcck") : QStringLiteral("Back"));
    back_->setObjectName(QStringLiteral("helpBack"));
    forward_ = new QToolButton(this);
    forward_->setText(german ? QStringLiteral("Vor") : QStringLiteral("Forward"));
    forward_->setObjectName(QStringLiteral("helpForward"));
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    browser_ = new QTextBrowser(this);
    // Links between the pages open here; a link to the web goes to the desktop, where there is one.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);
    layout->addWidget(browser_, 1);
    // A new browser has no history, so both start disabled until its availability signals enable
    // them.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        // A page without a title leaves the previous title standing, at first "Hilfe" or "Help".
        if (!title.isEmpty()) setWindowTitle(title);
    });
    resize(760, 640);
}

void HelpWindow::showPage(const QString& file) {
    browser_->setSource(QUrl::fromLocalFile(file));
    // Showing comes first, since a hidden window cannot be activated.
    show();
    raise();
    activateWindow();
}

}  // namespace quenda
