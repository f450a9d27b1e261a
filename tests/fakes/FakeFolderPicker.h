/*
 * Records each prompt and start folder in call order and returns scripted answers in turn, then
 * empty strings once they run out.
 */
#pragma once

#include "FolderPicker.h"
#include <QStringList>

class FakeFolderPicker : public FolderPicker
{
public:
    QString pick(const QString& prompt, const QString& startFolder) override
    {
        prompts << prompt;
        startFolders << startFolder;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QStringList prompts;
    QStringList startFolders;
    QStringList answers;
};
