#pragma once

#include <memory>
#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The program's own translations (embedded) and Qt's (qtbase_XX.qm) for one language, installed
// into the application. The window and the command line call the same install().
class Translations
{
public:
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // `language` is a code such as "de" or "pt_BR"; empty follows the system's languages, in the
    // user's order. Replaces whatever an earlier call installed. Returns the language chosen, or an
    // empty text when none of ours fits and the program speaks its own English.
    QString install(QCoreApplication& app, const QString& language);

    // The languages the program carries a translation of, as their codes, sorted.
    static QStringList shipped();
    // The shipped language that serves the first fitting one of `wanted` (BCP 47 tags or codes,
    // as QLocale::uiLanguages() gives them), or empty for English.
    static QString choose(const QStringList& wanted);

private:
    void remove(QCoreApplication& app);

    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
