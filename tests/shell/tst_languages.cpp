/*
 * Installs each shipped translation into the application and checks the main window and the
 * end-of-run report box under it. initTestCase builds one temporary program tree, including the
 * skin file, which every window in the run reads. Each languages row installs its language, checks
 * Qt's own Cancel and the layout direction, then builds a window and a report box on fresh fake
 * services. It checks that no shown text is cut, that no glyph lacks a font, and that the paired
 * buttons keep their geometry. choosesFromTheSystemsLanguages checks the choice among system tags
 * alone, and cleanupTestCase installs English again at the end.
 */
#include "FileListModel.h"
#include "FileListView.h"
#include "Form1.h"
#include "ReportBox.h"
#include "SampleEndReport.h"
#include "ShownTexts.h"
#include "TestServices.h"
#include "Translations.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// Each shipped language in the window and its end box: chosen from the system's list or by
// code, shown in that language with Qt's own words beside ours, every text whole and drawn with
// real glyphs, right to left for Arabic. The English window keeps its design (tst_form1layout).
class TestLanguages : public QObject
{
    Q_OBJECT

private:
    // One tree shared by all cases. QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_root;
    // Shared by every row and by cleanupTestCase, so each install follows whatever the previous
    // row left installed.
    Translations m_translations;

    QString path(const QString& name) const
    {
        // Native separators, in the same spelling the program gets paths from the system.
        return QDir::toNativeSeparators(m_root.filePath(name));
    }

    // The glyphs no font has. Linux gets fonts for every shipped script from scripts/setup-deps;
    // a Windows without one for the language's script (a bare wine prefix) is told, not failed.
    static QStringList missingGlyphs(QWidget& top, [[maybe_unused]] const QString& language)
    {
#ifdef Q_OS_WIN
        // The writing system to ask about follows the locale: Simplified Han script, Japanese and
        // Arabic each have their own, and every other language falls back to Any.
        const QLocale locale(language);
        const QFontDatabase::WritingSystem system =
            locale.script() == QLocale::SimplifiedHanScript ? QFontDatabase::SimplifiedChinese
            : locale.language() == QLocale::Japanese        ? QFontDatabase::Japanese
            : locale.language() == QLocale::Arabic          ? QFontDatabase::Arabic
                                                            : QFontDatabase::Any;
        // With no font family for that writing system, the check is reported and skipped, and the
        // empty list lets the caller pass.
        if (QFontDatabase::families(system).isEmpty()) {
            qInfo("no font for %s here: its glyphs are not checked", qPrintable(locale.name()));
            return {};
        }
#endif
        QStringList missing;
        // Every text ShownTexts finds under top is checked against its own widget's font. Each
        // failure gives where the text is, the text itself, and what ShownTexts::missingGlyphs
        // returned.
        for (const ShownTexts::Text& text : ShownTexts::of(top)) {
            const QString fonts = ShownTexts::missingGlyphs(text.text, text.widget->font());
            if (!fonts.isEmpty())
                missing << text.where + QStringLiteral(" \"") + text.text +
                               QStringLiteral("\" in ") + fonts;
        }
        return missing;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        for (const char* folder : {"program/Samples", "Desktop", "temp"})
            QVERIFY(QDir().mkpath(path(folder)));
        // The skin the program carries pads the buttons: the captions must fit with it.
        QVERIFY(QDir().mkpath(path("program/x")));
        // QUILLMERE_SOURCE_DIR comes from the build. QFile::copy fails, and so does this case, if
        // the source is absent or the target already exists.
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/x/o.cjs"),
                            path("program/x/o.cjs")));
    }

    void cleanupTestCase()
    {
        // Returns the application to English after the last row, whichever language that row left
        // installed.
        m_translations.install(*qApp, QStringLiteral("en"));
    }

    void shipsEveryLanguage()
    {
        // Adding or removing a translation changes this exact, ordered list.
        QCOMPARE(Translations::shipped(), QStringList({"ar", "de", "es", "fr", "id", "it", "ja",
                                                       "pl", "pt_BR", "ru", "tr", "zh_CN"}));
    }

    // The system's languages in the user's order: the first one served wins, a country's variety
    // by its language, never another script's.
    void choosesFromTheSystemsLanguages_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        // A country tag falls back to its language, as de-AT gives de. pt-PT takes the only
        // Portuguese, pt_BR, while zh-TW, being traditional script, gets nothing. An English entry
        // ahead of the others ends the search with the empty result.
        QTest::newRow("exact") << QStringList{"de"} << "de";
        QTest::newRow("country of a language") << QStringList{"de-AT"} << "de";
        QTest::newRow("tag with underscore") << QStringList{"pt_BR"} << "pt_BR";
        QTest::newRow("Portugal's Portuguese") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("script and country") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("traditional Chinese") << QStringList{"zh-TW"} << "";
        QTest::newRow("first unserved, second served") << QStringList{"nb-NO", "fr-CA"} << "fr";
        QTest::newRow("English before the others") << QStringList{"en-GB", "de-DE"} << "";
        QTest::newRow("none served") << QStringList{"nb-NO", "ko-KR"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }
    void choosesFromTheSystemsLanguages()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(Translations::choose(wanted), chosen);
    }

    void languages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("start");  // the Start button's caption
        QTest::addColumn<QString>("cancel"); // Qt's own word, from qtbase's translation
        QTest::addColumn<bool>("rightToLeft");
        QTest::newRow("en") << "en"
                            << "Start Converting"
                            << "Cancel" << false;
        QTest::newRow("de") << "de"
                            << "Umwandlung starten"
                            << "Abbrechen" << false;
        QTest::newRow("fr") << "fr"
                            << "Lancer la conversion"
                            << "Annuler" << false;
        QTest::newRow("es") << "es"
                            << "Iniciar la conversión"
                            << "Cancelar" << false;
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Iniciar a conversão"
                               << "Cancelar" << false;
        QTest::newRow("it") << "it"
                            << "Avvia la conversione"
                            << "Annulla" << false;
        QTest::newRow("pl") << "pl"
                            << "Rozpocznij konwersję"
                            << "Anuluj" << false;
        QTest::newRow("ru") << "ru"
                            << "Начать преобразование"
                            << "Отмена" << false;
        QTest::newRow("tr") << "tr"
                            << "Dönüştürmeyi Başlat"
                            << "İptal" << false;
        QTest::newRow("zh_CN") << "zh_CN"
                               << "开始转换"
                               << "取消" << false;
        QTest::newRow("ja") << "ja"
                            << "変換開始"
                            << "キャンセル" << false;
        // Qt has no Indonesian of its own: its dialogs stay English.
        QTest::newRow("id") << "id"
                            << "Mulai Konversi"
                            << "Cancel" << false;
        QTest::newRow("ar") << "ar"
                            << "ابدأ التّحويل"
                            << "ألغِ" << true;
    }

    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, start);
        QFETCH(QString, cancel);
        QFETCH(bool, rightToLeft);
        // install returns the language it installed, or an empty string for English. The layout
        // direction checked just below follows from that install.
        QCOMPARE(m_translations.install(*qApp, language), language == "en" ? QString() : language);
        // QPlatformTheme is the context where Qt's dialog buttons take their words, so this shows
        // whether qtbase's translation came in with the program's own.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        const Qt::LayoutDirection direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        QCOMPARE(QGuiApplication::layoutDirection(), direction);

        // Fresh fakes for each row. The random value is fixed at 0.5, as in the run tests, where
        // it means no home-page visit.
        TestServices fakes;
        fakes.environment.programPath = path("program");
        fakes.environment.desktopPath = path("Desktop");
        fakes.environment.variables.insert("TEMP", path("temp"));
        fakes.random.fixed = 0.5;
        Form1 form(fakes.services);
        form.Form_Load();
        // One listed path, so the list shows a row. The file itself is never created.
        form.fileList()->appendMany({path("in/memo.amr")});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A non-empty style sheet shows that the skin copied in initTestCase was loaded, so its
        // padding is part of the fit check.
        QVERIFY(!form.styleSheet().isEmpty());
        QCOMPARE(form.PushButton2()->text(), start);
        QCOMPARE(form.layoutDirection(), direction);
        // cut lists the texts that do not fit their widgets. It is called again only to build the
        // failure message.
        QVERIFY2(ShownTexts::cut(form).isEmpty(),
                 qPrintable(ShownTexts::cut(form).join(QStringLiteral("; "))));
        QVERIFY2(missingGlyphs(form, language).isEmpty(),
                 qPrintable(missingGlyphs(form, language).join(QStringLiteral("; "))));

        // One factor for the whole design: paired buttons stay aligned, the margins even, and
        // the first of a pair stands where a reader starts.
        const QRect first = form.findChild<QPushButton*>("PushButton1")->geometry();
        // first is PushButton1, second is PushButton, and below is PushButton4. below must share
        // first's left edge and width, and the pair's widths may differ by at most one pixel.
        const QRect second = form.findChild<QPushButton*>("PushButton")->geometry();
        const QRect below = form.PushButton4()->geometry();
        QCOMPARE(below.left(), first.left());
        QCOMPARE(below.width(), first.width());
        QVERIFY(qAbs(first.width() - second.width()) <= 1);
        const QRect list = form.ListView1()->geometry();
        // The left margin is list.left(), and the right margin is the form width minus
        // list.right() minus 1. For example, in a 400-wide form, a list from 10 to 389 leaves 400
        // - 389 - 1 = 10 on the right.
        QVERIFY(qAbs(list.left() - (form.width() - list.right() - 1)) <= 1);
        // In a right-to-left layout, the first of the pair stands to the right of the second.
        QCOMPARE(first.left() > second.left(), rightToLeft);

        SampleEndReport end(path("in"), 12);
        ReportBox box(QStringLiteral("Quillmere"), end.report());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Opens the details so the table's texts are checked too, since the table is hidden until
        // then.
        QTest::mouseClick(box.detailsButton(), Qt::LeftButton);
        QVERIFY(!box.detailsTable()->isHidden());
        QCOMPARE(box.layoutDirection(), direction);
        QVERIFY2(ShownTexts::cut(box).isEmpty(),
                 qPrintable(ShownTexts::cut(box).join(QStringLiteral("; "))));
        QVERIFY2(missingGlyphs(box, language).isEmpty(),
                 qPrintable(missingGlyphs(box, language).join(QStringLiteral("; "))));
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot in order, between initTestCase
// and cleanupTestCase.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
