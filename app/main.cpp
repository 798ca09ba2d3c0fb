#include "PDFCommandLine.h"
#include "PDFMain.h"
#include "PDFTranslations.h"
#include "VKMAbout2.h"
#include "VKMData.h"
#include "VKMEdit.h"
#include "VKMMessages.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

namespace {

void NameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("VKM VED Arorerud"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZEVIRA_VERSION));
}

QStringList Arguments(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

int Refuse(const QString &Text) {
    std::fprintf(stderr, "%s\n", qPrintable(Text));
    return 1;
}

} // namespace

int main(int argc, char *argv[]) {
    // --help and --version are answered on the terminal, before anything needs a display.
    QCommandLineParser parser;
    DeclareOptions(parser);
    const QStringList arguments = Arguments(argc, argv);
    const TStartAction asked = ReadCommandLine(parser, arguments, false).Action;
    if (asked == saHelp || asked == saVersion) {
        QCoreApplication terminal(argc, argv);
        NameApplication();
        InstallTranslations(QLocale::system());
        // The parser prints the text and ends the program; it is handed the one option asked
        // for, as Qt's own options beside it (-platform, ...) are unknown to it.
        const QString option = asked == saVersion ? QStringLiteral("--version")
                               : parser.isSet(QStringLiteral("help-all"))
                                   ? QStringLiteral("--help-all")
                                   : QStringLiteral("--help");
        // Declared again now that the translations are there, so the texts are the user's.
        QCommandLineParser shown;
        DeclareOptions(shown);
        shown.process(QStringList{arguments.constFirst(), option});
        return 0;
    }
    // Qt aborts when its window system finds no display; say why in one line instead.
    if (MissingDisplay(CurrentDisplayEnvironment(arguments))) {
        QCoreApplication terminal(argc, argv);
        InstallTranslations(QLocale::system());
        return Refuse(MissingDisplayText());
    }

    // A display that is named but cannot be opened: one line again, and no abort.
    std::optional<TWindowSystemStart> start(
        std::in_place, UnopenedDisplayText(CurrentDisplayEnvironment(arguments)));
    QApplication app(argc, argv);
    start.reset();
    NameApplication();
    // The user's language where the program has it, English otherwise; the help stays English.
    InstallTranslations(QLocale::system());
    // Qt has taken its own options: whatever is left must be the program's.
    const TStartRequest request = ReadCommandLine(parser, QCoreApplication::arguments(), true);
    if (request.Action == saRefuse)
        return Refuse(request.Error);
    QApplication::setWindowIcon(ApplicationIcon());
    // An error a field raises while it loses the focus is shown once the focus change is over.
    SetEditErrorHandler(ErrorBoxLater);
    // The data modules first: the window takes its glyphs and report system from them.
    TVKMDataLite dataLite;
    TVKMData data;
    TPDFMainForm form(dataLite, data);
    form.show();
    return QApplication::exec();
}
