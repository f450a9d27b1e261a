/*
 * Asks the user for one line of text in a Qt input dialog over the active window; a cancelled
 * dialog gives an empty string.
 */
#include "QtInputBox.h"

#include <QApplication>
#include <QInputDialog>

QString QtInputBox::ask(const QString& title, const QString& prompt, const QString& proposed)
{
    QString text = prompt;
    // Carriage returns become line feeds, the breaks Qt's dialog shows.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    bool ok = false;
    const QString answer = QInputDialog::getText(QApplication::activeWindow(), title, text,
                                                 QLineEdit::Normal, proposed, &ok);
    return ok ? answer : QString();
}
