/*
 * Quillmere skin.
 *
 * The window, its frames and its option buttons keep the palette's button
 * face as their background, so the colours the program chooses (and the
 * user's colour scheme) still show through; the skin only gives controls
 * their shape and the accent colour from the icon.  Fonts are left alone on
 * purpose: the program sets them per widget and a font rule here would win.
 */

/* ---- surfaces that must stay on the button face ---------------------- */

/* Form1 is the program's main window class (a plain QWidget subclass). */
Form1,
QMainWindow,
QDialog {
    background-color: palette(button);
}

QGroupBox {
    background-color: palette(button);
    border: 1px solid palette(mid);
    border-radius: 6px;
    margin-top: 9px;
    padding: 6px 4px 4px 4px;
}

QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 9px;
    padding: 0 4px;
    background-color: palette(button);
    color: palette(button-text);
}

QRadioButton,
QCheckBox {
    background-color: palette(button);
    color: palette(button-text);
    spacing: 6px;
}

QRadioButton:disabled,
QCheckBox:disabled {
    color: #8C93A1;
}

/* ---- push buttons ---------------------------------------------------- */

QPushButton {
    color: #1F2633;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #FFFFFF, stop: 1 #E7EAF1);
    border: 1px solid #9AA3B5;
    border-radius: 6px;
    padding: 3px 12px;
    min-height: 20px;
}

QPushButton:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #FFFFFF, stop: 1 #EEEBFF);
    border-color: #6C5CE7;
}

QPushButton:focus,
QPushButton:default {
    border-color: #6C5CE7;
}

QPushButton:pressed,
QPushButton:checked {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #DCD8FA, stop: 1 #ECEAFD);
    border-color: #5646D6;
    padding-top: 4px;
    padding-bottom: 2px;
}

QPushButton:disabled {
    color: #9AA0AC;
    background-color: #F1F2F5;
    border-color: #C9CED8;
}

/* ---- text entry and drop-down ---------------------------------------- */

QLineEdit,
QComboBox {
    background-color: palette(base);
    color: palette(text);
    border: 1px solid #A9B0BF;
    border-radius: 4px;
    padding: 2px 6px;
    selection-background-color: #6C5CE7;
    selection-color: #FFFFFF;
}

QLineEdit:hover,
QComboBox:hover {
    border-color: #8A80EA;
}

QLineEdit:focus,
QComboBox:focus {
    border-color: #6C5CE7;
}

QLineEdit:disabled,
QComboBox:disabled {
    color: #9AA0AC;
    background-color: #F1F2F5;
}

/* No ::drop-down or ::down-arrow rules: once those are styled Qt stops
   drawing the arrow itself and wants an image, and the skin ships none. */

QComboBox QAbstractItemView {
    border: 1px solid #A9B0BF;
    background-color: palette(base);
    selection-background-color: #6C5CE7;
    selection-color: #FFFFFF;
    outline: 0;
}

/* ---- file list ------------------------------------------------------- */

QTreeView,
QTreeWidget,
QListView,
QListWidget,
QTableView,
QTableWidget {
    background-color: palette(base);
    alternate-background-color: #F6F7FB;
    border: 1px solid #A9B0BF;
    border-radius: 4px;
    selection-background-color: #6C5CE7;
    selection-color: #FFFFFF;
}

QHeaderView::section {
    color: #1F2633;
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #FBFCFE, stop: 1 #E8EBF2);
    border: none;
    border-right: 1px solid #D3D7E0;
    border-bottom: 1px solid #B9C0CE;
    padding: 3px 6px;
}

QHeaderView::section:hover {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,
                                      stop: 0 #FFFFFF, stop: 1 #EEEBFF);
}

QHeaderView::section:pressed {
    background-color: #DCD8FA;
}

/* ---- progress -------------------------------------------------------- */

QProgressBar {
    background-color: palette(base);
    color: palette(text);
    border: 1px solid #A9B0BF;
    border-radius: 6px;
    text-align: center;
    min-height: 16px;
}

/* Light enough that the percentage stays readable on top of it. */
QProgressBar::chunk {
    background-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,
                                      stop: 0 #9A8FF3, stop: 1 #5FD0E6);
    border-radius: 5px;
    margin: 1px;
}
