#pragma once
// The file form of the optional libraries (a binary resource collection as rcc writes it),
// checked as a whole before the resource system is given it: that system trusts every offset
// and size in the file, so one damaged byte could make it read outside the file or allocate
// gigabytes.

#include <QByteArray>

namespace varko {

// A library file larger than this is not one of ours (the largest is a few megabytes).
inline constexpr qint64 kLibraryReadLimit = qint64(128) << 20;

// True when the header, every node of the tree, every name and every data entry lie within the
// bytes, the tree has no loops or shared nodes, and every compressed entry states a plausible
// unpacked size.
bool IsWholeResourceLibrary(const QByteArray& bytes);

} // namespace varko
