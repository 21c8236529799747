#pragma once
// The help window's page viewer: shows the pages compiled into the program, with the lists that
// come from the engine's tables filled into the start page as it is read.

#include <QTextBrowser>

namespace ardentide::ui {

class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace ardentide::ui
