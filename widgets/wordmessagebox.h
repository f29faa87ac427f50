#pragma once
// Message boxes whose title and buttons come from the word table, so that they speak the
// user's language like every other window; the table's two-line texts show as two lines.

#include <QMessageBox>

namespace varko {

class WordTable;

// The help section F1 opens over a window that names one: a message box has no class of its
// own to be known by.
inline constexpr char kHelpSectionProperty[] = "helpSection";

// Titled with the program's name; one "Ok" button; F1 opens the help at helpSection when given.
void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const WordTable& words,
                 const QString& text, const QString& helpSection = {});
// True when the user answers "Yes".
bool AskYesNo(QWidget* parent, const WordTable& words, const QString& title,
              const QString& question);

// What to do with changes that are not saved yet, as the window closes.
enum class UnsavedAnswer { Save, Discard, Stay };
// "Save", "Discard" or "Cancel", which stays; Escape and the close box stay too.
UnsavedAnswer AskSaveDiscardStay(QWidget* parent, const WordTable& words, const QString& title,
                                 const QString& question);

// The table writes a line break as LF CR; a lone CR would show as a stray mark.
QString DisplayedLines(QString text);

} // namespace varko
