/*
 * A FolderPicker whose pick runs as a Qt folder dialog.
 */
#pragma once

#include "FolderPicker.h"

class QtFolderPicker : public FolderPicker
{
public:
    QString pick(const QString& prompt, const QString& startFolder) override;
};
