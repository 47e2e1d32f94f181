#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "guncelleme/https_istemcisi.hpp"

namespace {

// A listener that takes the connection and never answers: the TLS handshake waits.
struct SessizDinleyici {
  int fd = -1;
  int port = 0;
  SessizDinleyici() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 4);
    socklen_t n = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
    port = ntohs(a.sin_port);
  }
  ~SessizDinleyici() { ::close(fd); }
};

TEST(HttpsAlma, YalnizHttpsVeTekSure) {
  SessizDinleyici d;
  const std::string yer = "127.0.0.1:" + std::to_string(d.port) + "/indir/d-ezadez/latest.json";
  for (const std::string& adres : std::vector<std::string>{"http://" + yer, "ftp://" + yer, "file:///etc/passwd"}) {
    auto y = zr::https_al({adres, 1024, "", 2000, {}});
    ASSERT_FALSE(y) << adres;
    EXPECT_TRUE(y.error().starts_with("Network error: ")) << y.error();
  }
  // The whole request has one deadline, the handshake included.
  const auto bas = std::chrono::steady_clock::now();
  auto y = zr::https_al({"https://" + yer, 1024, "", 300, {}});
  const auto sure = std::chrono::steady_clock::now() - bas;
  ASSERT_FALSE(y);
  EXPECT_TRUE(y.error().starts_with("Network error: ")) << y.error();
  // libcurl words the deadline by where it fell: "timed out", or "SSL connection timeout"
  // when it fell inside the handshake.
  EXPECT_TRUE(y.error().find("imed out") != std::string::npos ||
              y.error().find("timeout") != std::string::npos)
      << y.error();
  EXPECT_LT(sure, std::chrono::seconds(3));

  // A download has no whole-request limit; a line without a byte (here the handshake) still ends.
  y = zr::https_al({"https://" + yer, 1024, "", 0, {}, 1000});
  ASSERT_FALSE(y);
  EXPECT_TRUE(y.error().starts_with("Network error: ")) << y.error();
}

}  // namespace
