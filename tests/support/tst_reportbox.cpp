// The box at the end of a run, as it shows: whatever the paths, reasons and font, each line
// stays inside the box, a failed file leads with its name and reason and its folder gives way
// in the middle; "Show Details..." shows every entry in a table to select and copy; OK is the
// default and the action sits beside it.
#include "MessageReport.h"
#include "ReportBox.h"
#include "ReportLine.h"
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTest>

namespace {

// A report of `count` failed files, each `depth` folders deep under folders of long names.
MessageReport failures(int count, int depth, const QString& reason)
{
    MessageReport report;
    report.lead = QStringLiteral("Done.\r\n\r\n1 file converted, %1 not.").arg(count);
    report.heading = QStringLiteral("Not converted (%1):").arg(count);
    QString folder = QStringLiteral("/home/someone");
    for (int i = 0; i < depth; ++i)
        folder += QStringLiteral("/Phone backup - Samsung Galaxy S%1 - voice recorder").arg(i);
    for (int i = 1; i <= count; ++i) {
        const MessageReport::Entry entry{QStringLiteral("memo %1.amr").arg(i), folder, reason};
        report.details << entry;
        if (i <= 10)
            report.named << entry;
    }
    if (count > 10)
        report.more =
            QStringLiteral("... and %1 more (Show Details... lists them all).").arg(count - 10);
    return report;
}

} // namespace

class TestReportBox : public QObject
{
    Q_OBJECT

private slots:
    void init() { QApplication::setFont(m_font); }
    void initTestCase() { m_font = QApplication::font(); }

    void everyLineStaysInTheBox_data()
    {
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("reason");
        const QString shortReason = QStringLiteral("it no longer exists");
        const QString longReason = QStringLiteral("the MP3 cannot be written: No space left on "
                                                  "device; the earlier MP3 was kept");
        const QString noSpaces = QString(120, QLatin1Char('x'));
        QTest::newRow("two short") << 9 << 2 << 1 << shortReason;
        QTest::newRow("14 under long paths") << 9 << 14 << 6 << longReason;
        QTest::newRow("14 under long paths, large font") << 20 << 14 << 6 << longReason;
        QTest::newRow("a reason without spaces, large font") << 24 << 3 << 2 << noSpaces;
        QTest::newRow("one, very large font") << 36 << 1 << 4 << longReason;
    }
    void everyLineStaysInTheBox()
    {
        QFETCH(int, points);
        QFETCH(int, count);
        QFETCH(int, depth);
        QFETCH(QString, reason);
        QFont font = m_font;
        font.setPointSize(points);
        QApplication::setFont(font);

        const MessageReport report = failures(count, depth, reason);
        ReportBox box(QStringLiteral("Quillmere"), report);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QRect screen = box.screen()->availableGeometry();
        QVERIFY2(box.width() <= screen.width() && box.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));

        QStringList entryLines;
        QStringList folderLines;
        for (ReportLine* line : box.lines()) {
            // The line lies inside the box's width, and what it shows fits its own width.
            const QRect inBox(line->mapTo(&box, QPoint(0, 0)), line->size());
            QVERIFY2(inBox.left() >= 0 && inBox.right() < box.width(), qPrintable(line->text()));
            const QFontMetrics metrics(line->font());
            const QStringList shown = line->shownLines();
            // (The space where a line breaks hangs past its end, unseen.)
            for (const QString& part : shown)
                QVERIFY2(metrics.horizontalAdvance(part.trimmed()) <= line->contentsRect().width(),
                         qPrintable(part));
            // Nothing is cut off at the bottom: a wrapped line has the height of all its parts.
            QVERIFY2(line->height() >= line->heightForWidth(line->width()),
                     qPrintable(line->text()));
            if (line->fit() == ReportLine::Fit::Wrap) {
                QCOMPARE(shown.join(QString()), line->text());
                if (line->text().startsWith(QLatin1String("memo ")))
                    entryLines << line->text();
            } else {
                folderLines << line->text();
                // A folder too long for the box keeps both its ends.
                const QString folder = shown.first();
                QVERIFY(folder.startsWith(QLatin1String("in /home")));
                QVERIFY2(folder.endsWith(line->text().right(3)), qPrintable(folder));
            }
        }
        QStringList expected;
        for (const MessageReport::Entry& entry : report.named)
            expected << entry.name + QStringLiteral(": ") + reason;
        QCOMPARE(entryLines, expected);
        QCOMPARE(folderLines.size(), report.named.size());
        QVERIFY(box.okButton()->isDefault());
        QCOMPARE(box.okButton()->text().remove(QLatin1Char('&')), QStringLiteral("OK"));
    }

    void theDetailsAreATableToSelectAndCopy()
    {
        MessageReport report = failures(14, 3, QStringLiteral("it is a folder"));
        report.actions << MessageReport::Action{QStringLiteral("Open Folder"), [] {}};
        ReportBox box(QStringLiteral("Quillmere"), report);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTableWidget* table = box.detailsTable();
        QVERIFY(table);
        QVERIFY(!table->isVisible());
        QCOMPARE(box.actionButtons().value(0)->text(), QStringLiteral("Open Folder"));
        QVERIFY(box.okButton()->isDefault());

        const int before = box.height();
        box.detailsButton()->click();
        QTRY_VERIFY(table->isVisible());
        QCOMPARE(box.detailsButton()->text(), ReportBox::hideDetailsCaption());
        QVERIFY(box.height() > before);
        QCOMPARE(table->rowCount(), 14);
        QCOMPARE(table->columnCount(), 3);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Folder"));
        QCOMPARE(table->item(13, 0)->text(), QStringLiteral("memo 14.amr"));
        QCOMPARE(table->item(13, 1)->text(), report.details[13].folder);
        QCOMPARE(table->item(13, 2)->text(), QStringLiteral("it is a folder"));
        QVERIFY(table->horizontalHeader()->sectionResizeMode(0) == QHeaderView::Interactive);

        // Selected with the keyboard, copied with Ctrl+C: one line a row, tabs between.
        table->setFocus();
        table->selectRow(12);
        QTest::keyClick(table, Qt::Key_Down, Qt::ShiftModifier);
        QApplication::clipboard()->clear();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QStringLiteral("memo 13.amr\t%1\tit is a folder\n"
                                              "memo 14.amr\t%1\tit is a folder")
                                   .arg(report.details[0].folder);
        QTRY_COMPARE(QApplication::clipboard()->text(), copied);

        // The box, and the table with it, can be made bigger by hand.
        const QSize bigger = box.size() + QSize(120, 80);
        const int tableHeight = table->height();
        box.resize(bigger);
        QTRY_COMPARE(box.size(), bigger);
        QTRY_VERIFY(table->height() > tableHeight);
    }

    // Tab goes round the box's buttons, and the table of details once it shows, each a stop a
    // person sees and a screen reader can name: in the table the arrows move, Tab leaves it.
    void tabStopsAreNamedAndSeen()
    {
        MessageReport report = failures(14, 3, QStringLiteral("it is a folder"));
        report.actions << MessageReport::Action{QStringLiteral("Open Folder"), [] {}};
        ReportBox box(QStringLiteral("Quillmere"), report);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        for (const bool details : {false, true}) {
            if (details)
                box.detailsButton()->click();
            QTRY_VERIFY(QApplication::focusWidget());
            QWidget* const start = QApplication::focusWidget();
            QList<QWidget*> stops{start};
            for (int press = 0; press < 12; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (QApplication::focusWidget() == start)
                    break;
                stops << QApplication::focusWidget();
            }
            QCOMPARE(QApplication::focusWidget(), start);
            QStringList names;
            for (QWidget* stop : stops) {
                QVERIFY2(stop->isVisible(), stop->metaObject()->className());
                const auto* button = qobject_cast<QAbstractButton*>(stop);
                names << (button ? button->text().remove(QLatin1Char('&'))
                                 : stop->accessibleName());
            }
            QStringList expected{details ? ReportBox::hideDetailsCaption()
                                         : ReportBox::showDetailsCaption(),
                                 "Open Folder", "OK"};
            if (details)
                expected.prepend("Details");
            // From where the focus was, in the order the box shows them.
            while (names.first() != expected.first())
                names.append(names.takeFirst());
            QCOMPARE(names, expected);
        }
        // Inside the table the arrows move from row to row.
        box.detailsTable()->setFocus();
        box.detailsTable()->setCurrentCell(0, 0);
        QTest::keyClick(box.detailsTable(), Qt::Key_Down);
        QCOMPARE(box.detailsTable()->currentRow(), 1);
    }

    // An action with a deed does it and leaves the box open; one without closes the box as
    // chosen; Enter takes OK.
    void actionsAndOkCloseTheBoxTheirWay()
    {
        MessageReport report = failures(1, 1, QStringLiteral("it is a folder"));
        int deeds = 0;
        report.actions << MessageReport::Action{QStringLiteral("Convert Again"), {}}
                       << MessageReport::Action{QStringLiteral("Open Folder"), [&] { ++deeds; }};
        {
            ReportBox box(QStringLiteral("Quillmere"), report);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            box.actionButtons().value(1)->click();
            QCOMPARE(deeds, 1);
            QVERIFY(box.isVisible());
            box.actionButtons().value(0)->click();
            QCOMPARE(box.result(), ReportBox::firstAction);
            QVERIFY(!box.isVisible());
        }
        {
            ReportBox box(QStringLiteral("Quillmere"), report);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // Enter takes the default button, OK.
            QTest::keyClick(&box, Qt::Key_Return);
            QCOMPARE(box.result(), int(QDialog::Accepted));
        }
    }

private:
    QFont m_font;
};

QTEST_MAIN(TestReportBox)
#include "tst_reportbox.moc"
