/*
 * Reads this game's world statistics once, on the first show, and fills ten value labels. A failed
 * read writes NoConnect into the first value. The like button posts a like under the passport
 * nick, asking for a nick first when the passport still holds the default. On success it raises
 * the shown like count, shows the nick as the last like, sets likeSent in the options and saves
 * them. FadeWhenDisabled dims the like button whenever it is disabled.
 */
#include "tfstat.h"

#include "cp1251.h"
#include "fontroles.h"
#include "onlinesession.h"
#include "options.h"
#include "tqelcardsbutton.h"
#include "validatefield.h"
#include "wordtable.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QVBoxLayout>

namespace varko {

namespace {

// The like can be sent once: its button fades when it cannot be pressed, which its silver
// caption alone on the red plate does not show clearly enough.
class FadeWhenDisabled : public QObject {
  public:
    // Parented to the button, so it is destroyed with it. It applies the look at once, so a button
    // that starts disabled because the like was sent is already faded.
    explicit FadeWhenDisabled(QWidget& button) : QObject(&button), m_button(button) {
        button.installEventFilter(this);
        apply();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            apply();
        // Only watches for enabled changes; every event is passed on unfiltered.
        return QObject::eventFilter(watched, event);
    }

  private:
    void apply() {
        if (m_button.isEnabled()) {
            m_button.setGraphicsEffect(nullptr);
            return;
        }
        // A new effect is made on each disable. setGraphicsEffect deletes the effect it replaces,
        // and setting nullptr above removes the current one.
        auto* fade = new QGraphicsOpacityEffect(&m_button);
        fade->setOpacity(0.4);
        m_button.setGraphicsEffect(fade);
    }
    QWidget& m_button;
};

// Row captions in display order. showStats fills rows 0 to 2 with counts, row 3 with the last
// like's text and rows 4 to 9 with StatX.
const char* const kRowWords[] = {"NumberOfStarts",   "NumberOfUniqueStarts", "Likes",
                                 "LastLike",         "GamesPlayedWithPc",    "CyclesPlayedWithPc",
                                 "WinningPeople",    "LossOfPeople",         "GamesPlayedNet",
                                 "GamesPlayedOnline"};
constexpr int kRows = 10;
const QString kDefaultNick = QStringLiteral("Incognito");

// This game's statistics start with version 5.6; the table's row names the family's 5.2, which
// not every language writes at the end.
QString NoteText(const WordTable& words) {
    // The last "5.2" in the word is replaced with "5.6", so "since 5.2" becomes "since 5.6".
    // Without a "5.2" the last four characters are dropped and " 5.6" appended.
    QString note = words.Word("StatisticSince");
    const qsizetype at = note.lastIndexOf(QStringLiteral("5.2"));
    if (at >= 0)
        return note.replace(at, 3, QStringLiteral("5.6"));
    note.chop(4);
    return note + QStringLiteral(" 5.6");
}

} // namespace

TFStat::TFStat(OnlineSession& online, Options& options, std::function<void()> saveOptions,
               const WordTable& words, const FontRoles& fonts, QWidget* parent)
    : QDialog(parent), m_online(online), m_options(options), m_saveOptions(std::move(saveOptions)),
      m_words(words), m_note(new QLabel(NoteText(words), this)),
      m_like(new TQelCardsButton(words.Word("ILikeThisGame"), this)),
      m_ok(new TQelCardsButton(words.Word("Ok"), this)) {
    setObjectName(QStringLiteral("TFStat"));
    setWindowTitle(words.Word("Statistics"));
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(17, FontRole::Serif));
    const QFont bold = fonts.font(FontRole::Serif, fonts.FontSize(17, FontRole::Serif), true);
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 12, 24, 14);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(6);
    for (int row = 0; row < kRows; ++row) {
        auto* name = new QLabel(words.Word(kRowWords[row]), this);
        name->setFont(text);
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Value%1").arg(row + 1));
        // The values are the server's text (the last like names a member): never markup.
        value->setTextFormat(Qt::PlainText);
        value->setFont(bold);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each value column fits the NoConnect word plus 4 px, since a failed read writes that
        // word into the first value.
        value->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(words.Word("NoConnect")) + 4);
        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        m_values.append(value);
    }
    layout->addLayout(grid);
    m_note->setObjectName(QStringLiteral("Note"));
    m_note->setFont(text);
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_note);
    for (TQelCardsButton* button : {m_like, m_ok}) {
        button->setFont(buttons);
        const int width = QFontMetrics(buttons).horizontalAdvance(button->text()) + 80;
        // Both buttons are at least 200 px wide, otherwise their caption plus 80.
        button->setFixedSize(qMax(200, width), 30);
        layout->addWidget(button, 0, Qt::AlignHCenter);
    }
    m_like->setObjectName(QStringLiteral("Like"));
    m_ok->setObjectName(QStringLiteral("Ok"));
    m_ok->setDefault(true);
    // The persisted flag keeps the like button disabled in every later window once a like has been
    // counted.
    m_like->setEnabled(!m_options.likeSent);
    // Not stored: the filter is owned by the button.
    new FadeWhenDisabled(*m_like);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_like, &QPushButton::clicked, this, &TFStat::like);
    // The default prompt is a modal text input that starts with the current nick; Cancel gives
    // nullopt. Tests may replace it.
    askNick = [this](const QString& current) -> std::optional<QString> {
        bool ok = false;
        const QString nick = QInputDialog::getText(this, m_words.Word("Nick"), m_words.Word("Nick"),
                                                   QLineEdit::Normal, current, &ok);
        return ok ? std::optional<QString>(nick) : std::nullopt;
    };
}

void TFStat::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_read keeps the read to the first show over the window's lifetime.
    if (!m_read) {
        m_read = true;
        read();
    }
}

QString TFStat::valueText(int row) const {
    // Rows outside 0 to 9 give an empty string, because QList::value returns nullptr for them.
    return m_values.value(row) ? m_values[row]->text() : QString();
}

QString TFStat::noteText() const {
    return m_note->text();
}

void TFStat::read() {
    m_waiting = true;
    setCursor(Qt::BusyCursor);
    m_online.calls().readWorldStats(kThisGameId, this, [this](const ServiceRead<TQelStat>& read) {
        m_waiting = false;
        unsetCursor();
        if (read.ok)
            showStats(read.value);
        else
            m_values[0]->setText(m_words.Word("NoConnect"));
        emit statsRead(read.ok);
    });
}

void TFStat::showStats(const TQelStat& s) {
    const qint64 numbers[] = {s.Stat1, s.Stat2, s.Stat3};
    for (int i = 0; i < 3; ++i)
        m_values[i]->setText(QString::number(numbers[i]));
    m_values[3]->setText(FromCp1251(s.Stat4));
    for (int i = 0; i < 6; ++i)
        m_values[4 + i]->setText(QString::number(s.StatX[std::size_t(i)]));
}

void TFStat::like() {
    QString nick = m_options.nick;
    // Only the default nick triggers the prompt. The loop repeats until a typed nick passes
    // PassportCheck or the player cancels; a cancel returns with nothing sent.
    if (nick == kDefaultNick) {
        for (;;) {
            const auto typed = askNick ? askNick(nick) : std::nullopt;
            if (!typed)
                return;
            nick = *typed;
            if (PassportCheck(nick, FieldKind::Nick) != kFieldInvalid)
                break;
        }
        // The typed nick goes into the options before the post, whatever its outcome. The options
        // are saved only after a like succeeds.
        m_options.nick = nick;
    }
    // Disabled before the post so a second click cannot post again. It is enabled again only on
    // failure.
    m_like->setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_online.calls().postStatistics(
        PostLikeRequest(kThisGameId, ToCp1251(nick)), this, [this, nick](bool ok) {
            unsetCursor();
            if (ok) {
                // A count the window could not read stays unknown; the like is kept all the same.
                bool known = false;
                // The count goes up by one only when its label parses as a whole number. For
                // example, 41 becomes 42, while an empty label or NoConnect stays as it is.
                const qint64 likes = m_values[2]->text().toLongLong(&known);
                if (known)
                    m_values[2]->setText(QString::number(likes + 1));
                m_values[3]->setText(nick);
                m_options.likeSent = true;
                if (m_saveOptions)
                    m_saveOptions();
            } else {
                m_like->setEnabled(true);
            }
            emit likeSent(ok);
        });
}

} // namespace varko
