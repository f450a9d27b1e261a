#include "AddFolderCommand.h"
#include "ConversionRun.h"
#include "ErrorReport.h"
#include "FileListModel.h"
#include "Form1.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include "PseudoTranslator.h"
#include "QtInputBox.h"
#include "QtMessageBoxes.h"
#include "ReportBox.h"
#include "SampleEndReport.h"
#include "Samples.h"
#include "ShownTexts.h"
#include "TestServices.h"
#include <functional>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The window and its boxes in a made-up language: every text a person reads or hears must have
// come through translation (paths, numbers and what the user gave aside) and must fit its room
// although it is 40 % longer than the English. A text that is built without tr() shows up here,
// in English, before a translator misses it.
class TestPseudoLanguage : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    PseudoTranslator m_translator;

    QString path(const QString& name) const
    {
        return QDir::toNativeSeparators(m_root.filePath(name));
    }

    // Paths and names are the user's, longest first; the product's name and its address are
    // names too.
    QStringList given() const
    {
        return {path("in/memo.amr"),      path("in"),
                QStringLiteral("memo"),   QStringLiteral(".amr"),
                QStringLiteral(".mp3"),   ProductInfo::Name,
                ProductInfo::SupportEmail};
    }

    // Every shown text that did not come through translation, and every text that is cut.
    static QStringList faults(QWidget& top, const QStringList& given)
    {
        QStringList faults;
        for (const ShownTexts::Text& text : ShownTexts::of(top)) {
            const QString rest = PseudoTranslator::untranslated(text.text, given);
            if (!rest.isEmpty())
                faults << QStringLiteral("not translated: %1 \"%2\"").arg(text.where, text.text);
        }
        for (const QString& cut : ShownTexts::cut(top))
            faults << QStringLiteral("cut: ") + cut;
        return faults;
    }

    // Runs `look` on the box once it is open, then closes it (Escape, as a user would).
    static void whenOpen(const std::function<void(QDialog&)>& look)
    {
        QTimer::singleShot(0, [look] {
            QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QTRY_VERIFY(box->isVisible());
            look(*box);
            box->reject();
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        for (const char* folder : {"program/Samples", "Desktop", "temp", "in"})
            QVERIFY(QDir().mkpath(path(folder)));
        // The skin the program carries pads the buttons: the captions must fit with it.
        QVERIFY(QDir().mkpath(path("program/x")));
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/x/o.cjs"),
                            path("program/x/o.cjs")));
        QVERIFY(qApp->installTranslator(&m_translator));
    }

    void cleanupTestCase() { qApp->removeTranslator(&m_translator); }

    // The marks and the residue finder themselves: a plain text is caught, a marked one with
    // the user's path in it is not.
    void untranslatedTextsAreFound_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rest");
        QTest::newRow("plain") << "Start Converting"
                               << "StartConverting";
        QTest::newRow("marked") << PseudoTranslator::pseudo("Start Converting") << "";
        QTest::newRow("marked quoting marked")
            << PseudoTranslator::pseudo("Used with \"" + PseudoTranslator::pseudo("Save") + "\"")
            << "";
        QTest::newRow("marked then plain")
            << PseudoTranslator::pseudo("Processing: ") + "memo 3.amr at line"
            << "atline";
        QTest::newRow("numbers only") << "128 / 12"
                                      << "";
    }
    void untranslatedTextsAreFound()
    {
        QFETCH(QString, text);
        QFETCH(QString, rest);
        QCOMPARE(PseudoTranslator::untranslated(text, {"memo", ".amr"}), rest);
    }

    void window()
    {
        TestServices fakes;
        fakes.environment.programPath = path("program");
        fakes.environment.desktopPath = path("Desktop");
        fakes.environment.variables.insert("TEMP", path("temp"));
        fakes.random.fixed = 0.5;
        Form1 form(fakes.services);
        form.Form_Load();
        form.fileList()->appendMany({path("in/memo.amr")});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The bitrates' names are the conversion core's words.
        QStringList given = this->given();
        for (int i = 0; i < form.Combo1()->count(); ++i)
            given << form.Combo1()->itemText(i);
        const QStringList found = faults(form, given);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QCOMPARE(form.PushButton2()->text(), PseudoTranslator::pseudo("Start Converting"));
    }

    void messageBox()
    {
        QStringList found{QStringLiteral("no box")};
        whenOpen([&](QDialog& box) { found = faults(box, given()); });
        QtMessageBoxes().askYesNo(ProductInfo::Name, Samples::OpenFolderQuestion());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void inputBox()
    {
        QStringList found{QStringLiteral("no box")};
        whenOpen([&](QDialog& box) { found = faults(box, given()); });
        QtInputBox().ask(ProductInfo::Name, AddFolderCommand::ExtensionPrompt(),
                         AddFolderCommand::ProposedExtension);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void errorReportBox()
    {
        QtMessageBoxes messages;
        QStringList found{QStringLiteral("no box")};
        // The failure's own description is the system's; the procedure's path is the program's
        // address of the failing line, never translated.
        const QString description = path("in/memo.amr");
        const QStringList given = QStringList{ProcedurePaths::FormLoad} + this->given();
        whenOpen([&](QDialog& box) { found = faults(box, given); });
        ErrorReport(messages).report(description, ProcedurePaths::FormLoad, 130);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    void endBoxWithDetails()
    {
        SampleEndReport end(m_root.filePath(QStringLiteral("in")), 12);
        // The counts and the reasons too are said in the person's language.
        const QStringList given = this->given();
        QStringList found{QStringLiteral("no box")};
        QStringList withDetails{QStringLiteral("no box")};
        whenOpen([&](QDialog& dialog) {
            auto& box = static_cast<ReportBox&>(dialog);
            found = faults(box, given);
            QTest::mouseClick(box.detailsButton(), Qt::LeftButton);
            QVERIFY(!box.detailsTable()->isHidden());
            withDetails = faults(box, given);
        });
        QtMessageBoxes().report(ProductInfo::Name, end.report());
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY2(withDetails.isEmpty(), qPrintable(withDetails.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudolanguage.moc"
