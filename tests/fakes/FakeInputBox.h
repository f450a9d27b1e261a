/*
 * Records the title, prompt and proposed text of each question in order and answers from a script,
 * giving an empty string once the script runs out.
 */
#pragma once

#include "InputBox.h"
#include <QStringList>

class FakeInputBox : public InputBox
{
public:
    struct Asked
    {
        QString title;
        QString prompt;
        QString proposed;
    };

    QString ask(const QString& title, const QString& prompt, const QString& proposed) override
    {
        asked << Asked{title, prompt, proposed};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QList<Asked> asked;
    QStringList answers;
};
