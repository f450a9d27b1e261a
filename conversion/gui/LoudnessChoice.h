#pragma once

#include <QCoreApplication>

class QCheckBox;
class Settings;

// "Even out loudness": whether each MP3 is brought to a spoken-word level, remembered under its
// settings key as the save options are ("True" or "False"; "False" until it is ticked).
class LoudnessChoice
{
    Q_DECLARE_TR_FUNCTIONS(LoudnessChoice)

public:
    LoudnessChoice(QCheckBox& box, Settings& settings);

    static QString caption();

    // At start: the box as stored, and "False" stored on the first start.
    void restore();
    // A click of the box.
    void saveChoice();

private:
    QCheckBox& m_box;
    Settings& m_settings;
};
