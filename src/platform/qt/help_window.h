#pragma once
// The program's own help window: the help pages (HTML with their links and pictures) in a rich-text
// browser with Back and Forward, so that help needs no desktop browser. One window serves every
// page; opening a page brings it to the front.

#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace quenda {

class HelpWindow : public QWidget {
public:
    // The texts of the window in the language the program shows.
    HelpWindow(bool german, QWidget* parent);

    // Shows the page (an existing local file) and brings the window up.
    void showPage(const QString& file);
    QTextBrowser& browser() { return *browser_; }

private:
    QTextBrowser* browser_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
};

}  // namespace quenda
