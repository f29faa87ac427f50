#pragma once
// One player profile of a club file: a 59-character line of fixed-width fields in code page
// 1251, and the values read from it.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace varko {

inline constexpr int kProfileWidth = 59;
inline constexpr int kNameWidth = 20;
inline constexpr int kPasswordWidth = 5;

struct Profile {
    QString name;                 // 20 characters as stored, blanks included
    std::int64_t ratingMicro = 0; // the rating in millionths
    int games = 0;                // games played
    int cycleTotal = 0;           // running total of the current cycle of 20 games
    QByteArray storedPassword;    // 15 digits
    double rating() const { return static_cast<double>(ratingMicro) / 1e6; }
};

// 37 '#', a blank, 21 '#'.
QByteArray EmptyProfileLine();
// Nothing for an empty line or one whose rating, games or total do not read as numbers.
std::optional<Profile> ParseProfileLine(const QByteArray& line);
QByteArray MakeProfileLine(const QString& name, std::int64_t ratingMicro, int games, int cycleTotal,
                           const QByteArray& storedPassword);

// Each of the five characters (blank-padded) as three digits of its code page 1251 code + 234.
QByteArray EncodePassword(const QString& password);
// The five characters of a stored password, blanks included; nothing when it does not decode.
std::optional<QString> DecodePassword(const QByteArray& stored);

// The rating after a game with final margin m, from k earlier games at rating r (millionths):
// the average result in units of 20 points, in millionths, halves to even, within +-99.99.
std::int64_t NewRatingMicro(std::int64_t k, std::int64_t ratingMicro, std::int64_t margin,
                            std::int64_t divisor);
inline std::int64_t NewRatingMicro(std::int64_t k, std::int64_t ratingMicro, std::int64_t m) {
    return NewRatingMicro(k, ratingMicro, m, k + 1);
}
// "  0,000000": six decimals with a comma, right-aligned in 10.
QByteArray FormatRating(std::int64_t ratingMicro);

// The identity handed to a game when the Welcome window accepts a known profile.
struct PlayerIdentity {
    QString name;              // padded to 20
    QString password;          // padded to 5
    QByteArray storedPassword; // 15 digits
    int games = 0;
    int cycleTotal = 0;
    std::int64_t ratingMicro = 0;
};
// The typed password is compared with the stored one on their blank-padded five-character forms.
std::optional<PlayerIdentity> CheckKnownPassword(const QByteArray& profileLine,
                                                 const QString& typedPassword);
// A new player: the typed name and password padded, no games, a cycle total of 0.
PlayerIdentity NewPlayerIdentity(const QString& name, const QString& password);

// The text of a profile button of the menu screen in display mode 1 (cycle) or 2 (career).
// textWidth measures a text in the button's face; a text wider than maxWidth loses name
// characters from the end.
QString ProfileButtonText(const QByteArray& profileLine, int displayMode,
                          const std::function<int(const QString&)>& textWidth, int maxWidth = 361);
// Word key of the header above the profile buttons.
const char* ProfileHeaderKey(int displayMode);

} // namespace varko
