#include "editor_window.h"

#include "ui_resources.h"

#include "about_dialog.h"
#include "character_panel.h"
#include "editor_menus.h"
#include "fonts.h"
#include "general_panel.h"
#include "help_window.h"
#include "tab_pane.h"
#include "tab_strip.h"
#include "twips.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLayout>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace ardentide::ui {
namespace {

constexpr const char* kCaption = "Ardentide Save State Editor v1.1";
const QRect kClientArea = TwipsRect(0, 0, 5430, 6000);
const QRect kTabStripArea = TwipsRect(120, 120, 5175, 5775);
const QRect kPanelArea = TwipsRect(240, 480, 4935, 5295);

QString PickSaveState(QWidget* parent, const QString& lastPicked) {
    const QStringList filters = SaveStateFilters();
    return QFileDialog::getOpenFileName(parent, EditorWindow::tr("Open"), lastPicked,
                                        filters.join(QStringLiteral(";;")));
}

QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().isEmpty())
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

// ZSNES states come first, as the editor has always offered them; the engine reads Snes9x
// states and the other emulators' too, so each of them gets an entry of its own.
QStringList SaveStateFilters() {
    QStringList snes9x;
    for (int slot = 0; slot <= 9; ++slot)
        snes9x << QStringLiteral("*.00%1").arg(slot);
    snes9x << QStringLiteral("*.frz") << QStringLiteral("*.oops");
    return {EditorWindow::tr("Zsnes Save State Files (*.zs*)"),
            EditorWindow::tr("Snes9x Save States (%1)").arg(snes9x.join(QLatin1Char(' '))),
            EditorWindow::tr("bsnes Save States (*.bst *.bsz)"),
            EditorWindow::tr("Mesen 2 Save States (*.mss)"), EditorWindow::tr("All files (*)")};
}

EditorWindow::EditorWindow(QWidget* parent)
    : QMainWindow(parent), document_(this), openDialog_(PickSaveState) {
    EnsureResources();
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(tr(kCaption));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/app.bmp"));
    icon.addFile(QStringLiteral(":/icons/app16.bmp"));
    setWindowIcon(icon);
    setFont(WindowFont());
    setAcceptDrops(true);

    setCentralWidget(MakeWorkingSurface());
    AddEditorMenus(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize); // the layout is drawn for one size

    // F1 opens the help; the Topics entry only shows the key beside its caption.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &EditorWindow::showHelp);

    SelectPanel(0);
}

EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::MakeWorkingSurface() {
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("clientArea"));
    surface->setFixedSize(kClientArea.size());

    tabs_ = new TabStrip(surface);
    for (const QString& caption :
         {tr("General"), tr("Chr#1"), tr("Chr#2"), tr("Chr#3"), tr("Chr#4"), tr("Chr#5")})
        tabs_->addTab(caption);
    const int tabHeight = tabs_->sizeHint().height();
    tabs_->setGeometry(kTabStripArea.left(), kTabStripArea.top(), kTabStripArea.width(), tabHeight);

    auto* pane = new TabPane(tabs_, surface);
    const int overlap = style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, nullptr, tabs_);
    pane->setGeometry(kTabStripArea.adjusted(0, tabHeight - overlap, 0, 0));
    tabs_->raise();

    general_ = new GeneralPanel(surface);
    panels_[0] = general_;
    for (int slot = 0; slot < layout::kSlotCount; ++slot) {
        auto* panel = new CharacterPanel(slot, portraits_, surface);
        characters_[static_cast<std::size_t>(slot)] = panel;
        panels_[static_cast<std::size_t>(slot + 1)] = panel;
    }
    for (QWidget* panel : panels_) {
        panel->setGeometry(kPanelArea);
        panel->raise();
    }
    connect(tabs_, &QTabBar::currentChanged, this, &EditorWindow::SelectPanel);
    return surface;
}

void EditorWindow::SelectPanel(int index) {
    // Exactly the selected tab's panel is seen and usable; the others leave the focus order.
    for (int i = 0; i < kPanelCount; ++i) {
        QWidget* panel = panels_[static_cast<std::size_t>(i)];
        panel->setEnabled(i == index);
        panel->setVisible(i == index);
    }
}

EditorForm EditorWindow::form() const {
    EditorForm result;
    general_->Collect(result);
    for (const CharacterPanel* panel : characters_)
        panel->Collect(result);
    return result;
}

void EditorWindow::ShowForm(const EditorForm& form) {
    general_->Show(form);
    for (CharacterPanel* panel : characters_)
        panel->Show(form);
}

bool EditorWindow::loadPath(const QString& path) {
    EditorForm shown = form();
    if (!document_.Load(path, shown))
        return false;
    ShowForm(shown);
    return true;
}

void EditorWindow::fileLoad() {
    const QString picked = openDialog_(this, lastPicked_);
    if (picked.isEmpty())
        return;
    lastPicked_ = picked;
    loadPath(picked);
}

void EditorWindow::fileSave() {
    EditorForm shown = form();
    if (document_.Save(shown))
        ShowForm(shown);
}

void EditorWindow::helpTopics() {
    QMessageBox::information(this, tr("Press F1"), tr("Please press F1 instead."));
}

void EditorWindow::helpAbout() {
    AboutDialog about(this);
    about.exec();
}

void EditorWindow::showHelp() {
    if (help_ == nullptr)
        help_ = new HelpWindow(this);
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void EditorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    lastPicked_ = path;
    loadPath(path);
}

} // namespace ardentide::ui
