#pragma once

class Form1;
class QRadioButton;
class QString;

// Brings the main window into its working state before it is first shown.
class StartUp
{
public:
    explicit StartUp(Form1& form);

    void Form_Load();

    // Selects or clears an option button as code does: selecting one clears the other and counts
    // as a click; clearing is silent, and may leave both cleared.
    static void setOptionFromCode(QRadioButton& option, bool selected);

private:
    void loadPointerImage(const QString& path);

    Form1& m_form;
};
