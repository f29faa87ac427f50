#pragma once
// A PostgreSQL server of the tests' own: a fresh cluster on a free loopback port, started by the
// unprivileged "postgres" user (the server refuses to run as root) and stopped at exit. The
// address of another one can be given as VARKO_TEST_PGPORT (user "varko" on 127.0.0.1).

#include <QString>

namespace varko::testing {

// The port of a running test server, or 0 with `why` saying why there is none.
int PrivatePostgresPort(QString* why);

} // namespace varko::testing
