#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>

// A line edit that belongs to an option button: the option's caption labels it and choosing the
// option is what makes it count. Assistive technologies are told so (see
// OptionLineEditAccessible), so a screen reader says which option the box belongs to.
class OptionLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit OptionLineEdit(QWidget* parent = nullptr);

    void setOption(QAbstractButton* option) { m_option = option; }
    QAbstractButton* option() const { return m_option; }

    // Where the text cursor is drawn, in the box's own coordinates.
    QRect textCursorRect() const { return cursorRect(); }

private:
    QPointer<QAbstractButton> m_option;
};
