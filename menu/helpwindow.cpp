/*
 * A dialog holding a text browser and a Close button. The constructor wires up link handling,
 * sizes the window to the screen and shows the first page. showPage loads a file only when it
 * differs from the one shown, then scrolls to the fragment.
 */
#include "helpwindow.h"

#include "accessibletexts.h"
#include "tqelcardsbutton.h"
#include "wordtable.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace varko {

HelpWindow::HelpWindow(const WordTable& words, const QUrl& page, QWidget* parent)
    : QDialog(parent), m_words(words), m_browser(new QTextBrowser(this)),
      m_close(new TQelCardsButton(words.Word("Close"), this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(words.Word("ProgramTitle") + QStringLiteral(" - ") + words.Word("Help"));
    NameControl(*m_browser, words, "Help", "AccRead");
    // Links inside the help stay in the window; links out of it go to whatever can open them.
    m_browser->setOpenLinks(false);
    connect(m_browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Relative links resolve against the page currently shown, so links between help pages and
        // to anchors work from any page.
        if (link.isLocalFile() || link.isRelative())
            showPage(m_browser->source().resolved(link));
        else
            QDesktopServices::openUrl(link);
    });
    m_close->setObjectName(QStringLiteral("Ok"));
    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_close);
    m_close->setMinimumWidth(120);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addLayout(buttons);

    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // The window is 820 x 640 but at most nine tenths of the room available. For example, a 1024 x
    // 768 room limits it to 922 x 691, since QSize division rounds.
    const QSize room = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    resize(QSize(820, 640).boundedTo(room * 9 / 10));
    showPage(page);
    m_browser->setFocus();
}

void HelpWindow::showPage(const QUrl& page) {
    QUrl file = page;
    // The fragment is stripped so that the existence check and the comparison with the current
    // source see the file alone.
    file.setFragment({});
    if (file.isLocalFile() && !QFileInfo::exists(file.toLocalFile())) {
        // A missing local file shows the "CantFind" text followed by its path, instead of an empty
        // browser.
        m_browser->setPlainText(m_words.Word("CantFind") + file.toLocalFile());
        return;
    }
    // The same file is not reloaded, so a jump to another section of it only scrolls.
    if (m_browser->source() != file)
        m_browser->setSource(file);
    if (page.hasFragment())
        m_browser->scrollToAnchor(page.fragment());
}

} // namespace varko
