#pragma once
// The two body styles of the service requests and the multipart body of a photo upload. Both the
// program that sends requests and the server that reads them use these, so a field travels the
// same way in both directions.

#include <QByteArray>
#include <QList>
#include <QPair>

namespace varko {

// (name, value) in body order; values are the code page 1251 bytes the sender meant.
using FormFields = QList<QPair<QByteArray, QByteArray>>;

enum class BodyStyle { TextForm, FormList };

// Text form: name=value pairs joined by '&', bytes as they stand. Inside a value only '%', '&',
// '+' and '=' are percent-encoded, since they would otherwise break the form; a space stays a
// space.
QByteArray BuildTextForm(const FormFields& fields);

// Form list: every field is a line of its own with an empty line between two fields, each line
// percent-encoded (a space as %20, never '+') and the lines joined with '&'. An empty name stands
// for an empty line of its own (a request may ask for one explicitly).
QByteArray BuildFormList(const FormFields& fields);

// Reads either style: splits at '&', a pair at its first '=', decodes %XX in names and values and
// keeps '+' as it stands. Empty pairs (the empty lines of a form list) are skipped, and so is a
// '%' that is not followed by two hex digits (kept as it stands). Survives arbitrary bytes.
FormFields ParseFormBody(const QByteArray& body);

// The first value of a field, or an empty array; `found` tells an empty value from a missing one.
QByteArray FieldValue(const FormFields& fields, const QByteArray& name, bool* found = nullptr);
bool HasField(const FormFields& fields, const QByteArray& name);

// multipart/form-data with one part per field, in order; `boundary` must not occur in a value.
QByteArray BuildMultipart(const FormFields& parts, const QByteArray& boundary);
QByteArray MultipartContentType(const QByteArray& boundary);

// Reads a multipart/form-data body given its Content-Type header value: (part name, part bytes)
// in body order. Empty when the content type names no boundary or the body is not well formed.
FormFields ParseMultipart(const QByteArray& contentType, const QByteArray& body);

} // namespace varko
