#pragma once
// Keyboard access to a window's controls: a mnemonic letter on each caption (Alt+letter) and a
// default button that Enter presses. Escape is the dialog's own: it rejects.

#include <QSet>
#include <QString>

class QDialog;
class QWidget;

namespace varko {

// caption with '&' before its first letter not yet taken, compared without case; when all are
// taken, before its first letter (Alt with a shared letter moves between its controls). Only
// letters and digits of the alphabetic scripts count: a key of the keyboard types them. A caption
// that already has a mnemonic keeps it, and its letter is taken.
QString WithMnemonic(const QString& caption, QSet<QChar>& taken);

// Gives the buttons, group titles, tabs and labels with a buddy of window their mnemonics,
// different within each page of the window where the captions allow.
void AddMnemonics(QWidget& window);

// Makes a push button of window its default button when it has none: the one named "Ok", else
// the first visible one. Returns whether the window has one.
bool EnsureDefaultButton(QDialog& window);

} // namespace varko
