#include "help_window.h"

#include "help_browser.h"
#include "help_content.h"
#include "ui_resources.h"

#include <QShortcut>
#include <QVBoxLayout>

namespace ardentide::ui {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    EnsureResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Ardentide Save State Editor Help"));
    // Closing the main window ends the program even while the help stays open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 520);

    browser_ = new HelpBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl(HelpStartPage()));

    // Esc puts the help away, as it does for every other secondary window.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

} // namespace ardentide::ui
