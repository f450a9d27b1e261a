/*
 * Builds the line edit with no option button linked until setOption.
 */
#include "OptionLineEdit.h"

OptionLineEdit::OptionLineEdit(QWidget* parent) : QLineEdit(parent) {}
