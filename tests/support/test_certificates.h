// Certificates made by the tests for their own TLS server on 127.0.0.1: an authority of their own and
// server certificates it signed, for the right address or another name, current or long expired.
#pragma once

#include <string>

namespace velmora::testing {

struct TestCertificates {
    std::string authority; // PEM; the only authority the tests' sockets trust
    std::string serverKey; // PEM; the key of every server certificate below
    std::string good;      // for 127.0.0.1, valid now
    std::string wrongName; // for "anderer-server.test", valid now
    std::string expired;   // for 127.0.0.1, expired a year ago
    std::string strangers; // for 127.0.0.1, valid now, signed by an authority nobody trusts
};

// Made once per test program (key generation takes a moment).
const TestCertificates& LocalCertificates();

} // namespace velmora::testing
