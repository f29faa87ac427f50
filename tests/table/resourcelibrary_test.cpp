// The library check against files as rcc writes them and against their damaged copies: what
// passes must be safe for the resource system to read whole, and a damaged file in the
// program's folder is put aside for the next candidate.

#include "resourcecheck.h"
#include "resourcelibrary.h"
#include "testlibrary.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

namespace varko {
namespace {

// At 12 bytes times 400 the text is 4800 bytes, long enough that the zlib and zstd entries really
// pack it.
const QByteArray kText = QByteArray("hello varko ").repeated(400);

// One entry stored as it is, one packed by zlib, one by zstd, and one in a folder.
QByteArray builtLibrary(int formatVersion) {
    // The temporary folder holds the text, the qrc and rcc's output, and is removed when the
    // function returns; only the library bytes survive.
    QTemporaryDir work;
    QFile text(work.filePath("t.txt"));
    if (!text.open(QIODevice::WriteOnly) || text.write(kText) != kText.size())
        return {};
    text.close();
    QFile qrc(work.filePath("l.qrc"));
    if (!qrc.open(QIODevice::WriteOnly))
        return {};
    // The four aliases give entries stored plain, zlib, zstd and one inside folder "sub", so every
    // node kind and packing is present for the damage cases below.
    qrc.write(R"(<RCC><qresource prefix="/">
        <file alias="plain" compression-algorithm="none">t.txt</file>
        <file alias="zlib" compression-algorithm="zlib">t.txt</file>
        <file alias="zstd" compression-algorithm="zstd">t.txt</file>
        <file alias="sub/deep">t.txt</file></qresource></RCC>)");
    qrc.close();
    QProcess rcc;
    rcc.setWorkingDirectory(work.path());
    // The format version is passed through so each test can build the layout it needs; version 1
    // has shorter nodes than 2 and 3.
    rcc.start(QStringLiteral(VARKO_RCC), {"--binary", "--format-version",
                                          QString::number(formatVersion), "-o", "l.rcc", "l.qrc"});
    // Any failure returns empty bytes, which the tests catch with ASSERT_FALSE(isEmpty()).
    if (!rcc.waitForFinished(60000) || rcc.exitCode() != 0)
        return {};
    QFile out(work.filePath("l.rcc"));
    return out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
}

quint32 get32(const QByteArray& b, qsizetype at) {
    return qFromBigEndian<quint32>(b.constData() + at);
}
void put32(QByteArray& b, qsizetype at, quint32 v) {
    qToBigEndian(v, b.data() + at);
}

// Reads the tree, data and names offsets from the big-endian header words at 8, 12 and 16. Nodes
// are 14 bytes in version 1 and 22 bytes from version 2 on.
struct Layout {
    qsizetype tree, data, names, nodeSize;
    explicit Layout(const QByteArray& b)
        : tree(get32(b, 8)), data(get32(b, 12)), names(get32(b, 16)),
          nodeSize(get32(b, 4) >= 2 ? 22 : 14) {}
    // Node 0 is the root folder; node i lies i whole nodes after the tree offset.
    qsizetype node(int i) const { return tree + i * nodeSize; }
    // The first node with exactly these flags (0 a stored file, 1 zlib, 4 zstd).
    qsizetype nodeWith(const QByteArray& b, quint16 flags) const {
        // The search has no end bound and starts after the root, so it relies on builtLibrary
        // having made a node with the wanted flags.
        for (int i = 1;; ++i)
            if (qFromBigEndian<quint16>(b.constData() + node(i) + 4) == flags)
                return node(i);
    }
    // A file node keeps its data offset at byte 10; the entry it points to begins with a 4-byte
    // length.
    qsizetype entry(const QByteArray& b, qsizetype node) const {
        return data + get32(b, node + 10);
    }
};

// Reads every resource of the bytes through the resource system, as the program does.
QList<QByteArray> readThroughQt(const QByteArray& bytes) {
    // An empty list also stands for bytes the resource system refuses to register.
    QList<QByteArray> contents;
    const QString root = QStringLiteral("/checked");
    // registerResource reads the bytes in place, so they must outlive the registration; the
    // unregister below ends it before the function returns.
    if (!QResource::registerResource(reinterpret_cast<const uchar*>(bytes.constData()), root))
        return contents;
    // Walks ":/checked" recursively, which takes in files inside folders such as "sub/deep".
    QDirIterator it(QLatin1Char(':') + root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            contents << file.readAll();
    }
    QResource::unregisterResource(reinterpret_cast<const uchar*>(bytes.constData()), root);
    return contents;
}

TEST(ResourceCheck, LibrariesAsRccWritesThemPassAndReadWhole) {
    for (int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        const QByteArray library = builtLibrary(version);
        ASSERT_FALSE(library.isEmpty());
        // Each version must pass the check and then read back as four copies of the same text, one
        // per alias, whatever the packing.
        EXPECT_TRUE(IsWholeResourceLibrary(library));
        EXPECT_EQ(readThroughQt(library), QList<QByteArray>(4, kText));
    }
}

// Every proper prefix, from the empty array up to one byte short, must fail; ASSERT stops at the
// first prefix that passes and reports its length.
TEST(ResourceCheck, EveryTruncationFails) {
    const QByteArray library = builtLibrary(3);
    for (qsizetype n = 0; n < library.size(); ++n)
        ASSERT_FALSE(IsWholeResourceLibrary(library.left(n))) << n;
}

// A named change applied to a freshly built version 3 library; PrintTo makes gtest show the name
// instead of raw bytes.
struct Damage {
    const char* name;
    std::function<void(QByteArray&, const Layout&)> apply;
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class LibraryDamage : public testing::TestWithParam<Damage> {};

TEST_P(LibraryDamage, IsCaught) {
    QByteArray library = builtLibrary(3);
    ASSERT_FALSE(library.isEmpty());
    // The Layout is read from the intact bytes before apply runs, so each damage aims at the real
    // offsets.
    GetParam().apply(library, Layout(library));
    EXPECT_FALSE(IsWholeResourceLibrary(library));
}

// The last argument turns each Damage name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryDamage,
    testing::Values(
        Damage{"TwentyBytesAfterTheHeader",
               [](QByteArray& b, const Layout&) { b.replace(24, 20, QByteArray(20, '\xA5')); }},
        Damage{"UnknownVersion", [](QByteArray& b, const Layout&) { put32(b, 4, 4); }},
        Damage{"TreePastTheEnd", [](QByteArray& b, const Layout&) { put32(b, 8, b.size()); }},
        Damage{"NamesPastTheEnd", [](QByteArray& b, const Layout&) { put32(b, 16, b.size()); }},
        Damage{"RootIsAFile", [](QByteArray& b, const Layout& l) { b[l.node(0) + 5] = 0; }},
        Damage{"FolderHoldsItself",
               [](QByteArray& b, const Layout& l) { put32(b, l.node(0) + 10, 0); }},
        Damage{"ChildrenPastTheTree",
               [](QByteArray& b, const Layout& l) { put32(b, l.node(0) + 6, 1000); }},
        Damage{"NameLongerThanTheFile",
               [](QByteArray& b, const Layout& l) {
                   // Node 1's name record starts with a big-endian 16-bit length; setting its high
                   // byte to 0xFF makes the length at least 0xFF00 characters.
                   const qsizetype name = l.names + get32(b, l.node(1));
                   b[name] = '\xFF';
               }},
        Damage{"FolderNamedDotDot",
               [](QByteArray& b, const Layout& l) {
                   // A name record is a 2-byte length, a 4-byte hash, then UTF-16 characters,
                   // which is why the dots go at +6 and +8; the hash is left unchanged.
                   const qsizetype name = l.names + get32(b, l.nodeWith(b, 0x02));
                   qToBigEndian<quint16>(2, b.data() + name);
                   qToBigEndian<quint16>('.', b.data() + name + 6);
                   qToBigEndian<quint16>('.', b.data() + name + 8);
               }},
        Damage{"EntryPastTheEnd",
               [](QByteArray& b, const Layout& l) { put32(b, l.node(1) + 10, b.size()); }},
        Damage{"EntryLongerThanTheFile",
               [](QByteArray& b, const Layout& l) {
                   // Gives the first unpacked entry a length prefix of 0x7FFFFFF0 bytes.
                   put32(b, l.entry(b, l.nodeWith(b, 0)), 0x7FFFFFF0);
               }},
        Damage{"ZlibEntryClaimsFourGigabytes",
               [](QByteArray& b, const Layout& l) {
                   // In a zlib entry the 4 bytes after the length prefix hold the unpacked size;
                   // 0xFFFFFFF0 is just under 4 GiB.
                   put32(b, l.entry(b, l.nodeWith(b, 0x01)) + 4, 0xFFFFFFF0);
               }},
        Damage{"ZstdEntryClaims44Gigabytes",
               [](QByteArray& b, const Layout& l) {
                   // The zstd frame starts after the entry's length prefix; the byte at frame+4
                   // follows the 4-byte magic number and is the frame header descriptor.
                   const qsizetype frame = l.entry(b, l.nodeWith(b, 0x04)) + 4;
                   b[frame + 4] = '\xE0'; // eight-byte content size, single segment
                   qToLittleEndian<quint64>(44'000'000'000ULL, b.data() + frame + 5);
               }},
        Damage{"ZstdEntryWithoutItsSize",
               [](QByteArray& b, const Layout& l) {
                   // A descriptor of zero declares no content size, leaving the unpacked size
                   // unknown before decoding.
                   b[l.entry(b, l.nodeWith(b, 0x04)) + 4 + 4] = '\x00';
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Every single damaged byte: what still passes the check must read through Qt without harm
// (the sanitizer build makes this a memory check).
TEST(ResourceCheck, WhatPassesIsSafeToRead) {
    // The test flips each byte of the library in turn (XOR 0xFF). Every copy that still passes the
    // check is read in full through the resource system.
    const QByteArray library = builtLibrary(3);
    // Damaged packed entries make the resource system complain on every read.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int passed = 0;
    for (qsizetype i = 0; i < library.size(); ++i) {
        QByteArray damaged = library;
        damaged[i] = char(damaged[i] ^ 0xFF);
        if (IsWholeResourceLibrary(damaged)) {
            ++passed;
            readThroughQt(damaged);
        }
    }
    qInstallMessageHandler(previous);
    // Data bytes and modification times change nothing the check looks at.
    EXPECT_GT(passed, 0);
}

TEST(OpenLibrary, ADamagedLibraryIsPutAsideOnceAndTheParentsCopyUsed) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("program"));
    const QString program = root.filePath("program");
    const QString name = QStringLiteral("QelBackG03.dll");
    const QString damagedFile = QDir(program).filePath(name);
    // Both the program folder and its parent get the same good library; the copy in the program
    // folder is then damaged.
    test::TestLibrary good;
    good.add("Probe", test::Filled({4, 4}, qRgb(1, 2, 3)));
    ASSERT_TRUE(good.write(damagedFile));
    ASSERT_TRUE(good.write(root.filePath(name)));
    QByteArray damaged;
    {
        QFile file(damagedFile);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        damaged = file.readAll();
        // The damage is the same as TwentyBytesAfterTheHeader; writing back the same number of
        // bytes keeps the file size.
        damaged.replace(24, 20, QByteArray(20, '\xA5'));
        file.seek(0);
        file.write(damaged);
    }
    QStringList reports;
    SetDamagedLibraryHandler(
        [&](const QString& file, const QString& aside) { reports << file << aside; });

    auto library = OpenLibrary(name, program);
    ASSERT_TRUE(library);
    // The damaged copy was rejected, so the library actually opened is the one in the parent
    // folder.
    EXPECT_EQ(library->fileName(), QFileInfo(root.filePath(name)).absoluteFilePath());
    EXPECT_EQ(LoadResourcePng("Probe", library.get()).pixel(0, 0), qRgb(1, 2, 3));
    library.reset();
    // The handler was called once, with the damaged path and its new path ending in ".damaged".
    EXPECT_EQ(reports, (QStringList{damagedFile, damagedFile + ".damaged"}));
    EXPECT_FALSE(QFile::exists(damagedFile));
    QFile aside(damagedFile + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), damaged) << "kept as it was";

    // The damaged file is gone by now, so a second open goes straight to the parent's copy and
    // reports nothing.
    EXPECT_TRUE(OpenLibrary(name, program));
    EXPECT_EQ(reports.size(), 2) << "told once";
    // Clears the global handler so that later tests never call a lambda holding this test's local
    // list.
    SetDamagedLibraryHandler({});
}

} // namespace
} // namespace varko
