/*
 * Encodes and decodes request bodies in three shapes. The url-encoded form uses a light escaping,
 * the fully escaped list separates fields with a double ampersand, and the third is
 * multipart/form-data. All of them work on FormFields, an ordered list of name and value pairs.
 * ParseFormBody and ParseMultipart read back the first and last shapes. ParseMultipart returns an
 * empty list on any framing error rather than the parts read so far.
 */
#include "formfields.h"

#include <cctype>

namespace varko {

namespace {

// Returns -1 for any non-hex character. PercentDecode uses this to leave a malformed escape as
// literal text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArray PercentDecode(QByteArrayView text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // An escape needs two hex digits after '%', so "%41" becomes "A". "%4g", or a '%' with
        // fewer than two characters after it, is copied unchanged. '+' is not turned into a space.
        if (c == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
            HexDigit(text[i + 2]) >= 0) {
            out += char(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

QByteArray PercentEncode(const QByteArray& text, QByteArrayView alsoEncode, bool allButUnreserved) {
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        // With allButUnreserved, every byte outside A-Z, a-z, 0-9 and - . _ ~ is escaped;
        // otherwise only the bytes in alsoEncode are. The unsigned cast keeps bytes from 0x80 up
        // indexing the hex table correctly, so byte 0xE9 becomes "%E9".
        const bool encode = allButUnreserved ? !unreserved : alsoEncode.contains(c);
        if (encode) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QByteArray BuildTextForm(const FormFields& fields) {
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += name;
        body += '=';
        // Only % & + = are escaped in values, enough to keep pairs splittable: "a=b&c" becomes
        // "a%3Db%26c". Names go out unescaped, and spaces and non-ASCII bytes pass through raw.
        body += PercentEncode(value, "%&+=", false);
    }
    return body;
}

QByteArray BuildFormList(const FormFields& fields) {
    QByteArray body;
    bool first = true;
    for (const auto& [name, value] : fields) {
        // The separator comes before every field but the first, even one with an empty name. Such
        // a field writes nothing else, leaving an empty segment between separators.
        if (!first)
            body += "&&"; // the empty line between two fields
        first = false;
        if (name.isEmpty())
            continue;
        body += PercentEncode(name, {}, true);
        body += '=';
        body += PercentEncode(value, {}, true);
    }
    return body;
}

FormFields ParseFormBody(const QByteArray& body) {
    FormFields fields;
    const QByteArrayView all(body);
    // The loop runs up to start == size, so a trailing segment is still read. Empty segments are
    // skipped, so "a=1&&b" gives ("a", "1") and ("b", empty).
    for (qsizetype start = 0; start <= all.size();) {
        qsizetype end = all.indexOf('&', start);
        if (end < 0)
            end = all.size();
        const QByteArrayView pair = all.sliced(start, end - start);
        start = end + 1;
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        // A pair without '=' becomes a name with an empty value. Only the first '=' splits, so
        // "k=a=b" gives the value "a=b".
        if (eq < 0)
            fields.append({PercentDecode(pair), QByteArray()});
        else
            fields.append({PercentDecode(pair.first(eq)), PercentDecode(pair.sliced(eq + 1))});
    }
    return fields;
}

QByteArray FieldValue(const FormFields& fields, const QByteArray& name, bool* found) {
    for (const auto& [n, v] : fields) {
        // The first field with the name wins. found tells a present empty value from an absent
        // one.
        if (n == name) {
            if (found)
                *found = true;
            return v;
        }
    }
    if (found)
        *found = false;
    return {};
}

bool HasField(const FormFields& fields, const QByteArray& name) {
    bool found = false;
    FieldValue(fields, name, &found);
    return found;
}

QByteArray BuildMultipart(const FormFields& parts, const QByteArray& boundary) {
    QByteArray body;
    for (const auto& [name, value] : parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + name + '"';
        // Only a part named "photo" gets a file name and a JPEG content type. Values are written
        // raw, so none may contain the delimiter line.
        if (name == "photo")
            body += "; filename=\"photo.jpg\"\r\nContent-Type: image/jpeg";
        body += "\r\n\r\n";
        body += value;
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

QByteArray MultipartContentType(const QByteArray& boundary) {
    return "multipart/form-data; boundary=" + boundary;
}

FormFields ParseMultipart(const QByteArray& contentType, const QByteArray& body) {
    const QByteArrayView type(contentType);
    const qsizetype at = type.indexOf("boundary=");
    // The boundary is cut at a ';', trimmed and unquoted. `multipart/form-data; boundary="xyz";
    // charset=x` gives xyz, and an empty boundary or one longer than 200 bytes is refused.
    if (at < 0 || !type.trimmed().toByteArray().toLower().startsWith("multipart/form-data"))
        return {};
    QByteArray boundary = type.sliced(at + 9).toByteArray();
    if (const qsizetype semicolon = boundary.indexOf(';'); semicolon >= 0)
        boundary.truncate(semicolon);
    boundary = boundary.trimmed();
    if (boundary.size() >= 2 && boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    if (boundary.isEmpty() || boundary.size() > 200)
        return {};

    const QByteArray delimiter = "--" + boundary;
    FormFields parts;
    // Any preamble before the first delimiter is skipped.
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0)
        return {};
    while (true) {
        pos += delimiter.size();
        // Each delimiter is followed by "--", which ends the body, or by CR LF, which opens a
        // part. Anything else rejects the whole body.
        if (body.mid(pos, 2) == "--")
            return parts; // closing delimiter
        if (body.mid(pos, 2) != "\r\n")
            return {};
        pos += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            return {};
        const QByteArray headers = body.mid(pos, headersEnd - pos);
        const qsizetype dataStart = headersEnd + 4;
        // A part's data ends at the CR LF before the next delimiter, so that CR LF is not part of
        // the value.
        const qsizetype next = body.indexOf("\r\n" + delimiter, dataStart);
        if (next < 0)
            return {};
        QByteArray name;
        for (const QByteArray& line : headers.split('\n')) {
            if (!line.trimmed().toLower().startsWith("content-disposition:"))
                continue;
            qsizetype n = line.indexOf("name=\"");
            // A match preceded by a letter, as in filename=", is passed over, so only the bare
            // name parameter is taken.
            while (n > 0 && std::isalpha(static_cast<unsigned char>(line[n - 1])))
                n = line.indexOf("name=\"", n + 1); // not "filename="
            if (n < 0)
                continue;
            const qsizetype end = line.indexOf('"', n + 6);
            if (end > n)
                name = line.mid(n + 6, end - n - 6);
        }
        // A part without a name rejects the whole body.
        if (name.isEmpty())
            return {};
        parts.append({name, body.mid(dataStart, next - dataStart)});
        // pos moves past the CR LF to the next delimiter itself, which the loop then steps over.
        pos = next + 2;
    }
}

} // namespace varko
