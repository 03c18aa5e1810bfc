#pragma once
// Test helpers: names that stand for something other than a regular file (FIFO,
// device node, socket, link), and a step run as an ordinary user, for whom
// folder permissions apply (a root test process runs it in a child process as
// "nobody").

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace px::testing {

enum class NodeKind { kMissing, kRegular, kFolder, kFifo, kCharDevice, kSocket, kLink, kOther };

// What is at `path` itself (a link is not followed).
inline NodeKind nodeKind(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return NodeKind::kMissing;
  if (S_ISREG(st.st_mode)) return NodeKind::kRegular;
  if (S_ISDIR(st.st_mode)) return NodeKind::kFolder;
  if (S_ISFIFO(st.st_mode)) return NodeKind::kFifo;
  if (S_ISCHR(st.st_mode)) return NodeKind::kCharDevice;
  if (S_ISSOCK(st.st_mode)) return NodeKind::kSocket;
  if (S_ISLNK(st.st_mode)) return NodeKind::kLink;
  return NodeKind::kOther;
}

inline bool makeFifo(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

// A node for the null device; needs the right to make device nodes.
inline bool makeCharDevice(const std::string& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// A bound (and closed) local socket's file.
inline bool makeSocket(const std::string& path) {
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (path.size() >= sizeof addr.sun_path) return false;
  std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

inline std::string linkText(const std::string& path) {
  char buf[4096];
  const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
  return n < 0 ? std::string() : std::string(buf, static_cast<std::size_t>(n));
}

// The user id a root test process runs ordinary-user steps as.
inline constexpr uid_t kOrdinaryUser = 65534;

// The result of `step` (0..255) run as an ordinary user: in this process when it
// is not root, else in a child process switched to kOrdinaryUser; -1 when the
// child could not be run.
template <class Step>
int asOrdinaryUser(Step step) {
  if (::geteuid() != 0) return step();
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (::setgid(kOrdinaryUser) != 0 || ::setuid(kOrdinaryUser) != 0) ::_exit(255);
    ::_exit(step() & 0xFF);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace px::testing
