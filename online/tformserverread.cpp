/*
 * Shows one table at a time: the rating top ten (table 1), three world score tables (2–4), the
 * tournament panel (5), or local tables filled by the caller (6, 7). The side buttons call
 * showTable(); every load() clears the rows and bumps a generation counter, so replies for an
 * earlier load are dropped. World score tables take three chained requests: the ten records, the
 * record count, then the records of the account or passport holder. Each network load ends in
 * finished(), which starts a 10-second pause before refresh is offered again and emits tableShown.
 */
#include "tformserverread.h"

#include "accountpictures.h"
#include "cardpicturestore.h"
#include "countryflags.h"
#include "countrytables.h"
#include "cp1251.h"
#include "fontroles.h"
#include "onlinesession.h"
#include "options.h"
#include "ratedgame.h"
#include "tformserverinfo.h"
#include "tourtoptenpanel.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace varko {

namespace {

// A single-shot delay after each finished load. The refresh button shows and works only once it
// runs out.
constexpr std::chrono::seconds kRefreshPause{10};
// The most own entries listed under a world table.
constexpr int kOwnRows = 5;

// Table number t takes its title from index t − 1.
const char* const kTitles[TFormServerRead::kTables] = {
    "AccountRatingAllGames",    "AccountScoreGamesInCycle", "WindowsScoreGamesInCycle",
    "AndroidScoreGamesInCycle", "WindowsOnlineTournament",  "WindowsLocalGamesWithPc",
    "WindowsNetGames"};

// The world table of a score table.
qint64 GameIdOf(int table) {
    // load() reaches this only for tables 2 to 4; the other tables are read by other paths.
    switch (table) {
    case 2:
        return kAccountTableGameId;
    case 3:
        return kThisGameId;
    case 4:
        return kThisGameId + 100;
    default:
        return 0;
    }
}

} // namespace

// Keeps 2, 3 or 4 as given and maps anything else to 3; both 1 and 7 become 3.
int WorldTopTenTable(int lastShown) {
    return lastShown >= 2 && lastShown <= 4 ? lastShown : 3;
}

TFormServerRead::TFormServerRead(OnlineSession& online, Options& passport, const WordTable& words,
                                 const CardPictureStore& pictures, int table, bool simple,
                                 QWidget* parent)
    : QDialog(parent), m_online(online), m_passport(passport), m_words(words), m_pictures(pictures),
      m_offered(simple ? QList<int>{3, 4, 2} : QList<int>{1, 2, 3, 4, 5, 6, 7}),
      m_title(new QLabel(this)), m_rows(new QTableWidget(10, 6, this)), m_count(new QLabel(this)),
      m_own(new QLabel(this)), m_noConnect(new QLabel(words.Word("NoConnect"), this)),
      m_tournament(new TourTopTenPanel(online, words, pictures, std::nullopt, this)),
      m_refresh(new TQelCardsButton(words.Word("Refresh"), this)),
      m_passportButton(new TQelCardsButton(words.Word("Passport"), this)),
      m_close(new TQelCardsButton(words.Word("Close"), this)), m_refreshPause(new QTimer(this)) {
    setObjectName(QStringLiteral("TFormServerRead"));
    setWindowTitle(words.Word("WorldTopTen"));
    const FontRoles& fonts = pictures.Fonts();
    const QFont text = fonts.font(FontRole::Serif, fonts.FontSize(16, FontRole::Serif));
    const QFont bold = fonts.font(FontRole::Serif, fonts.FontSize(17, FontRole::Serif), true);
    const QFont buttons = fonts.font(FontRole::Decor, fonts.FontSize(18, FontRole::Decor), true);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    auto* choice = new QVBoxLayout;
    int widest = 0;
    for (int t : m_offered)
        widest = qMax(widest, QFontMetrics(buttons).horizontalAdvance(words.Word(kTitles[t - 1])));
    for (int t : m_offered) {
        auto* button = new TQelCardsButton(words.Word(kTitles[t - 1]), this);
        button->setObjectName(QStringLiteral("Table%1").arg(t));
        button->setFont(buttons);
        button->setFixedSize(widest + 30, 30);
        connect(button, &QPushButton::clicked, this, [this, t] { showTable(t); });
        choice->addWidget(button);
        m_buttons.append(button);
    }
    choice->addStretch(1);
    outer->addLayout(choice);

    auto* right = new QVBoxLayout;
    m_title->setObjectName(QStringLiteral("Title"));
    m_title->setFont(bold);
    m_title->setAlignment(Qt::AlignCenter);
    right->addWidget(m_title);
    m_noConnect->setObjectName(QStringLiteral("NoConnect"));
    m_noConnect->setFont(bold);
    m_noConnect->setAlignment(Qt::AlignCenter);
    right->addWidget(m_noConnect);
    m_rows->setObjectName(QStringLiteral("Rows"));
    m_rows->setFont(text);
    m_rows->horizontalHeader()->hide();
    m_rows->verticalHeader()->hide();
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionMode(QAbstractItemView::NoSelection);
    m_rows->setShowGrid(false);
    m_rows->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_rows->setMinimumSize(480, 10 * QFontMetrics(text).height() + 40);
    right->addWidget(m_rows, 1);
    m_tournament->hide();
    right->addWidget(m_tournament, 1);
    // The panel's result only counts while the tournament is the table shown.
    connect(m_tournament, &TourTopTenPanel::loaded, this, [this](bool ok) {
        if (m_table == 5)
            finished(ok);
    });
    for (QLabel* label : {m_count, m_own}) {
        // The server's rows are shown as they stand, never read as markup.
        label->setTextFormat(Qt::PlainText);
        label->setFont(text);
        right->addWidget(label);
    }
    m_count->setObjectName(QStringLiteral("Count"));
    m_own->setObjectName(QStringLiteral("Own"));
    auto* commands = new QHBoxLayout;
    for (TQelCardsButton* button : {m_refresh, m_passportButton, m_close}) {
        button->setFont(buttons);
        button->setFixedSize(QFontMetrics(buttons).horizontalAdvance(button->text()) + 40, 30);
        commands->addWidget(button);
    }
    m_refresh->setObjectName(QStringLiteral("Refresh"));
    m_passportButton->setObjectName(QStringLiteral("PassportButton"));
    right->addLayout(commands);
    outer->addLayout(right, 1);

    m_refresh->hide();
    m_refreshPause->setSingleShot(true);
    m_refreshPause->setInterval(kRefreshPause);
    connect(m_refreshPause, &QTimer::timeout, m_refresh, &QWidget::show);
    // Clicks during the pause or while a load is pending are ignored.
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        if (m_refreshPause->isActive() || m_waiting)
            return;
        m_refresh->hide();
        load();
    });
    connect(m_passportButton, &QPushButton::clicked, this, [this] {
        auto* passport = new TFormServerInfo(m_passport, m_words, m_pictures, this);
        passport->setAttribute(Qt::WA_DeleteOnClose);
        // The own entries follow the passport.
        connect(passport, &QDialog::finished, this, &TFormServerRead::load);
        passport->open();
    });
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    // An unoffered table falls back to the first offered one, which is table 3 in simple mode.
    showTable(m_offered.contains(table) ? table : m_offered.first());
}

void TFormServerRead::setLocalTable(int table, const QList<LocalTopRow>& rows) {
    // Only tables 6 and 7 store rows. Any other number just reloads, and only if it is the table
    // shown.
    if (table == 6 || table == 7)
        m_local[table - 6] = rows;
    if (table == m_table)
        load();
}

void TFormServerRead::showTable(int table) {
    m_table = table;
    m_title->setText(m_words.Word(kTitles[table - 1]));
    load();
}

void TFormServerRead::clearRows() {
    m_rows->clearContents();
    m_count->clear();
    m_own->clear();
}

void TFormServerRead::setCell(int row, int column, const QString& text, const QImage& icon) {
    auto* item = new QTableWidgetItem(text);
    if (!icon.isNull())
        item->setIcon(QIcon(QPixmap::fromImage(icon)));
    // Column 5 holds the rating or score.
    if (column == 5)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_rows->setItem(row, column, item);
}

void TFormServerRead::load() {
    clearRows();
    m_refreshPause->stop();
    m_refresh->hide();
    m_noConnect->hide();
    const int table = m_table;
    // Replies still under way are for the table shown before.
    const int generation = ++m_generation;
    const auto stale = [this, generation] { return generation != m_generation; };
    m_waiting = false;
    // Every table but the tournament's shows in the rows, the local ones included.
    m_rows->setVisible(table != 5);
    m_tournament->setVisible(table == 5);
    // Local tables fill at once, with place, name and total for up to ten rows. They report
    // success directly, without starting the refresh pause.
    if (table == 6 || table == 7) {
        const QList<LocalTopRow>& rows = m_local[table - 6];
        for (int i = 0; i < qMin(10, int(rows.size())); ++i) {
            setCell(i, 0, QString::number(i + 1) + u'.');
            setCell(i, 3, rows[i].name);
            setCell(i, 5, QString::number(rows[i].total));
        }
        emit tableShown(table, true);
        return;
    }
    if (table == 5) {
        ++m_loads;
        m_waiting = true;
        m_tournament->load();
        return;
    }
    ++m_loads;
    m_waiting = true;
    if (table == 1) {
        m_online.calls().readTopTen(this, [this, stale](const ServiceRead<TopTenRows>& read) {
            if (stale())
                return;
            // Entries with an empty nick are left as blank rows. The place is the row's position,
            // not a field of the entry.
            if (read.ok)
                for (int i = 0; i < 10; ++i) {
                    const TQelTop10& e = read.value[size_t(i)];
                    if (e.Nick.isEmpty())
                        continue;
                    setCell(i, 0, QString::number(i + 1) + u'.');
                    setCell(i, 1, QString(), CountryFlag(e.Country));
                    setCell(i, 2, QString(), FacePicture(e.Sex, m_pictures.Decorations()));
                    setCell(i, 3, FromCp1251(e.Nick));
                    setCell(i, 4, FromCp1251(e.City));
                    setCell(i, 5, FormatRating(e.Rating));
                }
            finished(read.ok);
        });
        return;
    }
    const qint64 gid = GameIdOf(table);
    m_online.calls().readGameRecords(
        gid, this, [this, gid, table, stale](const ServiceRead<std::array<TQelRecord, 10>>& read) {
            if (stale())
                return;
            // A failed record read stops the chain, so neither the count nor the own entries are
            // requested.
            if (!read.ok) {
                finished(false);
                return;
            }
            for (int i = 0; i < 10; ++i) {
                const TQelRecord& r = read.value[size_t(i)];
                // A Nick of "#" marks an empty record slot.
                if (r.Nick == "#")
                    continue;
                setCell(i, 0, QString::number(r.Place) + u'.');
                // Table 3 shows a flag. The other tables show city and country as text in column
                // 4.
                if (table == 3)
                    setCell(i, 1, QString(), CountryFlag(r.Country));
                setCell(i, 2, QString(),
                        FacePicture(r.R07.isEmpty() ? 'M' : r.R07[0], m_pictures.Decorations()));
                setCell(i, 3, FromCp1251(r.Nick));
                if (table != 3)
                    setCell(i, 4,
                            FromCp1251(r.City) + QStringLiteral(", ") + FromCp1251(r.Country));
                setCell(i, 5, QString::number(r.Score));
            }
            m_online.calls().readRecordCount(gid, this, [this, gid, table, stale](qint64 count) {
                if (stale())
                    return;
                m_count->setText(m_words.Word("NumberOfGames") + QStringLiteral(": ") +
                                 QString::number(count));
                const OnlineAccount& a = m_online.account();
                // Table 2 is looked up under the logged-in account's nick and city; tables 3 and 4
                // use the passport, cut to 12 and 15 characters as when sending.
                const bool account = table == 2;
                const QByteArray nick =
                    account ? a.CurrentUser.Nick : ToCp1251(m_passport.nick.left(12));
                const QByteArray city =
                    account ? a.CurrentUser.City : ToCp1251(m_passport.city.left(15));
                m_online.calls().readGameRecordsFor(
                    gid, nick, city, this,
                    [this, nick, stale](const ServiceRead<std::array<TQelRecord, 10>>& own) {
                        if (stale())
                            return;
                        QStringList lines;
                        if (own.ok)
                            for (const TQelRecord& r : own.value)
                                if (r.Nick != "#" && lines.size() < kOwnRows)
                                    lines << QString::number(r.Place) + QStringLiteral(". ") +
                                                 FromCp1251(nick) + QStringLiteral("  ") +
                                                 QString::number(r.Score);
                        m_own->setText(lines.join(u'\n'));
                        // The load counts as successful even if the own lookup failed; the own
                        // list then stays empty.
                        finished(true);
                    });
            });
        });
}

void TFormServerRead::finished(bool ok) {
    m_waiting = false;
    // The tournament table says "No Connect" in its own place, below its selector.
    m_noConnect->setVisible(!ok && m_table != 5);
    m_refreshPause->start();
    emit tableShown(m_table, ok);
}

bool TFormServerRead::waiting() const {
    // For the tournament, the panel's pending state counts as well.
    return m_waiting || (m_table == 5 && m_tournament->waiting());
}

QStringList TFormServerRead::rowTexts() const {
    return m_table == 5 ? m_tournament->rowTexts() : TourTopTenPanel::RowTexts(*m_rows);
}

QStringList TFormServerRead::ownTexts() const {
    return m_own->text().isEmpty() ? QStringList() : m_own->text().split(u'\n');
}

QString TFormServerRead::countText() const {
    return m_count->text();
}

bool TFormServerRead::noConnect() const {
    return m_noConnect->isVisibleTo(this) || (m_table == 5 && m_tournament->noConnect());
}

} // namespace varko
