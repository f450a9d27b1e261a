/*
 * Drives the main window's pointer kind by mouse moves and checks the kind that results and the
 * shape each control shows. Each case gets a fresh, exposed window from init, with the mouse
 * placed outside it, and cleanup destroys it. A move either goes through QTest::mouseMove on the
 * window or is sent directly as a QMouseEvent to the widget under the point, so every rule is
 * checked on both paths. control turns a data-table name into a widget, spotOver picks a point
 * actually over it, and rules and journeys read the form's pointer kind after each move.
 */
#include "FileListView.h"
#include "Form1.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The window-wide pointer kind and its two rules: push buttons show the custom pointer (99);
// the surface, the frames, the list and the folder box the arrow (0); the bitrate box, the
// options and the bar change nothing; the hourglass (11) of a long command stays.
class TestForm1Pointer : public QObject
{
    Q_OBJECT

private:
    // Each data row is added once per route, so both ways a move can reach the window meet the
    // same expectation.
    enum class Route { WindowSystem, SentEvent };

    TestServices m_fakes;
    // Recreated by init and destroyed by cleanup, so no pointer kind carries over from one case to
    // the next.
    std::unique_ptr<Form1> m_form;

    // Three names are not object names: the form itself, and the header and the combo box's line
    // edit, which are inner widgets. Every other name goes through findChild, which gives null
    // when no child has that object name.
    QWidget* control(const QString& name) const
    {
        if (name == QLatin1String("surface"))
            return m_form.get();
        if (name == QLatin1String("header"))
            return m_form->ListView1()->header();
        if (name == QLatin1String("Combo1 field"))
            return m_form->Combo1()->lineEdit();
        return m_form->findChild<QWidget*>(name);
    }

    // The pointer the window shows at a control: its own, or the nearest one above it.
    Qt::CursorShape shownAt(const QString& name) const { return control(name)->cursor().shape(); }

    // A point of the window, centre first, where the mouse is over the control itself: over
    // the control or its own inner parts, and for the window and the frames over their bare
    // surface.
    QPoint spotOver(QWidget* target) const
    {
        // The window and the group boxes count only where no child lies on top of them, so a point
        // over a button inside a frame is not a point over the frame.
        const bool bare = target == m_form.get() || qobject_cast<QGroupBox*>(target);
        // The target's rectangle in the form's coordinates, which is what childAt takes.
        const QRect area(target->mapTo(m_form.get(), QPoint(0, 0)), target->size());
        // Centre first, then a grid every 3 pixels inside the border. For example, a 10 by 10 area
        // at (0,0) adds x and y values of 1, 4 and 7.
        QList<QPoint> candidates{area.center()};
        for (int y = area.top() + 1; y < area.bottom(); y += 3)
            for (int x = area.left() + 1; x < area.right(); x += 3)
                candidates << QPoint(x, y);
        for (const QPoint& p : std::as_const(candidates)) {
            QWidget* under = m_form->childAt(p);
            // For a bare target, a point counts when childAt returns the target itself, or returns
            // null when the target is the window. For any other target, a descendant under the
            // point also counts, such as a view's viewport.
            if (bare ? (under == target || (!under && target == m_form.get()))
                     : (under == target || target->isAncestorOf(under)))
                return p;
        }
        // Ends the whole test run when every candidate point is covered by another widget.
        qFatal("no free spot over %s", qPrintable(target->objectName()));
    }

    void moveOver(const QString& name, Route route)
    {
        const QPoint p = spotOver(control(name));
        if (route == Route::WindowSystem) {
            QTest::mouseMove(m_form.get(), p);
        } else {
            // childAt gives the deepest visible child at the point. When there is none, the form
            // receives the event, with the point converted to the receiver's local coordinates and
            // to global ones.
            QWidget* under = m_form->childAt(p);
            QWidget* receiver = under ? under : m_form.get();
            const QPointF local = receiver->mapFrom(m_form.get(), p);
            QMouseEvent move(QEvent::MouseMove, local, receiver->mapToGlobal(local), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(receiver, &move);
        }
        // Delivers whatever the move queued, so the kind is up to date before the caller reads it.
        QCoreApplication::processEvents();
    }

    // Two rows per case, one per route, with the route named in the row's title.
    static void addRoutes(const char* name, int start, const QString& over, int expected)
    {
        QTest::addRow("%s (window system)", name)
            << Route::WindowSystem << start << over << expected;
        QTest::addRow("%s (sent event)", name) << Route::SentEvent << start << over << expected;
    }

private slots:
    void init()
    {
        m_fakes.environment.programPath = QCoreApplication::applicationDirPath();
        m_form = std::make_unique<Form1>(m_fakes.services);
        m_form->show();
        // The window must be exposed and laid out before childAt and the mouse moves give
        // meaningful results.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        // Start every case away from the window.
        QTest::mouseMove(m_form.get(), QPoint(-50, -50));
    }
    void cleanup() { m_form.reset(); }

    void startsAsArrow() { QCOMPARE(m_form->pointer().kind(), 0); }

    void rules_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("over");
        QTest::addColumn<int>("expected");
        // Buttons turn kind 0 into 99, arrow places turn 99 into 0, neutral places keep both 99
        // and 0, and kind 11 survives a move over every control.
        const QStringList buttons{"PushButton1", "PushButton",  "PushButton2",
                                  "PushButton4", "PushButton5", "PushButton7"};
        const QStringList arrowPlaces{"surface",   "Frame1", "Frame2", "Frame3",
                                      "ListView1", "header", "Text1"};
        const QStringList neutral{"Combo1", "Option1", "Option2", "ProgressBar1"};
        for (const QString& button : buttons)
            addRoutes(qPrintable("idle over " + button), 0, button, 99);
        for (const QString& place : arrowPlaces)
            addRoutes(qPrintable("custom over " + place), 99, place, 0);
        for (const QString& place : neutral) {
            addRoutes(qPrintable("custom over " + place), 99, place, 99);
            addRoutes(qPrintable("arrow over " + place), 0, place, 0);
        }
        // The three lists join into 17 names, giving 34 hourglass rows over the two routes.
        for (const QString& place : buttons + arrowPlaces + neutral)
            addRoutes(qPrintable("hourglass over " + place), 11, place, 11);
    }
    void rules()
    {
        QFETCH(Route, route);
        QFETCH(int, start);
        QFETCH(QString, over);
        QFETCH(int, expected);
        // The starting kind is set directly, followed by exactly one move.
        m_form->pointer().setKind(start);
        moveOver(over, route);
        QCOMPARE(m_form->pointer().kind(), expected);
    }

    void journeys_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QList<int>>("kinds");
        // No reset happens between the moves of a path, so each kind depends on the one before it.
        // For example, after PushButton1 gives 99, Combo1 and Option2 keep 99, and only Frame3
        // brings 0.
        for (const Route route : {Route::WindowSystem, Route::SentEvent}) {
            const char* how = route == Route::WindowSystem ? "window system" : "sent event";
            QTest::addRow("start converting, then the list (%s)", how)
                << route << QStringList{"PushButton2", "ListView1"} << QList<int>{99, 0};
            QTest::addRow("button, bitrate box, option, frame (%s)", how)
                << route << QStringList{"PushButton1", "Combo1", "Option2", "Frame3"}
                << QList<int>{99, 99, 99, 0};
            QTest::addRow("browse button, folder box, bar (%s)", how)
                << route << QStringList{"PushButton7", "Text1", "ProgressBar1", "PushButton5"}
                << QList<int>{99, 0, 0, 99};
            QTest::addRow("add button, then the list's header (%s)", how)
                << route << QStringList{"PushButton1", "header", "PushButton"}
                << QList<int>{99, 0, 99};
        }
    }
    void journeys()
    {
        QFETCH(Route, route);
        QFETCH(QStringList, path);
        QFETCH(QList<int>, kinds);
        QList<int> seen;
        for (const QString& name : path) {
            moveOver(name, route);
            seen << m_form->pointer().kind();
        }
        QCOMPARE(seen, kinds);
    }

    // The hourglass shows over the whole window, the text fields and the list's header
    // included; before and after, each of them shows its own pointer.
    void hourglassCoversEveryControl_data()
    {
        QTest::addColumn<QString>("over");
        QTest::addColumn<Qt::CursorShape>("own");
        QTest::newRow("folder box") << "Text1" << Qt::IBeamCursor;
        QTest::newRow("bitrate box's text field") << "Combo1 field" << Qt::IBeamCursor;
        QTest::newRow("list's header") << "header" << Qt::ArrowCursor;
        QTest::newRow("list") << "ListView1" << Qt::ArrowCursor;
        QTest::newRow("start converting") << "PushButton2" << Qt::ArrowCursor;
        QTest::newRow("option") << "Option2" << Qt::ArrowCursor;
        QTest::newRow("bar") << "ProgressBar1" << Qt::ArrowCursor;
    }
    void hourglassCoversEveryControl()
    {
        QFETCH(QString, over);
        QFETCH(Qt::CursorShape, own);
        // The control's own shape is checked first, so a later match proves the restore and not
        // just an unchanged default.
        QCOMPARE(shownAt(over), own);
        m_form->pointer().setKind(11);
        QCOMPARE(shownAt(over), Qt::WaitCursor);
        m_form->pointer().setKind(0);
        QCOMPARE(shownAt(over), own);
        // Passing through 99 before 11 shows that the hourglass also covers the custom kind, and
        // that 0 afterwards still restores each control's own shape.
        m_form->pointer().setKind(99);
        m_form->pointer().setKind(11);
        QCOMPARE(shownAt(over), Qt::WaitCursor);
        m_form->pointer().setKind(0);
        QCOMPARE(shownAt(over), own);
    }

    // What the window shows for each kind.
    void shownPointer()
    {
        // Without a custom image, kind 99 shows the plain arrow. Once an image is set, 99 shows
        // that bitmap with the hot spot it was given.
        m_form->pointer().setKind(11);
        QCOMPARE(m_form->cursor().shape(), Qt::WaitCursor);
        m_form->pointer().setKind(0);
        QCOMPARE(m_form->cursor().shape(), Qt::ArrowCursor);
        m_form->pointer().setKind(99);
        QCOMPARE(m_form->cursor().shape(), Qt::ArrowCursor);
        QPixmap image(32, 32);
        image.fill(Qt::red);
        // The image is set while the kind is 0 and is checked once the kind becomes 99.
        m_form->pointer().setKind(0);
        m_form->setCustomPointerImage(QCursor(image, 3, 4));
        m_form->pointer().setKind(99);
        QCOMPARE(m_form->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(m_form->cursor().hotSpot(), QPoint(3, 4));
        m_form->pointer().setKind(11);
        QCOMPARE(m_form->cursor().shape(), Qt::WaitCursor);
    }
};

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test, with
// init and cleanup around every one.
QTEST_MAIN(TestForm1Pointer)
#include "tst_form1pointer.moc"
