/*
 * Shows an OptionLineEdit to Qt's accessibility layer: its text and state, its relations, and the
 * text and editable-text interfaces, all answered from the box itself. Every call reads the live
 * widget through box(), so nothing is kept between calls. readable() decides whether the text may
 * be handed out, whether as the value, as a range or through a boundary query; a password echo
 * gives asterisks as the value instead. The option button, while it exists, is added as both the
 * label and the controller of the box.
 */
#include "OptionLineEditAccessible.h"

#include "OptionLineEdit.h"
#include <QFontMetrics>
#include <QValidator>

OptionLineEditAccessible::OptionLineEditAccessible(OptionLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{}

OptionLineEdit* OptionLineEditAccessible::box() const
{
    return qobject_cast<OptionLineEdit*>(object());
}

bool OptionLineEditAccessible::readable() const
{
    return box()->echoMode() == QLineEdit::Normal;
}

QString OptionLineEditAccessible::text(QAccessible::Text t) const
{
    QString str;
    // For Password or PasswordEchoOnEdit the value is one asterisk per character, so a five-letter
    // text reads as five stars; NoEcho leaves it empty.
    if (t == QAccessible::Value) {
        if (readable())
            str = box()->text();
        else if (box()->echoMode() != QLineEdit::NoEcho)
            str = QString(box()->text().size(), QLatin1Char('*'));
    }
    // An empty result, an empty value included, falls back to the widget's own text, so name and
    // description come from the widget as usual.
    if (str.isEmpty())
        str = QAccessibleWidget::text(t);
    // A box with no description of its own is described by its placeholder text.
    if (str.isEmpty() && t == QAccessible::Description)
        str = box()->placeholderText();
    return str;
}

void OptionLineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    // The validator may change the text and the position in place, so it works on a copy; a text
    // it does not find Acceptable is dropped and the box keeps its text.
    QString newText = text;
    int position = 0;
    if (box()->validator() &&
        box()->validator()->validate(newText, position) != QValidator::Acceptable)
        return;
    box()->setText(newText);
}

QAccessible::State OptionLineEditAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.readOnly = box()->isReadOnly();
    // Any echo other than Normal, NoEcho included, counts as a password edit.
    s.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
OptionLineEditAccessible::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    // With no option button set, or once it has been deleted and the QPointer has cleared, there
    // is no interface to relate and only the widget's own relations are returned.
    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(box()->option());
    if (!option)
        return found;
    // The option's caption stands before the box as its label, and the option enables it.
    for (const QAccessible::Relation relation : {QAccessible::Label, QAccessible::Controller}) {
        // match is a bit mask, so AllRelations adds both entries and a single relation adds just
        // that one.
        if (match & relation)
            found.append({option, relation});
    }
    return found;
}

void* OptionLineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Both text interfaces are bases of this one object, so each cast hands back the matching part
    // of the same instance.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void OptionLineEditAccessible::addSelection(int startOffset, int endOffset)
{
    // Only one selection is kept, so adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

QString OptionLineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // A line edit's text has no attributes.
    *startOffset = *endOffset = offset;
    return QString();
}

int OptionLineEditAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

QRect OptionLineEditAccessible::characterRect(int offset) const
{
    // Empty when the offset is past the end or the text is not readable, which gives an empty
    // rectangle.
    const QString ch = text(offset, offset + 1);
    if (ch.isEmpty())
        return QRect();
    // Measured from where the text cursor is drawn, the one place of the text the box tells.
    const QFontMetrics metrics(box()->font());
    const QString shown = box()->displayText();
    // Example: the cursor centre at x 40, offset 2 and the cursor at 5 give 40 plus the width of
    // the first two shown characters minus that of the first five, a point left of the cursor.
    const int x = box()->textCursorRect().center().x() +
                  metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(box()->cursorPosition()));
    // The top sits at the text margin, and the rectangle is moved from the box's coordinates to
    // the screen's.
    const QRect local(x, box()->textMargins().top(), metrics.horizontalAdvance(ch),
                      metrics.height());
    return local.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int OptionLineEditAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

int OptionLineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    // The point arrives in screen coordinates and is mapped into the box first.
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void OptionLineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Index 0 is the only selection; in any other case both offsets stay 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + box()->selectionLength();
}

QString OptionLineEditAccessible::text(int startOffset, int endOffset) const
{
    // A reversed range or a password's text gives nothing; mid cuts off offsets past the end.
    if (startOffset > endOffset || !readable())
        return QString();
    return box()->text().mid(startOffset, endOffset - startOffset);
}

QString OptionLineEditAccessible::textBeforeOffset(int offset,
                                                   QAccessible::TextBoundaryType boundaryType,
                                                   int* startOffset, int* endOffset) const
{
    // -1 for both offsets tells the caller that no text was found.
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    // -2 stands for the cursor's place.
    return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset,
                                                      boundaryType, startOffset, endOffset);
}

QString OptionLineEditAccessible::textAfterOffset(int offset,
                                                  QAccessible::TextBoundaryType boundaryType,
                                                  int* startOffset, int* endOffset) const
{
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset,
                                                     boundaryType, startOffset, endOffset);
}

QString OptionLineEditAccessible::textAtOffset(int offset,
                                               QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    if (!readable()) {
        *startOffset = *endOffset = -1;
        return QString();
    }
    return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset,
                                                  boundaryType, startOffset, endOffset);
}

void OptionLineEditAccessible::removeSelection(int selectionIndex)
{
    // Only selection 0 exists; any other index does nothing.
    if (selectionIndex == 0)
        box()->deselect();
}

void OptionLineEditAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

void OptionLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // Offsets become a start and a length, so 2 to 6 selects four characters.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int OptionLineEditAccessible::characterCount() const
{
    // Counts the real text, whether it is shown or masked.
    return int(box()->text().size());
}

void OptionLineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to keep its cursor in view: the end first, then the start.
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

void OptionLineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // The whole text is set anew, so "abcdef" with offsets 1 to 3 becomes "adef"; unlike setText
    // for the value, no validator is asked.
    box()->setText(box()->text().remove(startOffset, endOffset - startOffset));
}

void OptionLineEditAccessible::insertText(int offset, const QString& text)
{
    // Inserting "xy" at offset 2 of "abcd" gives "abxycd".
    box()->setText(box()->text().insert(offset, text));
}

void OptionLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // Replacing offsets 1 to 3 of "abcdef" with "Z" gives "aZdef".
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
