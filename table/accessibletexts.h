#pragma once
// What a screen reader says about the controls of a window: each control's name (its caption,
// the label that names it, or a word of its own) and a description of how it is used, all from
// the word table in the current language.

#include <QString>

#include <string_view>

class QWidget;

namespace varko {

class WordTable;

// Gives a control that has no caption and no label a name of its own, kept across languages.
void NameControl(QWidget& control, const WordTable& words, std::string_view nameKey,
                 std::string_view descriptionKey = {});

// Gives every control of the window (its own words, or the words for its kind) a name and a
// description in the current language; call again when the language or the captions change.
void DescribeControls(QWidget& window, const WordTable& words);

// The controls a person works with, not the parts that make up a larger control.
bool IsControl(const QWidget& window, const QWidget& widget);
// What a screen reader is told, by the window's accessibility interface.
QString AccessibleName(QWidget& control);
QString AccessibleDescription(QWidget& control);

} // namespace varko
