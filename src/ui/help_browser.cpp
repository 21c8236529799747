#include "help_browser.h"

#include "help_content.h"

namespace ardentide::ui {

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QVariant resource = QTextBrowser::loadResource(type, name);
    if (type != QTextDocument::HtmlResource)
        return resource;
    // Pages are stored as UTF-8; a marker that a page lacks leaves it as it is.
    return FillHelpPage(QString::fromUtf8(resource.toByteArray()));
}

} // namespace ardentide::ui
