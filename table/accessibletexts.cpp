/*
 * Sets what screen readers say about a window's controls, using Qt's accessibility properties and
 * the word table. NameControl stores word keys on a control as dynamic properties, and
 * DescribeControls reads them back on every pass. Each pass looks up the words again, so a change
 * of language reaches every control. A control without a key keeps its caption, or is named from a
 * buddy label, group box or tab page. Every control gets a description key for its kind unless it
 * has a key of its own.
 */
#include "accessibletexts.h"

#include "wordtable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace varko {

namespace {

// These dynamic properties live on the widget itself, so each later DescribeControls pass can find
// them again without any other state.
constexpr const char* kNameKey = "varkoAccessibleName";
constexpr const char* kDescriptionKey = "varkoAccessibleDescription";
constexpr const char* kNamedByLabel = "varkoNamedByLabel";

// "&&" is parked as \x01 while single mnemonic ampersands are removed, then restored as one '&'.
// For example, "Save && &Quit" becomes "Save \x01 Quit" and then "Save & Quit"; simplified() then
// collapses the whitespace.
QString withoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.simplified();
}

// How a control of this kind is used.
std::string_view descriptionFor(const QWidget& w) {
    // Returns a word-table key, not text. A button that is neither a check box nor a radio button,
    // or any other widget, falls through to "AccPress".
    if (qobject_cast<const QCheckBox*>(&w))
        return "AccTick";
    if (qobject_cast<const QRadioButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
        qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
        qobject_cast<const QTabBar*>(&w))
        return "AccChoose";
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w))
        return edit->isReadOnly() ? "AccRead" : "AccType";
    if (const auto* edit = qobject_cast<const QTextEdit*>(&w))
        return edit->isReadOnly() ? "AccRead" : "AccType";
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&w))
        return edit->isReadOnly() ? "AccRead" : "AccType";
    if (qobject_cast<const QAbstractItemView*>(&w))
        return "AccChoose";
    return "AccPress";
}

// What names a control that has no caption: the label whose buddy it is, else the group it
// lies in, else the title of its page.
QString contextName(const QWidget& window, const QWidget& control) {
    // A buddy label wins over any enclosing group or tab, because it is checked before the walk up
    // the parents.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == &control)
            return withoutMnemonic(label->text());
    // The walk stops at the window, so a group or tab outside it never names the control. An empty
    // result leaves the caller's name unchanged.
    for (const QWidget* up = control.parentWidget(); up && up != &window; up = up->parentWidget()) {
        if (const auto* group = qobject_cast<const QGroupBox*>(up);
            group && !group->title().isEmpty())
            return withoutMnemonic(group->title());
        // A page of a tab widget lies in its stack, whose parent is the tab widget.
        const QWidget* stack = up->parentWidget();
        if (const auto* tabs =
                qobject_cast<const QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
            // indexOf takes a non-const pointer, and the page is only looked up, not changed.
            const int page = tabs->indexOf(const_cast<QWidget*>(up));
            if (page >= 0)
                return withoutMnemonic(tabs->tabText(page));
        }
    }
    return {};
}

} // namespace

bool IsControl(const QWidget& window, const QWidget& widget) {
    // The window itself, other top-level windows and scroll bars are never spoken. A QTabWidget is
    // skipped so that its tab bar stands for it.
    if (&widget == &window || widget.isWindow() || qobject_cast<const QScrollBar*>(&widget) ||
        qobject_cast<const QTabWidget*>(&widget))
        return false;
    // The inner parts of composite controls speak through their owner.
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
            qobject_cast<const QAbstractScrollArea*>(up) || qobject_cast<const QTabBar*>(up))
            return false;
    // A descendant of a combo box, spin box, scroll area or tab bar was already rejected above.
    // This also drops the viewports of item views and text edits.
    if (qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
        qobject_cast<const QAbstractSpinBox*>(&widget) ||
        qobject_cast<const QAbstractSlider*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
        qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QTextEdit*>(&widget) ||
        qobject_cast<const QPlainTextEdit*>(&widget) ||
        qobject_cast<const QAbstractItemView*>(&widget))
        return true;
    // Owner-drawn controls that take the keyboard, such as the card table.
    return !qobject_cast<const QLabel*>(&widget) && (widget.focusPolicy() & Qt::TabFocus);
}

QString AccessibleName(QWidget& control) {
    // queryAccessibleInterface can return null, and an empty string comes back then.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&control);
    return a ? a->text(QAccessible::Name) : QString();
}

QString AccessibleDescription(QWidget& control) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&control);
    return a ? a->text(QAccessible::Description) : QString();
}

void NameControl(QWidget& control, const WordTable& words, std::string_view nameKey,
                 std::string_view descriptionKey) {
    // The key is stored so that DescribeControls can find the word again in a new language.
    control.setProperty(kNameKey, QByteArray(nameKey.data(), qsizetype(nameKey.size())));
    control.setAccessibleName(words.Word(nameKey));
    // Without a description key, any description set earlier stays, and the next DescribeControls
    // replaces it with the word for the control's kind.
    if (!descriptionKey.empty()) {
        control.setProperty(kDescriptionKey,
                            QByteArray(descriptionKey.data(), qsizetype(descriptionKey.size())));
        control.setAccessibleDescription(words.Word(descriptionKey));
    }
}

void DescribeControls(QWidget& window, const WordTable& words) {
    // findChildren returns all descendants, not just direct children, so nested controls are
    // covered in one pass.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const QByteArray nameKey = w->property(kNameKey).toByteArray();
        // A widget named by words of its own, such as the card table, follows the language too.
        if (!IsControl(window, *w) && nameKey.isEmpty())
            continue;
        if (!nameKey.isEmpty()) {
            // An own key beats any caption or label, and is looked up again on every call.
            w->setAccessibleName(words.Word(nameKey.toStdString()));
        } else if (w->property(kNamedByLabel).toBool() || AccessibleName(*w).isEmpty()) {
            // A caption names a control by itself and follows it; a label is asked each time.
            if (const QString name = contextName(window, *w); !name.isEmpty()) {
                w->setAccessibleName(name);
                w->setProperty(kNamedByLabel, true);
            }
        }
        // The description is written on every pass, so a change of language also updates the kind
        // descriptions.
        const QByteArray descriptionKey = w->property(kDescriptionKey).toByteArray();
        w->setAccessibleDescription(words.Word(
            descriptionKey.isEmpty() ? descriptionFor(*w) : descriptionKey.toStdString()));
    }
}

} // namespace varko
