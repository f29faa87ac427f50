/*
 * Builds a player's statistics window from the game history and two club files, all read once in
 * the constructor. The combo box lists the players. Whenever its text changes, showPlayer
 * recomputes the stats for that name and refills the per-kind table, the club line, the named
 * figure labels and the chart. A palette change also reruns showPlayer, because the table's
 * colours are taken from the current palette. Figure labels are found again by object name through
 * findChild, both when filled and when read by figure().
 */
#include "tformstats.h"

#include "accessibletexts.h"
#include "cardpicturestore.h"
#include "clubfile.h"
#include "generalcount.h"
#include "scorechart.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varko {

namespace {

// The row order of the table. Since showPlayer casts the row index to OpponentKind for the chart
// colour, these entries must follow the same order as that enum's kinds.
const char* const kKindWords[kOpponentKinds] = {"StatsVsClassic", "StatsVsExpert", "StatsVsMaster",
                                                "StatsLan",       "Tourney",       "StatsRated"};

QString percent(int part, int whole) {
    // The percentage is rounded, e.g. 2 wins of 3 games gives 66.67, shown as "67%". With no
    // games, the cell shows "-" instead of dividing by zero.
    return whole > 0 ? QStringLiteral("%1%").arg(qRound(100.0 * part / whole))
                     : QStringLiteral("-");
}

QString signedNumber(long long n) {
    // Positive numbers get a plus, e.g. "+12". Zero stays "0" and negative numbers keep their
    // minus.
    return n > 0 ? QStringLiteral("+%1").arg(n) : QString::number(n);
}

} // namespace

TFormStats::TFormStats(const QString& programFolder, const QString& player, const WordTable& words,
                       const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_folder(programFolder), m_words(words), m_players(new QComboBox(this)),
      m_clubLine(new QLabel(this)), m_kinds(new QTableWidget(this)), m_chart(new ScoreChart(this)),
      m_figures(new QGridLayout) {
    setObjectName(QStringLiteral("TFormStats"));
    setWindowTitle(words.Word("PlayerStatistics"));
    const QDir folder(programFolder);
    m_games = ReadPlayedGames(folder.filePath(QStringLiteral("History")));
    // A club file that cannot be read leaves an empty byte array. showPlayer then finds no profile
    // in it and shows no line for that club.
    m_club = ReadClubFile(folder.filePath(QStringLiteral("Varko.clb"))).value_or(QByteArray());
    m_lanClub = ReadClubFile(folder.filePath(QStringLiteral("Varko.net"))).value_or(QByteArray());

    const FontRoles& fonts = pictures.Fonts();
    const QFont serif = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    setFont(serif);

    // The history's players, then the club's that have no game in it yet; the one asked for
    // first.
    QStringList names = PlayersOf(m_games);
    for (int slot = 1; slot <= kProfileSlots; ++slot)
        if (const auto profile = ParseProfileLine(ProfileLineAt(m_club, slot)))
            names << profile->name.trimmed();
    const QString wanted = player.trimmed();
    // The wanted name is put at the front so that it becomes the combo's first and current item.
    // The constructor's final showPlayer call then opens on it.
    if (!wanted.isEmpty())
        names.prepend(wanted);
    for (const QString& name : names)
        if (m_players->findText(name, Qt::MatchFixedString) < 0)
            m_players->addItem(name);
    m_players->setObjectName(QStringLiteral("Players"));
    auto* playerLabel = new QLabel(words.Word("Player"), this);
    playerLabel->setBuddy(m_players);
    m_clubLine->setObjectName(QStringLiteral("Club"));
    m_clubLine->setWordWrap(true);

    m_kinds->setObjectName(QStringLiteral("Kinds"));
    NameControl(*m_kinds, words, "PlayerStatistics");
    m_kinds->setColumnCount(4);
    // One row per opponent kind plus a final row with all games.
    m_kinds->setRowCount(kOpponentKinds + 1);
    m_kinds->setHorizontalHeaderLabels({words.Word("Games"), words.Word("StatsWins"),
                                        words.Word("StatsLosses"), words.Word("StatsWinRate")});
    QStringList rows;
    for (const char* word : kKindWords)
        rows << words.Word(word);
    rows << words.Word("StatsAll");
    m_kinds->setVerticalHeaderLabels(rows);
    m_kinds->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_kinds->setSelectionMode(QAbstractItemView::NoSelection);
    m_kinds->setFocusPolicy(Qt::NoFocus);
    // Every column as wide as its title in any language; the figures beside take the rest.
    m_kinds->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // With both scroll bars off and showPlayer fixing the height to the rows, the table always
    // shows in full and never scrolls.
    m_kinds->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_kinds->horizontalHeader()->setMinimumSectionSize(56);
    m_kinds->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_kinds->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_kinds->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    addFigure("CurrentStreak", "StatsCurrentStreak");
    addFigure("LongestWinning", "StatsLongestWinning");
    addFigure("LongestLosing", "StatsLongestLosing");
    addFigure("BestGame", "StatsBestGame");
    addFigure("WorstGame", "StatsWorstGame");
    addFigure("AverageMargin", "StatsAverageMargin");

    m_chart->setFont(fonts.font(FontRole::Serif, fonts.FontSize(13, FontRole::Serif)));
    m_chart->setTexts(words.Word("GeneralScore"), words.Word("Rating"), words.Word("StatsNoGames"));

    auto* ok = new TQelCardsButton(words.Word("Ok"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setFixedSize(200, 30);
    ok->setFont(fonts.font(FontRole::Decor, fonts.FontSize(20, FontRole::Decor), true));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(playerLabel);
    top->addWidget(m_players, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_kinds);
    middle->addLayout(m_figures, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_clubLine);
    layout->addLayout(middle);
    layout->addWidget(m_chart, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    resize(760, 680);

    connect(m_players, &QComboBox::currentTextChanged, this, &TFormStats::showPlayer);
    showPlayer(m_players->currentText());
}

void TFormStats::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        showPlayer(m_players->currentText());
}

QLabel* TFormStats::addFigure(const char* name, const char* word) {
    // Each figure takes the next grid row, with its caption on the left and the value on the
    // right. The value label's object name is the key that figure() and showPlayer's set use to
    // find it.
    const int row = m_figures->rowCount();
    auto* label = new QLabel(m_words.Word(word), this);
    label->setWordWrap(true);
    auto* value = new QLabel(this);
    value->setObjectName(QString::fromLatin1(name));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_figures->addWidget(label, row, 0);
    m_figures->addWidget(value, row, 1);
    return value;
}

QString TFormStats::figure(const char* name) const {
    const auto* value = findChild<QLabel*>(QString::fromLatin1(name));
    // An unknown name gives an empty string rather than failing.
    return value ? value->text() : QString();
}

void TFormStats::showPlayer(const QString& player) {
    m_stats = ComputeStats(m_games, player);

    QStringList club;
    const struct {
        const QByteArray& bytes;
        const char* word;
    } clubs[] = {{m_club, "StatsClub"}, {m_lanClub, "StatsLanClub"}};
    // At most two club lines, one for each file that has a profile for this player. The word's
    // placeholders are filled in order: rating, games, then cycle total.
    for (const auto& c : clubs)
        if (const auto profile = ClubProfileOf(c.bytes, player))
            club << m_words.Word(c.word)
                        .arg(FormatHundredths(profile->rating(), 0))
                        .arg(profile->games)
                        .arg(profile->cycleTotal);
    m_clubLine->setText(club.join(u'\n'));
    m_clubLine->setVisible(!club.isEmpty());

    const QColor ink = palette().color(QPalette::Text);
    // A dark base, lightness below 128 on the 0–255 scale, tells KindColour to pick colours that
    // stay readable on it.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    for (int row = 0; row <= kOpponentKinds; ++row) {
        const bool all = row == kOpponentKinds;
        const KindRecord& r = all ? m_stats.all : m_stats.kinds[std::size_t(row)];
        const QString cells[] = {QString::number(r.games), QString::number(r.wins),
                                 QString::number(r.losses), percent(r.wins, r.games)};
        for (int c = 0; c < 4; ++c) {
            // The items are made anew on every call. setItem replaces, and the table deletes, the
            // items of the previous player.
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            // The kinds in the chart's colours, so the table is the chart's key.
            item->setForeground(all ? ink : ScoreChart::KindColour(OpponentKind(row), ink, dark));
            if (all) {
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_kinds->setItem(row, c, item);
        }
    }
    // The height is the header plus the sum of all row heights plus the frame on both sides, so
    // every row fits without a scroll bar.
    m_kinds->setFixedHeight(m_kinds->horizontalHeader()->sizeHint().height() +
                            m_kinds->verticalHeader()->length() + 2 * m_kinds->frameWidth());

    auto set = [this](const char* name, const QString& text) {
        if (auto* value = findChild<QLabel*>(QString::fromLatin1(name)))
            value->setText(text);
    };
    // A positive streak counts wins and a negative one counts losses. The losses are shown as a
    // magnitude, so -3 fills the losing text with 3. Zero shows "-".
    const int streak = m_stats.currentStreak;
    set("CurrentStreak", streak > 0   ? m_words.Word("StatsStreakWon").arg(streak)
                         : streak < 0 ? m_words.Word("StatsStreakLost").arg(-streak)
                                      : QStringLiteral("-"));
    set("LongestWinning", QString::number(m_stats.longestWinning));
    set("LongestLosing", QString::number(m_stats.longestLosing));
    auto game = [](const std::optional<PlayedGame>& g) {
        if (!g)
            return QStringLiteral("-");
        QString where = g->date;
        if (!g->opponent.isEmpty())
            where += QStringLiteral(", ") + g->opponent;
        // A game reads like "+12 (date, opponent)". When no opponent is recorded, the comma and
        // name are left out.
        return QStringLiteral("%1 (%2)").arg(signedNumber(g->result), where);
    };
    set("BestGame", game(m_stats.best));
    set("WorstGame", game(m_stats.worst));
    set("AverageMargin", m_stats.marginGames > 0
                             ? FormatHundredths(m_stats.averageMargin, 0).trimmed()
                             : QStringLiteral("-"));
    // The chart gets the points last, after the table and figures for the same player.
    m_chart->setPoints(m_stats.chart);
}

} // namespace varko
