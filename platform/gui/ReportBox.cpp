/*
 * Builds and sizes the report dialog. The constructor puts the lead paragraphs at the top; below
 * them goes a scroll area holding the heading, each named entry as a wrapping name line over an
 * indented folder line that gives way in the middle, then the further and note paragraphs. After
 * that come an optional hidden details table and the button row. On the first show fitToScreen
 * picks the width from the widest ReportLine and the height from the lines at that width, both
 * kept within the screen. toggleDetails later grows or shrinks the box by the table's height.
 */
#include "ReportBox.h"

#include "ReportLine.h"
#include <algorithm>
#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Carriage-return pairs first, then lone ones, so "a\r\nb\rc" splits into "a", "b", "c".
QStringList paragraphLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

} // namespace

QString ReportBox::showDetailsCaption()
{
    return tr("Show Details...");
}

QString ReportBox::hideDetailsCaption()
{
    return tr("Hide Details...");
}

ReportBox::ReportBox(const QString& title, const MessageReport& report, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(true);
    // The lines are separate widgets, so the whole report is given here in one piece.
    setAccessibleDescription(report.plainText());

    auto* layout = new QVBoxLayout(this);
    // The lead goes in the outer layout, above the scroll area, so it never scrolls away.
    addParagraphs(layout, report.lead);

    auto* body = new QWidget;
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(0, 0, 0, 0);
    // The half-line gap before the heading comes only when there is a heading or at least one
    // entry below it.
    if (!report.heading.isEmpty() || !report.named.isEmpty()) {
        lines->addSpacing(fontMetrics().lineSpacing() / 2);
        addParagraphs(lines, report.heading);
    }
    // Folder lines sit three average characters in from their names.
    const int indent = fontMetrics().averageCharWidth() * 3;
    for (const MessageReport::Entry& entry : report.named) {
        lines->addWidget(new ReportLine(MessageReport::entryLine(entry), ReportLine::Fit::Wrap));
        auto* folder =
            new ReportLine(MessageReport::folderLine(entry), ReportLine::Fit::ElideMiddle);
        folder->setIndent(indent);
        lines->addWidget(folder);
    }
    addParagraphs(lines, report.more);
    if (!report.notes.isEmpty()) {
        lines->addSpacing(fontMetrics().lineSpacing() / 2);
        addParagraphs(lines, report.notes);
    }
    // Keeps the lines at the top when the scroll area is taller than they are.
    lines->addStretch();
    m_body = new QScrollArea;
    m_body->setWidget(body);
    // The body follows the viewport's width, and with no horizontal scroll bar the lines must wrap
    // or give way to fit it.
    m_body->setWidgetResizable(true);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setBackgroundRole(QPalette::Window);
    // Not a stop of Tab's: a screen reader reads its lines with the box, and the details
    // table holds every entry for the keyboard.
    m_body->setFocusPolicy(Qt::NoFocus);
    body->setBackgroundRole(QPalette::Window);
    // Stretch 1 against the table's 3: with details shown, most of any extra height goes to the
    // table.
    layout->addWidget(m_body, 1);

    // Without details m_table stays null, and no details button is made below.
    if (!report.details.isEmpty())
        buildTable(report.details);

    auto* buttons = new QDialogButtonBox;
    if (m_table) {
        m_detailsButton = buttons->addButton(showDetailsCaption(), QDialogButtonBox::ActionRole);
        // As wide as the longer of its two captions, so that neither is cut when it turns.
        const QFontMetrics metrics = m_detailsButton->fontMetrics();
        // The size hint covers the show caption; the difference in advance is added, so a hide
        // caption 10 pixels wider gives a button 10 pixels wider, and a narrower one adds nothing.
        m_detailsButton->setMinimumWidth(
            m_detailsButton->sizeHint().width() +
            std::max(0, metrics.horizontalAdvance(hideDetailsCaption()) -
                            metrics.horizontalAdvance(showDetailsCaption())));
        connect(m_detailsButton, &QPushButton::clicked, this, &ReportBox::toggleDetails);
    }
    for (qsizetype i = 0; i < report.actions.size(); ++i) {
        const MessageReport::Action& action = report.actions[i];
        QPushButton* button = buttons->addButton(action.caption, QDialogButtonBox::ActionRole);
        // An action with a deed runs it on click in place of closing the box here.
        if (action.deed)
            connect(button, &QPushButton::clicked, this, action.deed);
        else
            connect(button, &QPushButton::clicked, this, [this, i] { done(firstAction + int(i)); });
        m_actions << button;
    }
    // OK comes last and accepts, which gives Accepted, below firstAction.
    m_ok = buttons->addButton(QDialogButtonBox::Ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    m_ok->setDefault(true);
    m_ok->setFocus();
    // Kept so that showEvent can take the focus proxy off the row.
    m_buttons = buttons;
}

void ReportBox::addParagraphs(QVBoxLayout* layout, const QString& text)
{
    // Empty text adds neither lines nor spacing.
    if (text.isEmpty())
        return;
    for (const QString& line : paragraphLines(text)) {
        // An empty line, as between paragraphs, becomes a half-line gap rather than a label.
        if (line.isEmpty())
            layout->addSpacing(fontMetrics().lineSpacing() / 2);
        else
            layout->addWidget(new ReportLine(line, ReportLine::Fit::Wrap));
    }
}

void ReportBox::buildTable(const QList<MessageReport::Entry>& entries)
{
    // Three columns, matching the three cells of each row below; the table is parented to the box.
    m_table = new QTableWidget(int(entries.size()), 3, this);
    m_table->setAccessibleName(tr("Details"));
    m_table->setHorizontalHeaderLabels({tr("File"), tr("Folder"), tr("Reason")});
    for (int row = 0; row < entries.size(); ++row) {
        const MessageReport::Entry& entry = entries[row];
        const QStringList cells{entry.name, entry.folder, entry.reason};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The tooltip shows the whole text, since the cells give way in the middle.
            item->setToolTip(cells[column]);
            m_table->setItem(row, column, item);
        }
    }
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the buttons; the arrows move inside it.
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Columns first take their contents' width; only the folder column is then capped.
    m_table->resizeColumnsToContents();
    // A long folder gives way in the middle rather than push the reason out of sight.
    const int folderWidth = fontMetrics().averageCharWidth() * 40;
    if (m_table->columnWidth(1) > folderWidth)
        m_table->setColumnWidth(1, folderWidth);
    // At least four rows high whenever it is shown.
    m_table->setMinimumHeight(m_table->verticalHeader()->defaultSectionSize() * 4);
    // Hidden until toggleDetails first shows it.
    m_table->hide();

    auto* copy = new QAction(tr("Copy"), m_table);
    copy->setShortcut(QKeySequence::Copy);
    // Widget scope: the shortcut works only while the table has the focus.
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(selectedRows()); });
    auto* selectAll = new QAction(tr("Select All"), m_table);
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    // Selecting everything selects rows, as the selection behaviour is rows.
    connect(selectAll, &QAction::triggered, m_table, &QTableWidget::selectAll);
    m_table->addActions({copy, selectAll});
    // The right-click menu lists the same two actions.
    m_table->setContextMenuPolicy(Qt::ActionsContextMenu);
    // buildTable runs before the button row is added, so the table sits between the body and the
    // buttons.
    layout()->addWidget(m_table);
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(m_table, 3);
}

QList<ReportLine*> ReportBox::lines() const
{
    // Searches every descendant, so the lead's lines and the body's lines are all found.
    return findChildren<ReportLine*>();
}

QString ReportBox::selectedRows() const
{
    if (!m_table)
        return {};
    QList<int> rows;
    // The selection model gives the rows in the order they were selected.
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // Sorted so that the copy follows the table's order.
    std::sort(rows.begin(), rows.end());
    QStringList text;
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < m_table->columnCount(); ++column)
            cells << m_table->item(row, column)->text();
        text << cells.join(QLatin1Char('\t'));
    }
    // Two selected rows give "a\tb\tc\nd\te\tf", with no line feed after the last.
    return text.join(QLatin1Char('\n'));
}

QRect ReportBox::screenArea() const
{
    // Falls back to the primary screen, and to a fixed area when there is no screen at all.
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    return shown ? shown->availableGeometry() : QRect(0, 0, 800, 600);
}

void ReportBox::toggleDetails()
{
    // Shows the table when it is hidden, hides it when it is shown.
    const bool show = m_table->isHidden();
    // The rows' total height, capped at twelve rows, plus the header and frame: 30 rows of 20
    // pixels give 240, and with a 25-pixel header and 1-pixel frame, 267.
    const int wanted = std::min(m_table->verticalHeader()->length(),
                                m_table->verticalHeader()->defaultSectionSize() * 12) +
                       m_table->horizontalHeader()->height() + 2 * m_table->frameWidth();
    m_table->setVisible(show);
    m_detailsButton->setText(show ? hideDetailsCaption() : showDetailsCaption());
    // Hiding takes off the table's real height, which may differ from what was wanted if the user
    // resized the box meanwhile.
    const int height = show ? this->height() + wanted + layout()->spacing()
                            : this->height() - m_table->height() - layout()->spacing();
    const QRect area = screenArea();
    // Kept between the box's minimum height and nine tenths of the screen.
    resize(width(), std::clamp(height, minimumSizeHint().height(), area.height() * 9 / 10));
    // Grown, it stays on the screen, its buttons too.
    const int bottom = frameGeometry().top() + frameGeometry().height();
    if (bottom > area.bottom())
        move(x(), std::max(area.top(), y() - (bottom - area.bottom())));
    if (show)
        m_table->setFocus();
}

void ReportBox::showEvent(QShowEvent* event)
{
    // The fit happens only on the first show; later shows keep the size the user gave it.
    if (!m_fitted) {
        m_fitted = true;
        fitToScreen();
    }
    QDialog::showEvent(event);
    // The button row hands the focus to its default button: Tab from the table would leap
    // over the buttons before OK.
    m_buttons->setFocusProxy(nullptr);
}

// As wide as its longest line asks, within three quarters of the screen; as high as its lines
// take at that width, within most of the screen, the rest to scroll.
void ReportBox::fitToScreen()
{
    const QRect area = screenArea();
    int natural = 0;
    for (const ReportLine* line : lines())
        natural = std::max(natural, line->naturalWidth());
    const QMargins margins = layout()->contentsMargins();
    // Besides the margins, the width of a vertical scroll bar is set aside, so the lines keep
    // their width when one appears.
    const int chrome = margins.left() + margins.right() +
                       m_body->verticalScrollBar()->sizeHint().width() + 2 * m_body->frameWidth();
    // Forty average characters, but never more than nine tenths of the screen.
    const int least = std::min(fontMetrics().averageCharWidth() * 40, area.width() * 9 / 10);
    // On a 1600-pixel screen with 8-pixel characters the bounds are 320 and 1200: a need of 1500
    // gives 1200, one of 200 gives 320. The max keeps the upper bound no lower than the lower one.
    const int width = std::clamp(natural + chrome, least, std::max(least, area.width() * 3 / 4));

    QWidget* body = m_body->widget();
    const int bodyWidth = width - chrome;
    // Wrapping lines give the body's true height at that width; otherwise the size hint is used.
    const int bodyHeight = body->layout()->hasHeightForWidth()
                               ? body->layout()->totalHeightForWidth(bodyWidth)
                               : body->sizeHint().height();
    // At most three fifths of the screen is shown; the rest scrolls.
    const int bodyShown = std::min(bodyHeight, area.height() * 3 / 5);
    // The minimum is set for a moment so that the layout's total height counts the body at its
    // shown height.
    m_body->setMinimumHeight(bodyShown);
    // Activated so that the new minimum is taken into the totals below.
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                     : layout()->totalSizeHint().height();
    // Smaller from here on only by the user's hand, down to a few lines.
    m_body->setMinimumHeight(std::min(bodyShown, fontMetrics().lineSpacing() * 3));
    // The whole box is kept within nine tenths of the screen's height.
    resize(width, std::min(height, area.height() * 9 / 10));
}
