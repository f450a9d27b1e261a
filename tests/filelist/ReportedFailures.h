#pragma once

#include "FakeMessageBoxes.h"
#include <QList>
#include <QRegularExpression>

// The line numbers of the "Application Error" boxes that named a procedure, in the order shown.
inline QList<int> reportedLines(const FakeMessageBoxes& messages, const QString& procedurePath)
{
    static const QRegularExpression atLine(QStringLiteral("at line (\\d+)"));
    QList<int> lines;
    for (const FakeMessageBoxes::Shown& box : messages.shown) {
        if (box.kind != FakeMessageBoxes::Kind::Warning || box.title != "Application Error" ||
            !box.text.contains(procedurePath + QLatin1String("at line ")))
            continue;
        lines << atLine.match(box.text).captured(1).toInt();
    }
    return lines;
}
