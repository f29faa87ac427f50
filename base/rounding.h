#pragma once
// The two roundings every drawing rule uses: Round takes halves to the even neighbour, Trunc cuts
// towards zero.

#include <cmath>

namespace varko {

inline int Round(double x) {
    return static_cast<int>(std::nearbyint(x));
}
inline int Trunc(double x) {
    return static_cast<int>(x);
}

} // namespace varko
