#pragma once
// The About box "frmAbout": the program's title, an icon and a fixed text with the version.

#include <QDialog>

namespace ardentide::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

    // The text the box shows, one line after another.
    static QString Text();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace ardentide::ui
