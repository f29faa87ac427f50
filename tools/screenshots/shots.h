#pragma once
// Shared steps of the screenshot tool: letting a window settle, saving it, a club with players.

#include <QString>

class QWidget;

namespace varko {

class TForm1;
struct AppContext;
struct GameSession;

void settle(TForm1& window, int ms = 150);
bool save(TForm1& window, const QString& path);
bool saveWidget(QWidget& widget, const QString& path);
// One move as a person would make it.
void step(TForm1& window, const GameSession& s);
// Plays from the menu until the fourth trick lies on the table.
void playToFourthTrick(TForm1& window, AppContext& context);
// A data folder whose clubs hold a few players, so the menu shows a living club.
void useSampleClub(AppContext& context, const QString& folder);

// The menu in the picture design, three windows in each of the four designs, and the options
// window and the table in Russian, German and Japanese.
bool designScreens(const QString& folder);
bool languageScreens(const QString& folder);

} // namespace varko
