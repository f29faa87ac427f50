#pragma once
// The records of the online account as the services return them: the signed-in user, this game's
// statistics of the account, the world top ten, world statistics and game-record rows. Texts are
// the code page 1251 bytes that travel on the wire.

#include <QByteArray>
#include <QString>

#include <array>

namespace varko {

// The public profile, in the order the profile window shows it.
struct TInfo14 {
    QByteArray Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook,
        Twitter, Instagramm, YouTube;
    bool operator==(const TInfo14&) const = default;
};

// The profile's texts in display order, with the caption word of each and its longest length.
struct InfoField {
    QByteArray TInfo14::*member;
    const char* word;
    int maxLength;
};
inline constexpr std::array<InfoField, 14> kInfoFields{{
    {&TInfo14::Name1, "YourName", 20},
    {&TInfo14::Name2, "YourLastName", 20},
    {&TInfo14::About, "BriefInformation", 50},
    {&TInfo14::Telephone, "YourPhone", 20},
    {&TInfo14::EMailO, "YourEMail", 50},
    {&TInfo14::Skype, "YourSkype", 50},
    {&TInfo14::WebSite, "YourWebSite", 50},
    {&TInfo14::OK, "YourOK", 50},
    {&TInfo14::VK, "YourVK", 50},
    {&TInfo14::Telegram, "YourTelegram", 50},
    {&TInfo14::FaceBook, "YourFacebook", 60},
    {&TInfo14::Twitter, "YourTwitter", 50},
    {&TInfo14::Instagramm, "YourInstagram", 50},
    {&TInfo14::YouTube, "YourYouTube", 50},
}};

struct TQelUser {
    QByteArray Nick;
    QByteArray Pw;
    QByteArray City;
    QByteArray Country1 = "Russia";
    QByteArray Country2 = "1-001";
    char Sex = 'M';
    QByteArray EMail;
    QByteArray DateR = "00.00.0000";
    QByteArray R01, R02, R03;
    qint64 R04 = 0; // Qels
    qint64 R05 = 0, R06 = 0;
    QByteArray PwC; // Pw enciphered, as the user file keeps it
    TInfo14 Info;
};

// This game's statistics of the signed-in account.
struct TQelGame {
    qint64 Kon = 0;
    qint64 Best = 0;
    double Rating = 0;
    qint64 Sessions = 0;
    qint64 KonL = 0;
    qint64 Score = 0;
    qint64 R1 = 0;
    QByteArray R2 = "#";
    char PlayNow = 'N';
    qint64 Place = -1;
};

struct TQelTop10 {
    QByteArray Nick, City, Country;
    char Sex = 'M';
    double Rating = 0;
};
using TopTenRows = std::array<TQelTop10, 10>;

struct TQelRecord {
    qint64 RID = 0, GID = 0, Score = 0, Place = 0;
    QByteArray Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
};

struct TQelStat {
    qint64 GID = 0;
    qint64 Stat1 = 0, Stat2 = 0, Stat3 = 0;
    QByteArray Stat4;
    std::array<qint64, 12> StatX{};
    qint64 StatY = 0;
    QByteArray StatZ;
};

// 1 not signed in, 2 signed in, 3 signed in and playing for the world rating.
enum class AccountState { SignedOut = 1, SignedIn = 2, Rated = 3 };

// The star that shows the state: "StarR0", "StarY0", "StarG0".
QString StarPictureName(AccountState state);

// The game id of this game's world tables and statistics, and its account field prefix.
inline constexpr qint64 kThisGameId = 803;
inline constexpr char kGamePrefix[] = "crdvar";

} // namespace varko
