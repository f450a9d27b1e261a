/*
 * Answers environment queries from public fields a test fills in; a variable missing from the map
 * yields an empty string, and the temp folder defaults to /tmp.
 */
#pragma once

#include "Environment.h"
#include <QMap>

class FakeEnvironment : public Environment
{
public:
    QString variable(const QString& name) const override { return variables.value(name); }
    QString programFolder() const override { return programPath; }
    QString desktopFolder() const override { return desktopPath; }
    QString systemTempFolder() const override { return tempPath; }

    QMap<QString, QString> variables;
    QString programPath;
    QString desktopPath;
    QString tempPath = QStringLiteral("/tmp");
};
