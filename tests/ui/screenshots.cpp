// Not a test: writes the screenshots of the README from the window as it is built now, on the demo
// state: the General tab, Chr#1 and View > Item List, the window reading a stand-in RetroArch, the
// About box, Restore Backup and Compare With, the Connect dialog for a usb2snes server, and every
// tab, the item list and that dialog in each language but English. scripts/screenshots runs it on a
// virtual display.
//   ardentide_screenshots OUTPUT_FOLDER DEMO_STATE

#include "ui_test_support.h"

#include "editing/load_file.h"
#include "editing/save_file.h"
#include "fields/form_controls.h"
#include "lang/language.h"
#include "model/layout.h"
#include "support/fake_retroarch.h"
#include "ui/about_dialog.h"
#include "ui/connect_dialog.h"
#include "ui/history_dialogs.h"
#include "ui/item_list_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;

namespace {

bool Save(QWidget& widget, const QString& path) {
    QCoreApplication::processEvents();
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// A window on a fresh copy of the demo state.
std::unique_ptr<Editor> EditorOn(const TempDir& dir, const Bytes& demo) {
    auto editor = std::make_unique<Editor>();
    // At the zoom a first start takes on this screen, as a player first sees the window.
    editor->window->setZoom(editor->window->firstStartZoom());
    if (!LoadAndWait(*editor->window, WriteState(dir, "demo.zst", demo)))
        return nullptr;
    return editor;
}

// Saves path with the given box texts and list entries changed, as a player would.
bool Edit(const QString& path, const std::vector<std::pair<std::string, std::string>>& boxes,
          const std::vector<std::pair<std::string, int>>& lists) {
    const std::string file = path.toStdString();
    EditorForm form;
    EditingSession session;
    if (!LoadFile(file, form, session).ok())
        return false;
    for (const auto& [name, text] : boxes) {
        const auto dot = name.find('.');
        const int element = dot == std::string::npos ? 0 : std::stoi(name.substr(dot + 1));
        SetBoxText(form, *FindControl(name.substr(0, dot)), element, text);
    }
    for (const auto& [name, entry] : lists) {
        const auto dot = name.find('.');
        PickListEntry(form, *FindControl(name.substr(0, dot)), std::stoi(name.substr(dot + 1)),
                      entry, session.rosterNameText);
    }
    return SaveFile(file, form, session).status == SaveStatus::Saved;
}

// Restore Backup after two saves of the demo state, and Compare With another copy of it.
bool SaveHistoryDialogs(const QDir& out, const Bytes& demo, QWidget* parent) {
    const TempDir dir;
    const QString path = WriteState(dir, "demo.zst", demo);
    const QString other = WriteState(dir, "other.zst", demo);
    if (!Edit(path, {{"txtMoney", "12000"}}, {}) || !Edit(path, {{"txtLevel.0", "40"}}, {}) ||
        !Edit(other, {{"txtMoney", "99"}, {"txtExp.2", "500000"}}, {{"cboWEAP.1", 12}}))
        return false;
    ui::BackupDialog backups(path, {}, parent);
    backups.show();
    bool ok = QTest::qWaitForWindowExposed(&backups) &&
              Save(backups, out.filePath(QStringLiteral("restore-backup.png")));
    EditorForm a, b;
    Bytes imageA, imageB;
    Report error;
    if (!ui::LoadToCompare(path, {}, a, imageA, error) ||
        !ui::LoadToCompare(other, {}, b, imageB, error))
        return false;
    ui::CompareDialog compare(path, other, CompareStates(a, imageA, b, imageB), parent);
    compare.show();
    return QTest::qWaitForWindowExposed(&compare) &&
           Save(compare, out.filePath(QStringLiteral("compare-with.png"))) && ok;
}

// View > Item List on the window's state.
bool SaveItemList(ui::EditorWindow& window, const QString& path) {
    ui::ItemListDialog dialog(window.form().itemList, window.form().optItem, &window);
    dialog.show();
    // The demo's last entries: one with a flag of its own, one the catalogue lacks.
    constexpr int kUnknownEntry = 25; // row of entry 26
    dialog.view()->setCurrentIndex(dialog.view()->model()->index(kUnknownEntry, 1));
    dialog.view()->scrollTo(dialog.view()->currentIndex(), QAbstractItemView::PositionAtCenter);
    return QTest::qWaitForWindowExposed(&dialog) && Save(dialog, path);
}

// File > Connect to a Running Game..., set for a usb2snes server.
bool SaveConnect(QWidget* parent, const QString& path) {
    ui::ConnectDialog dialog(parent);
    auto* usb2snes = dialog.findChild<QRadioButton*>(QStringLiteral("optUsb2Snes"));
    if (usb2snes == nullptr)
        return false;
    usb2snes->click();
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog) && Save(dialog, path);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: ardentide_screenshots OUTPUT_FOLDER DEMO_STATE\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Bytes demo = ReadBytes(argv[2]);
    // The language menu's choice goes to a folder of its own, not the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    const TempDir dir;
    bool ok = out.mkpath(QStringLiteral("languages"));

    lang::UseLanguage(QStringLiteral("en"), true);
    {
        // Started without a file: what to do, and the search for the player's states.
        const Editor empty;
        empty.window->setZoom(empty.window->firstStartZoom());
        ok = Save(*empty.window, out.filePath(QStringLiteral("start.png"))) && ok;
    }
    {
        const auto editor = EditorOn(dir, demo);
        if (editor == nullptr)
            return 1;
        ok = Save(*editor->window, out.filePath(QStringLiteral("general.png"))) && ok;
        ClickTab(*editor->window, 1);
        ok = Save(*editor->window, out.filePath(QStringLiteral("character.png"))) && ok;
        ok = SaveItemList(*editor->window, out.filePath(QStringLiteral("item-list.png"))) && ok;

        FakeRetroArch retroArch(Bytes(demo.begin() + L::kWorkMemoryStart,
                                      demo.begin() + L::kWorkMemoryStart + L::kWorkMemorySize));
        ClickTab(*editor->window, 0);
        ok = LoadAndWait(*editor->window, QString::fromStdString(retroArch.Source())) &&
             Save(*editor->window, out.filePath(QStringLiteral("live.png"))) && ok;

        ui::AboutDialog about(editor->window.get());
        about.show();
        ok = QTest::qWaitForWindowExposed(&about) &&
             Save(about, out.filePath(QStringLiteral("about.png"))) && ok;
        ok = SaveHistoryDialogs(out, demo, editor->window.get()) && ok;
        ok = SaveConnect(editor->window.get(), out.filePath(QStringLiteral("connect.png"))) && ok;
    }
    for (const lang::Language& language : lang::kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        if (code == QLatin1String("en"))
            continue;
        lang::UseLanguage(code, true);
        const auto editor = EditorOn(dir, demo);
        if (editor == nullptr)
            return 1;
        for (int tab = 0; tab < ui::kPanelCount; ++tab) {
            ClickTab(*editor->window, tab);
            ok = Save(*editor->window,
                      out.filePath(QStringLiteral("languages/%1-tab%2.png").arg(code).arg(tab))) &&
                 ok;
        }
        ok = SaveItemList(*editor->window,
                          out.filePath(QStringLiteral("languages/%1-items.png").arg(code))) &&
             ok;
        ok = SaveConnect(editor->window.get(),
                         out.filePath(QStringLiteral("languages/%1-connect.png").arg(code))) &&
             ok;
    }
    return ok ? 0 : 1;
}
