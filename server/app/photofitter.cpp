/*
 * Sends multipart POST /acc uploads without a fitted photo to a thread pool, which fits the
 * "photo" part and calls next with the result in fittedPhoto, empty when refused. m_waiting counts
 * the uploads that are queued or running.
 */
#include "photofitter.h"

#include "formfields.h"
#include "photos.h"

namespace varko {

namespace {

// Uploads waiting to be fitted at once; more are refused rather than queued without end.
constexpr int kMaxWaiting = 16;

} // namespace

PhotoFitter::PhotoFitter(int threads) {
    m_pool.setMaxThreadCount(threads);
}

PhotoFitter::~PhotoFitter() {
    m_pool.waitForDone();
}

bool PhotoFitter::take(const HttpRequest& request, Next next) {
    if (request.method != "POST" || request.path != "/acc" || request.fittedPhoto ||
        !request.contentType.toLower().startsWith("multipart/form-data"))
        return false;
    // fetch_add claims a place before the test, so callers racing here cannot pass 16 together.
    // The refused upload carries an empty fittedPhoto, so take declines it when it comes back.
    if (m_waiting.fetch_add(1) >= kMaxWaiting) {
        --m_waiting;
        HttpRequest refused = request;
        refused.fittedPhoto = QByteArray();
        next(std::move(refused));
        return true;
    }
    m_pool.start([this, request = HttpRequest(request), next = std::move(next)]() mutable {
        const QByteArray photo =
            FieldValue(ParseMultipart(request.contentType, request.body), "photo");
        request.fittedPhoto = FitPhoto(photo).value_or(QByteArray());
        --m_waiting;
        next(std::move(request));
    });
    return true;
}

} // namespace varko
