#include "filelimit.h"

#include "serverlog.h"

#include <sys/resource.h>

namespace varko {

namespace {

// Files the server keeps open besides its HTTP connections: the database, its log, the ten
// tables and their players, radio files, a checkpoint thread's handles.
constexpr rlim_t kOtherFiles = 256;

} // namespace

int FitConnectionsToFileLimit(int wanted) {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return wanted;
    if (limit.rlim_cur < limit.rlim_max) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= rlim_t(wanted) + kOtherFiles)
        return wanted;
    const int fits =
        int(limit.rlim_cur > 2 * kOtherFiles ? limit.rlim_cur - kOtherFiles : limit.rlim_cur / 2);
    qCWarning(lcServer) << "open files are limited to" << limit.rlim_cur << ": at most" << fits
                        << "connections instead of" << wanted;
    return fits;
}

} // namespace varko
