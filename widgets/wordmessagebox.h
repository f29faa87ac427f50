#pragma once
// Message boxes whose title and buttons come from the word table, so that they speak the
// user's language like every other window; the table's two-line texts show as two lines.

#include <QMessageBox>

namespace varko {

class WordTable;

// Titled with the program's name; one "Ok" button.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const WordTable& words,
                 const QString& text);
// True when the user answers "Yes".
bool AskYesNo(QWidget* parent, const WordTable& words, const QString& title,
              const QString& question);

// The table writes a line break as LF CR; a lone CR would show as a stray mark.
QString DisplayedLines(QString text);

} // namespace varko
