#pragma once
// Decodes and fits uploaded photos on threads of its own, so that neither the thread that serves
// HTTP nor a database worker waits on a decode; the request then goes on to be answered with the
// photo fitted.

#include "httpfrontend.h"

#include <QThreadPool>

#include <atomic>
#include <functional>

namespace varko {

class PhotoFitter {
  public:
    using Next = std::function<void(HttpRequest)>;

    explicit PhotoFitter(int threads = 2);
    ~PhotoFitter(); // waits for the photos being fitted
    PhotoFitter(const PhotoFitter&) = delete;
    PhotoFitter& operator=(const PhotoFitter&) = delete;

    // Takes a photo upload and returns true; `next` is then called once, with the request
    // carrying its fitted photo, on a thread of the fitter (or at once, refused, when too many
    // wait). Other requests stay with the caller.
    bool take(const HttpRequest& request, Next next);

  private:
    QThreadPool m_pool;
    std::atomic<int> m_waiting{0};
};

} // namespace varko
