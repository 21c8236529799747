#include "editor_app.h"

#include "about_dialog.h"
#include "ardentide/version.h"
#include "editor_window.h"
#include "fonts.h"
#include "lang/language.h"
#include "language_setting.h"
#include "tab_strip.h"
#include "zoom.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#if ARDENTIDE_WARM_SESSION_BUS
#include <QDBusConnection>
#endif

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ardentide::ui {
namespace {

// Saves pictures of the window (and of the About box) once they are laid out, then quits.
void GrabAndQuit(EditorWindow& window, const StartOptions& options) {
    QTimer::singleShot(300, &window, [&window, options] {
        bool ok = true;
        if (!options.screenshot.isEmpty()) {
            window.tabStrip()->setCurrentIndex(options.tab);
            ok = window.grab().save(options.screenshot) && ok;
        }
        if (!options.aboutScreenshot.isEmpty()) {
            AboutDialog about(&window);
            about.show();
            ok = about.grab().save(options.aboutScreenshot) && ok;
        }
        QCoreApplication::exit(ok ? 0 : 1);
    });
}

// What the program says when something thrown escapes all that reports its own failures.
QString StoppedText(const std::exception& thrown) {
    return dynamic_cast<const std::bad_alloc*>(&thrown) != nullptr
               ? QApplication::translate("main", "Stopped: there is not enough memory.")
               : QApplication::translate("main", "Stopped: %1.")
                     .arg(QString::fromLocal8Bit(thrown.what()));
}

// The engine reports every failure it knows of; this is the last word on anything thrown past
// it while an event is handled. Said, and the program ends with a failure: a save is all or
// nothing, so every file holds its old or its new content.
class EditorApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& thrown) {
            Stop(StoppedText(thrown));
        }
        return false;
    }

private:
    void Stop(const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        if (!stopping_) {
            stopping_ = true;
            QMessageBox::critical(activeWindow(), QApplication::translate("main", "Stopped"), text);
        }
        QCoreApplication::exit(EXIT_FAILURE);
    }

    bool stopping_ = false;
};

// --help and --version answer without a screen, so they are read before the window system starts.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            return false;
        if (argument == "-h" || argument == "-?" || argument == "--help" ||
            argument == "--help-all" || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

// The code after --lang (or in --lang=CODE), read before anything is said so that --help and
// the parser's own messages are in that language too.
QString LanguageAsked(int argc, char* argv[]) {
    const QByteArray option("--lang");
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == option && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
        if (argument.startsWith(option + '='))
            return QString::fromLocal8Bit(argument.mid(option.size() + 1));
    }
    return {};
}

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("ardentide"));
    // Settings go to ~/.config/ardentide/ardentide.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("ardentide"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}

// --lang first, then the language picked in View > Language, then the system's.
void SpeakLanguage(const QString& asked) {
    lang::UseLanguage(lang::PickLanguage(asked.isEmpty() ? RememberedLanguage() : asked), true);
}

} // namespace

StartOptions ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QApplication::translate(
        "main", "Edits the values of a running game in an emulator save state of Ardentide."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("savestate"),
        QApplication::translate("main", "Save states to open at start, each in a window."),
        QStringLiteral("[savestate...]"));
    QCommandLineOption language(
        QStringLiteral("lang"),
        QApplication::translate("main", "Speak this language instead of the system's: %1.")
            .arg(lang::LanguageCodes()),
        QStringLiteral("code"));
    parser.addOption(language);
    QCommandLineOption screenshot(QStringLiteral("screenshot"), QString(), QStringLiteral("png"));
    QCommandLineOption tab(QStringLiteral("tab"), QString(), QStringLiteral("index"),
                           QStringLiteral("0"));
    QCommandLineOption about(QStringLiteral("about-screenshot"), QString(), QStringLiteral("png"));
    for (QCommandLineOption* hidden : {&screenshot, &tab, &about}) {
        hidden->setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(*hidden);
    }
    parser.process(arguments);
    if (parser.isSet(language) && !lang::IsLanguage(parser.value(language))) {
        const QString message =
            QApplication::translate("main", "Unknown language \"%1\"; the languages are: %2.")
                .arg(parser.value(language), lang::LanguageCodes());
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::exit(EXIT_FAILURE); // as the parser does for any other mistake
    }

    StartOptions options;
    options.saveStates = parser.positionalArguments();
    options.screenshot = parser.value(screenshot);
    options.tab = parser.value(tab).toInt();
    options.aboutScreenshot = parser.value(about);
    return options;
}

void Start(EditorWindow& window, const StartOptions& options) {
    // The zoom of the last start, or on the first one the least at which every item reads whole.
    const int zoom = RememberedZoom() != 0 ? RememberedZoom() : window.firstStartZoom();
    window.setZoom(zoom);
    window.show();
    // Each window a little below and right of the one before, so that none hides another.
    constexpr int kCascade = 32;
    for (qsizetype i = 0; i < options.saveStates.size(); ++i) {
        EditorWindow* opening = &window;
        if (i > 0) {
            opening = new EditorWindow;
            opening->setAttribute(Qt::WA_DeleteOnClose);
            opening->setZoom(zoom);
            opening->show();
            const int step = kCascade * static_cast<int>(i);
            opening->move(window.pos() + QPoint(step, step));
        }
        // Loaded once the window stands, so that a message about the file has its owner.
        QTimer::singleShot(0, opening,
                           [opening, path = options.saveStates[i]] { opening->loadPath(path); });
    }
    if (!options.screenshot.isEmpty() || !options.aboutScreenshot.isEmpty())
        GrabAndQuit(window, options);
}

void ReportStopped(const std::exception& thrown) {
    std::fprintf(stderr, "%s\n", qPrintable(StoppedText(thrown)));
}

int RunEditor(int argc, char* argv[]) {
#if defined(__GLIBC__)
    // One heap for every thread: the window's threads (a file read or a running game answered
    // on a thread of its own, the window system's reader) allocate little and seldom, and each
    // would otherwise keep an arena of its own, holding on to what a load once needed.
    mallopt(M_ARENA_MAX, 1);
#endif
    if (AsksForHelpOrVersion(argc, argv)) {
        const QCoreApplication app(argc, argv);
        NameApplication();
        SpeakLanguage(LanguageAsked(argc, argv));
        ReadCommandLine(QCoreApplication::arguments()); // prints the answer and ends the program
        return 0;
    }
    EditorApplication app(argc, argv); // takes the window system's own options off the command line
#if ARDENTIDE_WARM_SESSION_BUS
    // The first control named for screen readers starts the desktop's accessibility, which
    // connects to the session bus and waits for it (about 1.3 ms, whether or not a bus is there).
    // The connection is opened meanwhile on a thread of the pool, while the fonts load.
    static_cast<void>(QtConcurrent::run([] { QDBusConnection::sessionBus(); }));
#endif
    NameApplication();
    SpeakLanguage(LanguageAsked(argc, argv));
    // Desktops match the window to its menu entry and icon by the entry's name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
    const StartOptions options = ReadCommandLine(QCoreApplication::arguments());
    // A text box lays out its empty text once as it is built, in the application's font, before
    // it takes the window's. Building the window under the window's own font spares loading a
    // font that nothing in the window shows; dialogs and menus keep the usual one afterwards.
    const QFont usualFont = QApplication::font();
    QApplication::setFont(WindowFont());
    EditorWindow window;
    QApplication::setFont(usualFont);
    Start(window, options);
    return QApplication::exec();
}

} // namespace ardentide::ui
