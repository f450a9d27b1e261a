#pragma once

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TextProgressBar;

// The window's controls that the conversion commands read and drive.
struct ConversionControls
{
    QComboBox& Combo1;
    QCheckBox& Check1; // "Even out loudness"
    QRadioButton& Option1;
    QRadioButton& Option2;
    QGroupBox& Frame1;
    QLineEdit& Text1;
    TextProgressBar& ProgressBar1;
    QPushButton& PushButton2; // "Start Converting", and "Stop" while a run goes on
};
