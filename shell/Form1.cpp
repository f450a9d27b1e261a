#include "Form1.h"

#include "AccessibleFactory.h"
#include "ConversionCommands.h"
#include "FileListCommands.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "LoudnessChoice.h"
#include "Services.h"
#include "StartUp.h"
#include "TextProgressBar.h"
#include "Twips.h"
#include "WidthFit.h"
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>

namespace {

QFont boldArial(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

void paintWhite(QWidget* widget)
{
    // Option buttons fill with their own background role, frames and the window with Window.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(widget->backgroundRole(), Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

QString Form1::command1Name()
{
    return tr("Quillmere: press Tab to reach the list of recordings");
}

Form1::Form1(Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_services(services), m_report(services.messages), m_settings(services.settings),
      m_shell(services.environment, services.random, services.desktop)
{
    // Before the first control: Qt keeps the interface a widget is first given.
    AccessibleFactory::install();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(boldArial(9));
    setFixedSize(twipsToPixels(8040), twipsToPixels(7560));
    paintWhite(this);
    createControls();
    fitToLanguage();
    setTabOrder();
    describeControls();

    m_fileListCommands = std::make_unique<FileListCommands>(
        *m_fileList, *m_listView1, m_pointer, m_services, m_settings, m_shell, m_report);
    m_conversionCommands = std::make_unique<ConversionCommands>(
        ConversionControls{*m_combo1, *m_check1, *m_option1, *m_option2, *m_frame1, *m_text1,
                           *m_progressBar1, *m_pushButton2},
        *m_fileList, m_pointer, m_services, m_settings, m_report);

    connectHandlers();
    tabToCheckedOption();
    m_command1->setFocus();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Form1::~Form1() = default;

void Form1::createControls()
{
    const auto pushButton = [this](const char* name, const QString& caption, QWidget* parent,
                                   const QRect& geometry) {
        auto* button = new QPushButton(caption, parent);
        button->setObjectName(QLatin1String(name));
        button->setFont(boldArial(11.25));
        button->setGeometry(geometry);
        button->setMouseTracking(true);
        // A move over a button is the button's alone; it must not reach the frame beneath.
        button->setAttribute(Qt::WA_NoMousePropagation);
        button->installEventFilter(this);
        return button;
    };
    const auto frame = [this](const char* name, const QString& caption, QWidget* parent,
                              const QRect& geometry) {
        auto* box = new QGroupBox(caption, parent);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(geometry);
        paintWhite(box);
        box->setMouseTracking(true);
        box->installEventFilter(this);
        return box;
    };

    m_command1 = new QPushButton(QStringLiteral("Command1"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    QFont sansSerif(QStringLiteral("MS Sans Serif"));
    sansSerif.setPointSizeF(8.25);
    sansSerif.setBold(false);
    m_command1->setFont(sansSerif);
    m_command1->setGeometry(twips(-720, 2640, 615, 495));

    m_fileList = new FileListModel(this);
    m_listView1 = new FileListView(this);
    m_listView1->setObjectName(QStringLiteral("ListView1"));
    m_listView1->setModel(m_fileList);
    m_listView1->setFont(boldArial(9));
    m_listView1->setGeometry(twips(120, 120, 7800, 2535));
    m_listView1->setMouseTracking(true);
    m_listView1->viewport()->setMouseTracking(true);
    m_listView1->installEventFilter(this);
    m_listView1->viewport()->installEventFilter(this);
    // The column header is part of the list for the pointer rule.
    QHeaderView* header = m_listView1->header();
    for (QWidget* part : {static_cast<QWidget*>(header), header->viewport()}) {
        part->setMouseTracking(true);
        part->installEventFilter(this);
    }

    // Beyond the design, which gives the list no menu: after a run, the files it converted can
    // go, leaving those to try again.
    m_removeConverted = new QAction(tr("Remove Converted Files"), m_listView1);
    m_removeConverted->setEnabled(false);
    m_listView1->addAction(m_removeConverted);
    m_listView1->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_progressBar1 = new TextProgressBar(this);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setBarText(tr("Progress Bar"));
    m_progressBar1->setGeometry(twips(120, 7050, 7800, 405));
    m_progressBar1->setAttribute(Qt::WA_NoMousePropagation);

    m_pushButton1 =
        pushButton("PushButton1", tr("Add AMR File(s)"), this, twips(120, 2750, 3840, 405));
    m_pushButton = pushButton("PushButton", tr("Add All AMR File(s) In Folder"), this,
                              twips(4080, 2750, 3840, 405));
    m_pushButton2 =
        pushButton("PushButton2", ConversionRun::startCaption(), this, twips(120, 6525, 7800, 405));
    m_pushButton4 = pushButton("PushButton4", tr("Clear List"), this, twips(120, 3260, 3840, 405));
    m_pushButton5 = pushButton("PushButton5", tr("Load Sample/Example Files"), this,
                               twips(4080, 3260, 3840, 405));

    m_frame2 = frame("Frame2", tr("Kilobits Per Second"), this, twips(120, 3710, 7800, 800));
    m_combo1 = new QComboBox(m_frame2);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setEditable(true);
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    m_combo1->setMaxVisibleItems(18);
    // Beyond the design, whose frame has no room for it: the bitrate box gives up the part of
    // its width that no entry needs ("320 kbps" is its longest) to "Even out loudness".
    const QRect comboRect = twips(240, 300, 3240, 0);
    m_combo1->setGeometry(comboRect.x(), comboRect.y(), comboRect.width(),
                          m_combo1->sizeHint().height());
    m_check1 = new QCheckBox(LoudnessChoice::caption(), m_frame2);
    m_check1->setObjectName(QStringLiteral("Check1"));
    const QRect checkRect = twips(3720, 300, 3840, 0);
    m_check1->setGeometry(checkRect.x(), checkRect.y(), checkRect.width(),
                          m_combo1->sizeHint().height());
    paintWhite(m_check1);
    // Under the frame's pointer rule: the arrow, as over the frame itself.
    m_check1->setMouseTracking(true);
    m_check1->installEventFilter(this);

    m_frame3 = frame("Frame3", tr("Save Option"), this, twips(120, 4590, 7800, 1815));
    m_option2 = new QRadioButton(tr("Save results in folder of original file"), m_frame3);
    m_option2->setObjectName(QStringLiteral("Option2"));
    m_option2->setGeometry(twips(240, 1410, 3615, 255));
    paintWhite(m_option2);
    m_option1 = new QRadioButton(tr("Save results to this folder:"), m_frame3);
    m_option1->setObjectName(QStringLiteral("Option1"));
    m_option1->setGeometry(twips(240, 300, 3615, 255));
    m_option1->setChecked(true);
    paintWhite(m_option1);
    // Moving over these leaves the pointer as it is, so their moves stop here.
    for (QWidget* quiet : {static_cast<QWidget*>(m_option1), static_cast<QWidget*>(m_option2),
                           static_cast<QWidget*>(m_combo1)})
        quiet->setAttribute(Qt::WA_NoMousePropagation);

    m_frame1 = frame("Frame1", QString(), m_frame3, twips(480, 510, 6840, 810));
    m_text1 = new OptionLineEdit(m_frame1);
    m_text1->setOption(m_option1);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setGeometry(twips(240, 300, 5670, 345));
    m_text1->setMouseTracking(true);
    m_text1->installEventFilter(this);
    m_pushButton7 =
        pushButton("PushButton7", QStringLiteral("..."), m_frame1, twips(6000, 300, 600, 345));

    setMouseTracking(true);
    installEventFilter(this);
}

void Form1::fitToLanguage()
{
    // The positions and sizes are the English captions', whatever a machine's fonts make of
    // them: only a translation widens the window.
    const bool translated = m_pushButton1->text() != QLatin1String("Add AMR File(s)");
    m_widthFit = std::make_unique<WidthFit>(
        *this,
        QList<QWidget*>{m_command1, m_listView1, m_progressBar1, m_pushButton1, m_pushButton,
                        m_pushButton2, m_pushButton4, m_pushButton5, m_frame2, m_combo1, m_check1,
                        m_frame3, m_option2, m_option1, m_frame1, m_text1, m_pushButton7},
        translated);
    m_widthFit->fit();
}

void Form1::showEvent(QShowEvent* event)
{
    // The skin, set by Form_Load, pads the buttons: what fitted before may not now.
    const int before = width();
    m_widthFit->fit();
    if (width() != before)
        move(x() - (width() - before) / 2, y());
    QWidget::showEvent(event);
}

void Form1::setTabOrder()
{
    const QList<QWidget*> order = {
        m_command1,    m_listView1,   m_progressBar1, m_pushButton1, m_pushButton, m_pushButton2,
        m_pushButton4, m_pushButton5, m_frame2,       m_combo1,      m_check1,     m_frame3,
        m_option2,     m_option1,     m_frame1,       m_text1,       m_pushButton7};
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// What a screen reader says of each control that takes the focus, where its caption or value
// does not say what it is for.
void Form1::describeControls()
{
    // The hidden button holds the focus when the window opens, so it is the first thing read out.
    m_command1->setAccessibleName(command1Name());
    m_listView1->setAccessibleName(tr("Recordings to convert"));
    m_text1->setAccessibleName(tr("Folder for the MP3s"));
    m_text1->setAccessibleDescription(
        tr("Used with \"%1\"").arg(m_option1->text().remove(QLatin1Char('&'))));
    m_pushButton7->setAccessibleName(tr("Choose the folder for the MP3s"));
    m_combo1->setAccessibleName(m_frame2->title());
    m_progressBar1->setAccessibleName(tr("Progress"));
}

void Form1::connectHandlers()
{
    connect(m_pushButton1, &QPushButton::clicked, this, &Form1::PushButton1_Click);
    connect(m_pushButton, &QPushButton::clicked, this, &Form1::PushButton_Click);
    connect(m_pushButton2, &QPushButton::clicked, this, &Form1::PushButton2_Click);
    connect(m_pushButton4, &QPushButton::clicked, this, &Form1::PushButton4_Click);
    connect(m_pushButton5, &QPushButton::clicked, this, &Form1::PushButton5_Click);
    connect(m_pushButton7, &QPushButton::clicked, this, &Form1::PushButton7_Click);
    connect(m_combo1, &QComboBox::editTextChanged, this, &Form1::Combo1_Change);
    connect(m_combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(m_check1, &QCheckBox::clicked, this, &Form1::Check1_Click);
    connect(m_option1, &QRadioButton::clicked, this, &Form1::Option1_Click);
    connect(m_option2, &QRadioButton::clicked, this, &Form1::Option2_Click);
    connect(m_text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(m_listView1, &FileListView::keyDown, this, &Form1::ListView1_KeyDown);
    connect(m_listView1, &FileListView::doubleClickedAnywhere, this, &Form1::ListView1_DblClick);
    connect(m_listView1, &FileListView::dragOver, this,
            [this](const QMimeData* data, bool& accept) { accept = ListView1_OLEDragOver(data); });
    connect(m_listView1, &FileListView::dropped, this, &Form1::ListView1_OLEDragDrop);
    connect(m_removeConverted, &QAction::triggered, this, &Form1::ListView1_RemoveConvertedClick);
    const auto offerRemoval = [this] { m_removeConverted->setEnabled(m_fileList->hasConverted()); };
    connect(m_fileList, &QAbstractItemModel::dataChanged, this, offerRemoval);
    connect(m_fileList, &QAbstractItemModel::rowsRemoved, this, offerRemoval);
    connect(m_fileList, &QAbstractItemModel::modelReset, this, offerRemoval);
    connect(m_option1, &QRadioButton::toggled, this, &Form1::tabToCheckedOption);
    connect(m_option2, &QRadioButton::toggled, this, &Form1::tabToCheckedOption);
    connect(&m_pointer, &PointerState::kindChanged, this, &Form1::applyPointerKind);
    // Escape stops a run wherever the focus is, as the "Stop" button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &Form1::Form_KeyEscape);
}

void Form1::Form_Load()
{
    StartUp({*this, m_settings, m_shell, m_report, *m_fileListCommands, *m_conversionCommands,
             *m_fileList, *m_listView1, *m_combo1, *m_option1, *m_option2, *m_frame1, *m_text1,
             *m_command1, [this](const QCursor& cursor) { setCustomPointerImage(cursor); }})
        .Form_Load();
    m_conversionCommands->restoreEvenLoudness();
    // A run that was killed may have left its private folder and hidden files; their owner is
    // gone, so they go now.
    m_conversionCommands->clearLeftovers();
}

void Form1::addPaths(const QStringList& paths)
{
    m_fileListCommands->addPaths(paths);
}

void Form1::PushButton1_Click()
{
    m_fileListCommands->addFiles();
}
void Form1::PushButton_Click()
{
    m_fileListCommands->addFolder();
}
void Form1::PushButton2_Click()
{
    m_conversionCommands->startConverting();
}
void Form1::Form_KeyEscape()
{
    m_conversionCommands->stopConverting();
}
void Form1::PushButton4_Click()
{
    m_fileListCommands->clearList();
}
void Form1::PushButton5_Click()
{
    m_fileListCommands->loadSamples();
}
void Form1::PushButton7_Click()
{
    m_conversionCommands->browseOutputFolder();
}
void Form1::Combo1_Change()
{
    m_conversionCommands->bitrateChanged();
}
void Form1::Combo1_Click()
{
    m_conversionCommands->bitrateChanged();
}
void Form1::Check1_Click()
{
    m_conversionCommands->evenLoudnessClicked();
}
void Form1::Option1_Click()
{
    m_conversionCommands->optionClicked();
}
void Form1::Option2_Click()
{
    m_conversionCommands->optionClicked();
}
void Form1::Text1_Change()
{
    m_conversionCommands->outputFolderChanged();
}
void Form1::ListView1_KeyDown(int key)
{
    m_fileListCommands->keyDown(key);
}
void Form1::ListView1_DblClick()
{
    m_fileListCommands->removeSelected();
}
void Form1::ListView1_RemoveConvertedClick()
{
    m_fileListCommands->removeConverted();
}

bool Form1::ListView1_OLEDragOver(const QMimeData* data)
{
    return m_fileListCommands->acceptsDrag(data);
}

void Form1::ListView1_OLEDragDrop(const QMimeData* data)
{
    m_fileListCommands->drop(data);
}

void Form1::Form_Unload()
{
    m_conversionCommands->abandonRun();
    emit unloaded();
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->accept();
    Form_Unload();
}

// The pointer rules: push buttons show the custom pointer, the window's surface, the frames,
// the list with its header and the folder box the arrow; neither rule replaces the hourglass of
// a long command.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    // Enter presses the focused push button, as on Windows; Space already does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QPushButton*>(watched);
        if (button && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (button->isEnabled() && !key->isAutoRepeat())
                button->animateClick();
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove && !m_pointer.busy()) {
        const bool overButton = watched == m_pushButton1 || watched == m_pushButton ||
                                watched == m_pushButton2 || watched == m_pushButton4 ||
                                watched == m_pushButton5 || watched == m_pushButton7;
        m_pointer.setKind(overButton ? PointerState::Custom : PointerState::Arrow);
    }
    return QWidget::eventFilter(watched, event);
}

// As in the classic option groups: the group is one Tab stop, at its checked option, and the
// arrow keys move to the other one and check it.
void Form1::tabToCheckedOption()
{
    // With neither checked (the settings may say so), both stay in reach.
    const bool either = m_option1->isChecked() || m_option2->isChecked();
    for (QRadioButton* option : {m_option1, m_option2})
        option->setFocusPolicy(option->isChecked() || !either ? Qt::StrongFocus : Qt::ClickFocus);
}

void Form1::applyPointerKind(int kind)
{
    if (kind == PointerState::Hourglass)
        setCursor(Qt::WaitCursor);
    else if (kind == PointerState::Custom && m_customCursor)
        setCursor(*m_customCursor);
    else
        unsetCursor();

    // The text fields show an I-beam of their own; the hourglass of a long command covers them
    // too, as it covers the rest of the window.
    for (QWidget* field :
         {static_cast<QWidget*>(m_text1), static_cast<QWidget*>(m_combo1->lineEdit())}) {
        if (field)
            field->setCursor(kind == PointerState::Hourglass ? Qt::WaitCursor : Qt::IBeamCursor);
    }
}
