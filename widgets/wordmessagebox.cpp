/*
 * Builds each box on the stack and runs it modally with exec(). Every box first passes its text
 * through DisplayedLines and is set to plain text. Its standard buttons are relabelled from the
 * word table, so the box's own default captions never show.
 */
#include "wordmessagebox.h"

#include "wordtable.h"

#include <QPushButton>

namespace varko {

QString DisplayedLines(QString text) {
    // The LF CR pair is folded first, so "a\n\rb" becomes "a\nb". Folding CR LF next turns the
    // usual Windows order into one LF as well.
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void ShowMessage(QWidget* parent, QMessageBox::Icon icon, const WordTable& words,
                 const QString& text, const QString& helpSection) {
    QMessageBox box(icon, words.Word("ProgramTitle"), DisplayedLines(text), QMessageBox::Ok,
                    parent);
    // The property is set only for a non-empty section, so a box without one carries no help
    // property at all.
    if (!helpSection.isEmpty())
        box.setProperty(kHelpSectionProperty, helpSection);
    // Messages carry nicks and other typed or received text: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(words.Word("Ok"));
    box.exec();
}

bool AskYesNo(QWidget* parent, const WordTable& words, const QString& title,
              const QString& question) {
    QMessageBox box(QMessageBox::Question, title, DisplayedLines(question),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(words.Word("Yes"));
    box.button(QMessageBox::No)->setText(words.Word("No"));
    // No is the default, so pressing Enter alone never confirms.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

UnsavedAnswer AskSaveDiscardStay(QWidget* parent, const WordTable& words, const QString& title,
                                 const QString& question) {
    QMessageBox box(QMessageBox::Question, title, DisplayedLines(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Save)->setText(words.Word("Save"));
    box.button(QMessageBox::Discard)->setText(words.Word("Discard"));
    box.button(QMessageBox::Cancel)->setText(words.Word("Cancel"));
    // Save answers Enter. Escape is mapped to Cancel, so Escape and the close box end on a button
    // that is neither Save nor Discard.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // The answer comes from clickedButton rather than exec()'s return value. Anything that is not
    // Save or Discard counts as Stay.
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return UnsavedAnswer::Save;
    if (box.clickedButton() == box.button(QMessageBox::Discard))
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Stay;
}

} // namespace varko
