#pragma once

#include "ErrorReport.h"
#include "Failure.h"
#include <QString>
#include <utility>

// Runs the numbered lines of a reporting procedure. A line that fails is reported with the
// procedure's path and its number, abandoned, and the procedure goes on with the next line;
// whatever the failed line should have produced keeps its old value. A procedure without a
// report of its own (a drop) runs the same way with `unreported`: its failures are only logged.
class NumberedSteps
{
public:
    NumberedSteps(ErrorReport& report, QString procedurePath)
        : m_report(&report), m_procedurePath(std::move(procedurePath))
    {}

    static NumberedSteps unreported(QString what) { return NumberedSteps(std::move(what)); }

    // Runs an action as line `line`; false when it failed (and was reported).
    template <typename Action> bool step(int line, Action&& action)
    {
        m_line = line;
        const std::optional<QString> failure = failureOf(std::forward<Action>(action));
        if (failure)
            reportFailure(*failure);
        return !failure;
    }

    // Reports line `line` as failed with `description`: for a line whose work ran elsewhere
    // (a job's), which tells of its failure afterwards.
    void fail(int line, const QString& description)
    {
        m_line = line;
        reportFailure(description);
    }

    // Evaluates the condition of a conditional line. A condition that fails is reported and
    // counts as true, so the action it guards runs.
    template <typename Condition> bool test(int line, Condition&& condition)
    {
        bool answer = true;
        step(line, [&] { answer = std::forward<Condition>(condition)(); });
        return answer;
    }

    // Marks a line as reached without doing anything that could fail.
    void reach(int line) { m_line = line; }
    int lastLine() const { return m_line; }
    int failures() const { return m_failures; }

private:
    explicit NumberedSteps(QString what) : m_procedurePath(std::move(what)) {}

    void reportFailure(const QString& description)
    {
        ++m_failures;
        if (m_report)
            m_report->report(description, m_procedurePath, m_line);
        else
            qWarning("%s: %s", qPrintable(m_procedurePath), qPrintable(description));
    }

    ErrorReport* m_report = nullptr;
    QString m_procedurePath;
    int m_line = 0;
    int m_failures = 0;
};
