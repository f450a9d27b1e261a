#include "NamedComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>

namespace {
// The children in the order Qt gives them, so tools that know Qt's combo boxes find them.
constexpr int listChild = 0;
constexpr int editChild = 1;
} // namespace

NamedComboBoxAccessible::NamedComboBoxAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox)
{}

QComboBox* NamedComboBoxAccessible::comboBox() const
{
    return qobject_cast<QComboBox*>(object());
}

int NamedComboBoxAccessible::childCount() const
{
    return comboBox()->isEditable() ? 2 : 1;
}

QAccessibleInterface* NamedComboBoxAccessible::child(int index) const
{
    if (index == listChild)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == editChild && comboBox()->isEditable())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int NamedComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child)
        return -1;
    if (child->object() == comboBox()->view())
        return listChild;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return editChild;
    return -1;
}

QAccessibleInterface* NamedComboBoxAccessible::childAt(int x, int y) const
{
    // The point is on the screen; the line edit's rectangle is its own.
    const QLineEdit* edit = comboBox()->isEditable() ? comboBox()->lineEdit() : nullptr;
    if (edit && edit->isVisible() &&
        QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y))
        return child(editChild);
    return nullptr;
}

QAccessibleInterface* NamedComboBoxAccessible::focusChild() const
{
    // An editable box is the focus proxy of its line edit, so the line edit never holds the
    // focus itself; for a screen reader it is where the caret is.
    return comboBox()->isEditable() ? child(editChild) : nullptr;
}

QString NamedComboBoxAccessible::text(QAccessible::Text t) const
{
    const QString shown =
        comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
    switch (t) {
    case QAccessible::Name: {
        // A box nobody named is still read out by what it shows, as Qt's own interface does.
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? shown : name;
    }
    case QAccessible::Value:
        return shown;
    case QAccessible::Accelerator:
        return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State NamedComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = comboBox()->isEditable();
    s.expandable = true;
    s.expanded = comboBox()->view()->isVisible();
    return s;
}

QStringList NamedComboBoxAccessible::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

QString NamedComboBoxAccessible::localizedActionDescription(const QString& actionName) const
{
    if (actionName == showMenuAction() || actionName == pressAction())
        return QComboBox::tr("Open the combo box selection popup");
    return QString();
}

void NamedComboBoxAccessible::doAction(const QString& actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction())
        return;
    if (comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList NamedComboBoxAccessible::keyBindingsForAction(const QString& actionName) const
{
    Q_UNUSED(actionName);
    return {};
}
