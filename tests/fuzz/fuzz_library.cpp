// The library check over any bytes: what passes is registered with the resource system and
// every resource in it is read whole, as the program would; that must neither crash nor ask for
// more memory than the fuzzer's limit.

#include "resourcecheck.h"

#include <QDirIterator>
#include <QFile>
#include <QResource>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (!varko::IsWholeResourceLibrary(bytes))
        return 0;
    const auto* start = reinterpret_cast<const uchar*>(bytes.constData());
    const QString root = QStringLiteral("/fuzzed");
    if (!QResource::registerResource(start, root))
        return 0;
    QDirIterator it(QStringLiteral(":/fuzzed"), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }
    QResource::unregisterResource(start, root);
    return 0;
}
