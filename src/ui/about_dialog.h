#pragma once
// The About box "frmAbout": the program's title, an icon, a fixed text that names where the README
// lies, and below it the version and a Close button.

#include <QDialog>

namespace ardentide::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* owner);

    // The text the box shows, one line after another.
    static QString Text();
    static QString VersionText();
    // Where the package installs the README, for programs installed in programFolder.
    static QString InstalledReadme(const QString& programFolder);
    // The README the box names: the installed one, else (run from a build) the source's.
    static QString ReadmePath();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace ardentide::ui
