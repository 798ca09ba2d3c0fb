#pragma once
// The program speaks the user's language where it has a translation for it, and English
// otherwise. Its own texts come from the translations built into the program (":/i18n"), Qt's
// own (the buttons of the standard dialogs, the context menus of text fields) from the Qt
// installation's translations folder.

#include <QLocale>
#include <QString>

// The language of the first of Locale's languages that the program has a translation for, as
// "de" or "fr"; empty where English comes first or none has one.
QString TranslationLanguage(const QLocale &Locale);

// Loads the program's and Qt's translations for Locale into the application, replacing any loaded
// before; returns the language loaded, empty for English.
QString InstallTranslations(const QLocale &Locale);
