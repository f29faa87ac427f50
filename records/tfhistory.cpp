/*
 * Builds the history dialog: a list of volumes beside a table of the chosen volume's games, with
 * Statistics and Ok buttons below. The constructor fills m_numbers and the list together, so list
 * row r shows volume m_numbers[r]. Choosing a row calls showVolume, which reads that volume's file
 * again and rebuilds the table. The Statistics button reads the player cell of the table's current
 * row and emits statisticsRequested.
 */
#include "tfhistory.h"

#include "accessibletexts.h"
#include "cardpicturestore.h"
#include "history.h"
#include "historyfolder.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

namespace varko {

namespace {
const char* typeKey(HistoryKind kind) {
    switch (kind) {
    case HistoryKind::Local:
        return "Local";
    case HistoryKind::Net:
        return "Net";
    case HistoryKind::Account:
        return "Account";
    case HistoryKind::Tourney:
        return "Tourney";
    }
    // Any value outside the switch is shown as a local game.
    return "Local";
}

// Net games are green, account games red and tournament games blue; local games keep the text
// colour passed in.
QColor typeColour(HistoryKind kind, const QColor& normal) {
    switch (kind) {
    case HistoryKind::Net:
        return QColor(0, 128, 0);
    case HistoryKind::Account:
        return QColor(255, 0, 0);
    case HistoryKind::Tourney:
        return QColor(0, 0, 255);
    case HistoryKind::Local:
        break;
    }
    return normal;
}
} // namespace

TFHistory::TFHistory(const QString& historyFolder, const WordTable& words,
                     const CardPictureStore& pictures, QWidget* parent)
    : QDialog(parent), m_folder(historyFolder), m_words(words), m_volumes(new QListWidget(this)),
      m_games(new QTableWidget(this)),
      m_statistics(new TQelCardsButton(words.Word("StatisticsMenu"), this)) {
    setObjectName(QStringLiteral("TFHistory"));
    setWindowTitle(words.Word("HistoryOfGames"));
    NameControl(*m_volumes, words, "History");
    NameControl(*m_games, words, "Games");
    // Titles and widths pair by index, seven of each, as setColumnCount and both loops expect;
    // each width gets 12 more pixels.
    const char* columns[] = {"Time", "Date", "Player", "Games", "Result", "Rating", "Type"};
    const int widths[] = {45, 65, 210, 45, 55, 55, 80};
    m_games->setColumnCount(7);
    QStringList titles;
    for (const char* key : columns)
        titles << words.Word(key);
    m_games->setHorizontalHeaderLabels(titles);
    for (int c = 0; c < 7; ++c)
        m_games->setColumnWidth(c, widths[c] + 12);
    m_games->verticalHeader()->hide();
    m_games->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_games->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_games->setFont(
        pictures.Fonts().font(FontRole::Serif, pictures.FontSize(17, FontRole::Serif)));

    // The volumes up to the first one missing or damaged.
    for (const VolumeInfo& v : ListVolumes(historyFolder)) {
        if (!v.valid)
            break;
        m_numbers.push_back(v.number);
        // Volume 3 reads "File I0003 " followed by the file date in the locale's short format.
        m_volumes->addItem(QStringLiteral("File I%1 %2")
                               .arg(v.number, 4, 10, QLatin1Char('0'))
                               .arg(QLocale().toString(v.date.date(), QLocale::ShortFormat)));
    }
    // With no volumes, a placeholder stands in the disabled list and m_numbers stays empty, so
    // showVolume rejects every row.
    if (m_numbers.empty()) {
        m_volumes->addItem(words.Word("NoHistoryFiles"));
        m_volumes->setEnabled(false);
    }
    m_volumes->setFixedWidth(170);
    // Connected before the last row is selected at the end of the constructor, so that selection
    // fills the table at once.
    connect(m_volumes, &QListWidget::currentRowChanged, this, &TFHistory::showVolume);

    auto* ok = new TQelCardsButton(words.Word("Ok"), this);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    ok->setFixedSize(200, 30);
    ok->setFont(pictures.Fonts().font(FontRole::Decor,
                                      pictures.Fonts().FontSize(20, FontRole::Decor), true));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    m_statistics->setObjectName(QStringLiteral("Statistics"));
    m_statistics->setFixedSize(200, 30);
    m_statistics->setFont(ok->font());
    connect(m_statistics, &QPushButton::clicked, this, [this] {
        // The player of the chosen game: the user's part of "user/opponent".
        const QTableWidgetItem* cell = m_games->item(m_games->currentRow(), 2);
        const QString player = cell ? cell->text() : QString();
        const bool twoNames = cell && cell->data(Qt::UserRole).toBool();
        // Rows that name both seats keep only the text before the first '/'; other rows give the
        // whole cell.
        emit statisticsRequested(twoNames ? player.section(u'/', 0, 0) : player);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(m_volumes);
    row->addWidget(m_games, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_statistics);
    buttons->addWidget(ok);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    resize(860, 480);
    if (!m_numbers.empty())
        m_volumes->setCurrentRow(int(m_numbers.size()) - 1);
}

void TFHistory::showVolume(int row) {
    // Emptied first, so a row out of range leaves an empty table.
    m_games->setRowCount(0);
    if (row < 0 || row >= int(m_numbers.size()))
        return;
    // The file is read afresh on every row change; nothing is cached.
    const auto rows = ReadVolumeRows(ReadVolumeFile(m_folder, m_numbers[std::size_t(row)]));
    m_games->setRowCount(int(rows.size()));
    const QColor normal = palette().color(QPalette::WindowText);
    for (int r = 0; r < int(rows.size()); ++r) {
        const HistoryRow& h = rows[std::size_t(r)];
        const QString cells[] = {h.time,   h.date,   h.player.trimmed(),           h.games,
                                 h.result, h.rating, m_words.Word(typeKey(h.kind))};
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(cells[c].trimmed());
            item->setTextAlignment(c == 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            item->setForeground(typeColour(h.kind, normal));
            // Whether the player cell names both seats.
            item->setData(Qt::UserRole,
                          h.kind == HistoryKind::Net || h.kind == HistoryKind::Tourney);
            m_games->setItem(r, c, item);
        }
    }
    // Dates in the system's format may be wider than the column's usual width.
    m_games->resizeColumnToContents(1);
}

} // namespace varko
