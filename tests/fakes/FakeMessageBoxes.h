#pragma once

#include "MessageBoxes.h"
#include <functional>
#include <optional>
#include <QList>
#include <QStringList>

// Records every box shown; questions take their answers from a script (No when it runs out).
// A report box has the buttons of `press` pressed that it has, in turn: one that does its deed
// in place leaves it open, the first other one closes it; then OK closes it.
class FakeMessageBoxes : public MessageBoxes
{
public:
    enum class Kind { Information, Warning, Question };
    struct Shown
    {
        Kind kind;
        QString title;
        QString text;
        // The report of a report box; its text is the report's plain text.
        std::optional<MessageReport> report = {};
    };

    void inform(const QString& title, const QString& text) override
    {
        record({Kind::Information, title, text});
    }
    void warn(const QString& title, const QString& text) override
    {
        record({Kind::Warning, title, text});
    }
    int report(const QString& title, const MessageReport& report) override
    {
        record({Kind::Information, title, report.plainText(), report});
        for (const QString& caption : press) {
            for (qsizetype i = 0; i < report.actions.size(); ++i) {
                if (report.actions[i].caption != caption)
                    continue;
                if (!report.actions[i].deed)
                    return int(i);
                report.actions[i].deed();
            }
        }
        return -1;
    }
    bool askYesNo(const QString& title, const QString& text) override
    {
        record({Kind::Question, title, text});
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    // The captions of a report's buttons beside OK.
    static QStringList actionCaptions(const MessageReport& report)
    {
        QStringList captions;
        for (const MessageReport::Action& action : report.actions)
            captions << action.caption;
        return captions;
    }

    QStringList texts() const
    {
        QStringList result;
        for (const Shown& box : shown)
            result << box.text;
        return result;
    }

    QList<Shown> shown;
    QList<bool> answers;
    // The captions of the report boxes' buttons beside OK that are pressed.
    QStringList press;
    // Runs while a box is "open", as the user's other clicks could in a real modal loop.
    std::function<void(const Shown&)> onShow;

private:
    void record(const Shown& box)
    {
        shown << box;
        if (onShow)
            onShow(box);
    }
};
