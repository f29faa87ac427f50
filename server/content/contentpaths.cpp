#include "contentpaths.h"

namespace varko {

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name.size() > 128 || !name.front().isLetterOrNumber() ||
        name.front().unicode() > 0x7f)
        return false;
    for (QChar c : name) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                           (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'~' ||
                           c == u'-';
        if (!plain)
            return false;
    }
    return true;
}

bool IsNickFileName(const QString& nick) {
    if (nick.isEmpty() || nick.size() > 64 || nick.front() == u'.' || nick.trimmed() != nick)
        return false;
    for (QChar c : nick) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == u'/' || c == u'\\' || c == u':' ||
            c.isSurrogate() || c.category() == QChar::Other_Format)
            return false;
    }
    return true;
}

} // namespace varko
