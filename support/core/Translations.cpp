#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString programFolder = QStringLiteral(":/i18n");
const QString programPrefix = QStringLiteral("quillmere_");

// Qt's own translations: beside the program on Windows (the installer and the zip put them in
// "translations"), in Qt's translations folder where the system's Qt is used.
QStringList qtFolders()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// The right-to-left languages' direction comes from the translation of this text, which Qt
// itself asks for; ours carries it so that the program mirrors even without Qt's own files.
[[maybe_unused]] const char* const layoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

Translations::Translations() = default;

Translations::~Translations()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        remove(*app);
}

QStringList Translations::shipped()
{
    QStringList codes;
    const QStringList files =
        QDir(programFolder)
            .entryList({programPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(programPrefix.size()).chopped(3);
    return codes;
}

QString Translations::choose(const QStringList& wanted)
{
    const QStringList codes = shipped();
    for (const QString& tag : wanted) {
        if (tag.isEmpty())
            continue;
        const QString code = QString(tag).replace(QLatin1Char('-'), QLatin1Char('_'));
        if (codes.contains(code))
            return code;
        // "de-AT" is served by "de", "pt" and "pt-PT" by "pt_BR"; "zh-TW", written in another
        // script than "zh_CN", is not.
        const QLocale locale(code);
        if (locale.language() == QLocale::C)
            continue;
        const QString name = locale.name();
        if (codes.contains(name))
            return name;
        const QString language = name.section(QLatin1Char('_'), 0, 0);
        if (codes.contains(language))
            return language;
        for (const QString& shippedCode : codes) {
            const QLocale candidate(shippedCode);
            if (candidate.language() == locale.language() && candidate.script() == locale.script())
                return shippedCode;
        }
        // English is what the program is written in: a user who puts it before the others gets it.
        if (locale.language() == QLocale::English)
            return QString();
    }
    return QString();
}

QString Translations::install(QCoreApplication& app, const QString& language)
{
    remove(app);
    const QString chosen = language.trimmed().isEmpty() ? choose(QLocale::system().uiLanguages())
                                                        : choose({language.trimmed()});
    if (chosen.isEmpty())
        return chosen;
    // Qt's first, then ours: the last installed is asked first, so the program's own words win.
    auto qt = std::make_unique<QTranslator>();
    for (const QString& folder : qtFolders()) {
        if (qt->load(QStringLiteral("qtbase_") + chosen, folder)) {
            app.installTranslator(qt.get());
            m_qt = std::move(qt);
            break;
        }
    }
    auto program = std::make_unique<QTranslator>();
    if (program->load(programPrefix + chosen, programFolder)) {
        app.installTranslator(program.get());
        m_program = std::move(program);
    }
    return chosen;
}

void Translations::remove(QCoreApplication& app)
{
    if (m_program)
        app.removeTranslator(m_program.get());
    if (m_qt)
        app.removeTranslator(m_qt.get());
    m_program.reset();
    m_qt.reset();
}
