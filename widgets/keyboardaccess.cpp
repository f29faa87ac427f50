#include "keyboardaccess.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>

#include <functional>

namespace varko {

namespace {

bool typable(QChar c) {
    // Latin, Greek and Cyrillic letters and digits; an ideograph has no key of its own.
    return c.isLetterOrNumber() && c.unicode() < 0x0530;
}

// The letter after a single '&' of text, or a null character.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toCaseFolded();
        ++i; // "&&" is an ampersand shown
    }
    return {};
}

// The page of a tab widget or a stack that control lies on, else the window.
const QWidget* PageOf(const QWidget& window, const QWidget& control) {
    for (const QWidget* up = &control; up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QStackedWidget*>(up->parentWidget()))
            return up;
    return &window;
}

} // namespace

QString WithMnemonic(const QString& caption, QSet<QChar>& taken) {
    if (const QChar letter = mnemonicOf(caption); !letter.isNull()) {
        taken.insert(letter);
        return caption;
    }
    qsizetype first = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toCaseFolded();
        if (!typable(c))
            continue;
        if (first < 0)
            first = i;
        if (taken.contains(c))
            continue;
        taken.insert(c);
        return caption.left(i) + u'&' + caption.mid(i);
    }
    // Every letter is taken: the first one is shared, and its key goes round the controls.
    return first < 0 ? caption : caption.left(first) + u'&' + caption.mid(first);
}

void AddMnemonics(QWidget& window) {
    struct Caption {
        const QWidget* page;
        QString text;
        std::function<void(const QString&)> set;
    };
    QList<Caption> captions;
    const auto add = [&](const QWidget& control, const QString& text, auto set) {
        if (!text.isEmpty())
            captions.append({PageOf(window, control), text, set});
    };
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
        // The buttons inside a tab bar scroll it; they have no caption.
        if (!qobject_cast<QTabBar*>(b->parentWidget()))
            add(*b, b->text(), [b](const QString& t) { b->setText(t); });
    for (QGroupBox* g : window.findChildren<QGroupBox*>())
        add(*g, g->title(), [g](const QString& t) { g->setTitle(t); });
    for (QTabBar* bar : window.findChildren<QTabBar*>())
        for (int i = 0; i < bar->count(); ++i)
            add(*bar, bar->tabText(i), [bar, i](const QString& t) { bar->setTabText(i, t); });
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->buddy() && l->textFormat() != Qt::RichText)
            add(*l, l->text(), [l](const QString& t) { l->setText(t); });

    // Only the controls of one page show at a time, so each page has the letters the window's
    // own controls leave. The mnemonics a window set itself are kept and counted first.
    QHash<const QWidget*, QSet<QChar>> taken;
    const auto letters = [&](const QWidget* page) -> QSet<QChar>& {
        if (!taken.contains(page))
            taken.insert(page, page == &window ? QSet<QChar>() : taken.value(&window));
        return taken[page];
    };
    for (const Caption& c : captions)
        if (!mnemonicOf(c.text).isNull())
            WithMnemonic(c.text, letters(c.page));
    for (bool windowLevel : {true, false})
        for (const Caption& c : captions)
            if ((c.page == &window) == windowLevel && mnemonicOf(c.text).isNull())
                c.set(WithMnemonic(c.text, letters(c.page)));
}

bool EnsureDefaultButton(QDialog& window) {
    const QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->isDefault())
            return true;
    QPushButton* chosen = nullptr;
    for (QPushButton* b : buttons)
        if (b->objectName() == QLatin1String("Ok"))
            chosen = b;
    for (QPushButton* b : buttons)
        if (!chosen && !b->isHidden() && b->isEnabled())
            chosen = b;
    if (chosen)
        chosen->setDefault(true);
    return chosen != nullptr;
}

} // namespace varko
