#include "PDFTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString ProgramTranslations = QStringLiteral(":/i18n");

QString ProgramFile(const QString &Language) {
    return ProgramTranslations + QStringLiteral("/zevira_") + Language + QStringLiteral(".qm");
}

// The translators stay installed as long as the application runs; a second call replaces them.
std::unique_ptr<QTranslator> &ProgramTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &QtTranslator() {
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void Replace(std::unique_ptr<QTranslator> &Installed, std::unique_ptr<QTranslator> Next) {
    if (Installed)
        QCoreApplication::removeTranslator(Installed.get());
    Installed = std::move(Next);
    if (Installed)
        QCoreApplication::installTranslator(Installed.get());
}

} // namespace

QString TranslationLanguage(const QLocale &Locale) {
    // The languages in the user's order: the first one the program speaks wins, and English, the
    // language the program is written in, needs no file.
    for (const QString &name : Locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            return {};
        const QString code = language.name().section(QLatin1Char('_'), 0, 0);
        if (QFileInfo::exists(ProgramFile(code)))
            return code;
    }
    return {};
}

QString InstallTranslations(const QLocale &Locale) {
    const QString language = TranslationLanguage(Locale);
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    if (!language.isEmpty()) {
        program = std::make_unique<QTranslator>();
        if (!program->load(ProgramFile(language)))
            program.reset();
        // Qt's own texts in the same language; without them (the package of Qt's translations
        // not installed) the standard dialogs stay English.
        qt = std::make_unique<QTranslator>();
        if (!qt->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qt.reset();
    }
    Replace(ProgramTranslator(), std::move(program));
    Replace(QtTranslator(), std::move(qt));
    return ProgramTranslator() ? language : QString();
}
