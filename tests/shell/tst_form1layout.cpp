/*
 * Builds a fresh Form1 over its own TestServices in every test and reads the widgets back: type,
 * caption, parent, geometry and font per control from a data table, then window flags, fixed size,
 * focus chain, start focus and background colours. Design coordinates are stored in twips and
 * turned into pixels by pixels(), so each row can be checked against the design figures directly.
 * The background test writes a skin file under a temporary program path, runs ApplySkin, and
 * compares both the palette and the grabbed pixels.
 */
#include "FileListView.h"
#include "Form1.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

// The main window as designed, before start-up brings it into its working state: every control
// with its kind, caption, font, container, place and tab order; its fixed size; its colours.
class TestForm1Layout : public QObject
{
    Q_OBJECT

private:
    // Which of the three font sets a control must carry; controls() maps each to a family, point
    // size and boldness.
    enum class Font { Window, PushButton, Command1 };

    // Design geometry is in twips; fifteen make a pixel at 96 dots per inch.
    static int pixels(int twips) { return qRound(twips / 15.0); }

    // Returns the text a user reads on the control, trying each widget type in turn; a list view
    // or any other type gives an empty string, which is what the ListView1 row expects.
    static QString caption(const QWidget* control)
    {
        if (const auto* bar = qobject_cast<const TextProgressBar*>(control))
            return bar->barText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            return button->text();
        if (const auto* frame = qobject_cast<const QGroupBox*>(control))
            return frame->title();
        if (const auto* text = qobject_cast<const QLineEdit*>(control))
            return text->text();
        if (const auto* combo = qobject_cast<const QComboBox*>(control))
            return combo->currentText();
        return QString();
    }

    // Built once as a function-local static; tabOrder() keeps only names from this list, so
    // controls outside it, such as Check1, do not affect the comparison.
    static const QStringList& designTabOrder()
    {
        static const QStringList names{"Command1",   "ListView1",   "ProgressBar1", "PushButton1",
                                       "PushButton", "PushButton2", "PushButton4",  "PushButton5",
                                       "Frame2",     "Combo1",      "Frame3",       "Option2",
                                       "Option1",    "Frame1",      "Text1",        "PushButton7"};
        return names;
    }

private slots:
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("twips"); // height 0: follows the font
        QTest::addColumn<Font>("font");
        const auto row = [](const char* name, const char* kind, const char* text,
                            const char* container, QRect twips, Font font) {
            QTest::newRow(name) << name << kind << text << container << twips << font;
        };
        // Command1 sits at x -720 twips, that is -48 pixels, left of the window's edge, so no
        // mouse can reach it.
        row("Command1", "QPushButton", "Command1", "Form1", {-720, 2640, 615, 495}, Font::Command1);
        // 7800 by 2535 twips give a list 520 by 169 pixels.
        row("ListView1", "QTreeView", "", "Form1", {120, 120, 7800, 2535}, Font::Window);
        row("ProgressBar1", "QProgressBar", "Progress Bar", "Form1", {120, 7050, 7800, 405},
            Font::Window);
        row("PushButton1", "QPushButton", "Add AMR File(s)", "Form1", {120, 2750, 3840, 405},
            Font::PushButton);
        row("PushButton", "QPushButton", "Add All AMR File(s) In Folder", "Form1",
            {4080, 2750, 3840, 405}, Font::PushButton);
        row("PushButton2", "QPushButton", "Start Converting", "Form1", {120, 6525, 7800, 405},
            Font::PushButton);
        row("PushButton4", "QPushButton", "Clear List", "Form1", {120, 3260, 3840, 405},
            Font::PushButton);
        row("PushButton5", "QPushButton", "Load Sample/Example Files", "Form1",
            {4080, 3260, 3840, 405}, Font::PushButton);
        row("Frame2", "QGroupBox", "Kilobits Per Second", "Form1", {120, 3710, 7800, 800},
            Font::Window);
        // Narrowed from the design's 7320 to make room for "Even out loudness".
        row("Combo1", "QComboBox", "", "Frame2", {240, 300, 3240, 0}, Font::Window);
        row("Frame3", "QGroupBox", "Save Option", "Form1", {120, 4590, 7800, 1815}, Font::Window);
        row("Option2", "QRadioButton", "Save results in folder of original file", "Frame3",
            {240, 1410, 3615, 255}, Font::Window);
        row("Option1", "QRadioButton", "Save results to this folder:", "Frame3",
            {240, 300, 3615, 255}, Font::Window);
        row("Frame1", "QGroupBox", "", "Frame3", {480, 510, 6840, 810}, Font::Window);
        row("Text1", "QLineEdit", "", "Frame1", {240, 300, 5670, 345}, Font::Window);
        row("PushButton7", "QPushButton", "...", "Frame1", {6000, 300, 600, 345}, Font::PushButton);
    }
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, container);
        QFETCH(QRect, twips);
        QFETCH(Font, font);
        TestServices fakes;
        Form1 form(fakes.services);
        const auto* control = form.findChild<QWidget*>(name);
        QVERIFY(control);
        // inherits() takes the class name as a C string; on failure the message shows the class
        // actually built.
        QVERIFY2(control->inherits(kind.toLatin1().constData()),
                 control->metaObject()->className());
        QCOMPARE(caption(control), text);
        // The container is matched by the parent's objectName, so the form itself must be named
        // "Form1" for top-level rows.
        QCOMPARE(control->parentWidget()->objectName(), container);

        // For example 405 twips give 27 pixels; a zero height falls back to the control's
        // sizeHint.
        const int height = twips.height() ? pixels(twips.height()) : control->sizeHint().height();
        QCOMPARE(control->geometry(),
                 QRect(pixels(twips.x()), pixels(twips.y()), pixels(twips.width()), height));

        const QFont shown = control->font();
        switch (font) {
        case Font::Window:
            QCOMPARE(shown.family(), QStringLiteral("Arial"));
            QCOMPARE(shown.pointSizeF(), 9.0);
            QVERIFY(shown.bold());
            break;
        case Font::PushButton:
            QCOMPARE(shown.family(), QStringLiteral("Arial"));
            QCOMPARE(shown.pointSizeF(), 11.25);
            QVERIFY(shown.bold());
            break;
        case Font::Command1:
            QCOMPARE(shown.family(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(shown.pointSizeF(), 8.25);
            QVERIFY(!shown.bold());
            break;
        }
    }

    // "Even out loudness" stands in the bitrate frame right of the bitrate box, as high as the
    // box and level with it; the box still shows its longest entry whole; Tab goes from the box
    // to it.
    void evenLoudnessBesideTheBitrateBox()
    {
        TestServices fakes;
        Form1 form(fakes.services);
        form.Form_Load();
        QCheckBox* check = form.Check1();
        QComboBox* combo = form.Combo1();
        QCOMPARE(check->parentWidget(), form.Frame2());
        QCOMPARE(check->text(), QStringLiteral("Even out loudness"));
        // 3720 twips put the box at x 248 and 3840 make it 256 pixels wide; y and height are taken
        // from the combo box so both stand level.
        QCOMPARE(check->geometry(), QRect(pixels(3720), combo->y(), pixels(3840), combo->height()));
        QVERIFY(form.Frame2()->contentsRect().contains(check->geometry()));
        QVERIFY(check->x() > combo->geometry().right());
        QVERIFY(check->sizeHint().width() <= check->width());
        QVERIFY(check->sizeHint().height() <= check->height());
        QCOMPARE(check->font(), form.font());
        // Widest item text in the combo's own font, to compare with the edit field the style
        // leaves beside the arrow.
        int longest = 0;
        for (int i = 0; i < combo->count(); ++i)
            longest = std::max(longest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // initFrom fills only the generic option fields, so editable is set by hand to get the
        // field of an editable box.
        option.editable = true;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        QVERIFY2(longest <= field.width(),
                 qPrintable(QString("%1 > %2").arg(longest).arg(field.width())));
        // Focus and Tab handling need an active window, so the form is shown and activated before
        // the key press.
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        combo->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(check));
    }

    void windowAsDesigned()
    {
        TestServices fakes;
        Form1 form(fakes.services);
        QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(form.font().family(), QStringLiteral("Arial"));
        QCOMPARE(form.font().pointSizeF(), 9.0);
        QVERIFY(form.font().bold());
        QVERIFY(form.Combo1()->isEditable());
        QVERIFY(form.Option1()->isChecked());
        QVERIFY(!form.Option2()->isChecked());
        QCOMPARE(form.ProgressBar1()->minimum(), 0);
        QCOMPARE(form.ProgressBar1()->maximum(), 100);
        QVERIFY(!form.ListView1()->rootIsDecorated());
        // One group: choosing one option clears the other.
        form.Option2()->setChecked(true);
        QVERIFY(!form.Option1()->isChecked());
    }

    void fixedSize()
    {
        TestServices fakes;
        Form1 form(fakes.services);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // 8040 by 7560 twips divide by 15 to 536 by 504 pixels.
        QCOMPARE(form.size(), QSize(536, 504));
        QCOMPARE(form.size(), QSize(pixels(8040), pixels(7560)));
        // Equal minimum and maximum make the size fixed; the resize to 800 by 700 that follows
        // must change neither the window nor the list.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const QRect listBefore = form.ListView1()->geometry();
        form.resize(800, 700);
        QCoreApplication::processEvents();
        QCOMPARE(form.size(), QSize(536, 504));
        QCOMPARE(form.ListView1()->geometry(), listBefore);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void tabOrder()
    {
        TestServices fakes;
        Form1 form(fakes.services);
        QStringList chain;
        QWidget* widget = form.Command1();
        // Follows nextInFocusChain from Command1 until the chain comes round to it again; the
        // contains check keeps only the first visit of each name.
        do {
            if (designTabOrder().contains(widget->objectName()) &&
                !chain.contains(widget->objectName()))
                chain << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != form.Command1());
        QCOMPARE(chain, designTabOrder());
    }

    void focusAtStartAndFirstTab()
    {
        TestServices fakes;
        Form1 form(fakes.services);
        form.show();
        // The window must be active before the focus widget can be read.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // At start the focus lies on Command1, and one Tab moves it to the list.
        QCOMPARE(QApplication::focusWidget(), form.Command1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form.ListView1());
    }

    // Without the skin the window, its frames and option buttons are white; with it, they take
    // the system's button face. Both as the palette says and as the window is painted.
    void backgrounds_data()
    {
        QTest::addColumn<bool>("skin");
        QTest::newRow("without skin") << false;
        QTest::newRow("with skin") << true;
    }
    void backgrounds()
    {
        QFETCH(bool, skin);
        QTemporaryDir program;
        TestServices fakes;
        fakes.environment.programPath = program.path();
        if (skin) {
            // The skin is the file x/o.cjs under the program path; its content only has to exist
            // and parse, the colours are what is checked.
            QVERIFY(QDir(program.path()).mkdir(QStringLiteral("x")));
            QFile file(program.filePath(QStringLiteral("x/o.cjs")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("QPushButton { font-style: italic; }");
        }
        Form1 form(fakes.services);
        // ApplySkin is run on the form before any colour is read.
        form.shell().ApplySkin(&form);
        const QColor face = QApplication::palette().color(QPalette::Button);
        // The button face must differ from white, or the two rows could not be told apart.
        QVERIFY(face != QColor(Qt::white));
        const QColor expected = skin ? face : QColor(Qt::white);
        for (QWidget* widget :
             std::initializer_list<QWidget*>{&form, form.Frame1(), form.Frame2(), form.Frame3(),
                                             form.Option1(), form.Option2()}) {
            const QString name = widget->objectName();
            QVERIFY2(widget->palette().color(widget->backgroundRole()) == expected,
                     qPrintable(name));
            // Without autoFillBackground the palette colour would not be painted, so the grab
            // would not show it.
            QVERIFY2(widget->autoFillBackground(), qPrintable(name));
            QVERIFY2(shownBackground(widget) == expected, qPrintable(name));
        }
        // The list and the folder box keep their own colours.
        QCOMPARE(form.Text1()->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
        QCOMPARE(form.ListView1()->palette().color(QPalette::Base),
                 QApplication::palette().color(QPalette::Base));
    }

private:
    // The colour painted at a spot where only the background shows: left of the controls for
    // the window, above the frame line for a frame, between the round mark and the caption for
    // an option. Right of the caption is no such spot: where "Arial" is missing, a wider font
    // stands in and the caption runs to the button's edge.
    static QColor shownBackground(QWidget* widget)
    {
        // Grabbing renders the widget off screen, so the colour comes from real painting, not only
        // from the palette.
        const QImage image = widget->grab().toImage();
        // Row 1 at mid-width lies above a group box's frame line, where only background is
        // painted.
        if (qobject_cast<QGroupBox*>(widget))
            return image.pixelColor(widget->width() / 2, 1);
        if (const auto* option = qobject_cast<QRadioButton*>(widget)) {
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = option->text();
            const QRect mark =
                option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
            const QRect caption =
                option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            // An invalid QColor never equals the expected colour, so a missing gap fails the check
            // instead of reading a wrong spot.
            if (caption.left() - mark.right() < 3)
                return QColor(); // no gap between them: nothing to look at, and the check fails
            // Midway between the mark and the caption, for example mark ending at 12 and caption
            // starting at 18 gives x 15.
            return image.pixelColor((mark.right() + caption.left()) / 2, mark.center().y());
        }
        // Controls begin at 120 twips, 8 pixels, so x 3 is left of all of them; y 250 lies within
        // the 504-pixel height.
        return image.pixelColor(3, 250);
    }
};

// QTEST_MAIN creates the QApplication the widgets need; the moc include follows because the
// Q_OBJECT class lives in this source file.
QTEST_MAIN(TestForm1Layout)
#include "tst_form1layout.moc"
