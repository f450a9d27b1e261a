#pragma once

#include "MessageBoxes.h"

class MomentLog;

class QtMessageBoxes : public MessageBoxes
{
public:
    // With `moments`, the showing of each report box (a run's end box) is noted there.
    explicit QtMessageBoxes(const MomentLog* moments = nullptr) : m_moments(moments) {}

    void inform(const QString& title, const QString& text) override;
    void warn(const QString& title, const QString& text) override;
    int report(const QString& title, const MessageReport& report) override;
    bool askYesNo(const QString& title, const QString& text) override;

private:
    const MomentLog* m_moments;
};
