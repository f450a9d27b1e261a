#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A combo box as assistive technologies see it, named by its accessible name on every system.
// Qt's own interface names a combo box on Unix by the text it shows, counting on a label
// relation for the rest, so a screen reader announced the bitrate box as "48 kbps"; here the shown
// text is the box's value and its name says what it is for. The rest is what a screen reader
// needs of a combo box: the line edit and the popup list as children, so the entries can be
// read and chosen, the actions that open the list, and the box's state.
class NamedComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit NamedComboBoxAccessible(QComboBox* box);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    QString localizedActionDescription(const QString& actionName) const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QComboBox* comboBox() const;
};
