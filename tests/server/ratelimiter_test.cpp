/*
 * Checks how the rate limiter keys peers and counts failures under those keys. An IPv4 peer, even
 * one written as an IPv4-mapped IPv6 address, is keyed by the address itself. An IPv6 peer is
 * keyed by its /64 network, so failures from any address inside that network add up.
 */
#include "ratelimiter.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

TEST(RateLimiter, AddressesCountPerIpv4AndPerIpv6Network) {
    const struct {
        const char* peer;
        const char* key;
    } cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RateLimiter::AddressKey(c.peer), c.key) << c.peer;

    // Failures spread over one /64 add up; the next network is not touched.
    RateLimiter limiter({3, 10, 30, 20, 60'000});
    // Three failures at time 1000 from one /64 refuse a fourth address in it at 2000. They leave
    // the neighbouring /64 open and no longer count by 61'001.
    for (const char* peer : {"2001:db8::1", "2001:db8::2", "2001:db8::3"})
        limiter.passwordFailed({}, peer, 1000);
    EXPECT_FALSE(limiter.mayTryPassword("anna", "2001:db8::4", 2000));
    EXPECT_TRUE(limiter.mayTryPassword("anna", "2001:db8:0:1::4", 2000));
    EXPECT_TRUE(limiter.mayTryPassword("anna", "2001:db8::4", 61'001)) << "a window later";
}

} // namespace
} // namespace varko
