#include "widgets/shell/instance_link.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

namespace px {

namespace {

constexpr const char* kSocketName = "palatix-instance";

// A folder only this user can enter: made with mode 0700 when missing, and
// accepted only when it is a real folder (no link) that this user owns and that
// no one else may enter. Someone else's folder of that name is never used.
bool privateFolder(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) return false;
  return true;
}

}  // namespace

QString defaultInstanceName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QFileInfo info(runtime);
  if (!runtime.isEmpty() && info.isDir() && info.isWritable() && info.ownerId() == ::getuid())
    return QDir(runtime).filePath(QLatin1String(kSocketName));
  // The temporary folder is shared by every user: the socket goes in a folder of
  // this user's own there, or, when another user took that name, in the user's
  // cache folder.
  const QString shared = QDir(QDir::tempPath()).filePath(QStringLiteral("palatix-%1").arg(::getuid()));
  const QString cache =
      QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath(QStringLiteral("palatix"));
  for (const QString& folder : {shared, cache}) {
    if (!folder.startsWith(QLatin1Char('/'))) continue;
    if (folder == cache) QDir().mkpath(QFileInfo(cache).absolutePath());
    if (privateFolder(folder)) return QDir(folder).filePath(QLatin1String(kSocketName));
  }
  // Nowhere private: the name still works, and the owner check keeps a path
  // from going to anyone else.
  return QDir(shared).filePath(QLatin1String(kSocketName));
}

bool peerIsThisUser(qintptr descriptor) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (descriptor < 0 || ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
      size != sizeof peer)
    return false;
  return peer.uid == ::getuid();
}

namespace {

using Clock = std::chrono::steady_clock;

// The socket file a name stands for.
QByteArray socketPath(const QString& name) {
  const QString path = name.startsWith(QLatin1Char('/')) ? name : QDir(QDir::tempPath()).filePath(name);
  return QFile::encodeName(path);
}

bool addressOf(const QByteArray& path, sockaddr_un& address) {
  address = sockaddr_un{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return true;
}

// Closes a descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Waits until `fd` is ready for `events` or the deadline passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left < 0) return false;
    pollfd p{fd, events, 0};
    const int n = ::poll(&p, 1, static_cast<int>(left));
    if (n > 0) return (p.revents & (events | POLLHUP | POLLERR)) != 0;
    if (n == 0) return false;
    if (errno != EINTR) return false;
  }
}

// A socket connected to the one at `path` within the deadline, or -1.
int connectTo(const QByteArray& path, Clock::time_point deadline) {
  sockaddr_un address;
  if (!addressOf(path, address)) return -1;
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
  if ((errno == EINPROGRESS || errno == EAGAIN) && waitFor(fd, POLLOUT, deadline)) {
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) return fd;
  }
  ::close(fd);
  return -1;
}

bool writeAll(int fd, const QByteArray& bytes, Clock::time_point deadline) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), MSG_NOSIGNAL);
    if (n > 0) {
      done += n;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitFor(fd, POLLOUT, deadline)) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

bool handToRunningProgram(const QString& name, const QString& path, int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  Descriptor socket{connectTo(socketPath(name), deadline)};
  if (socket.fd < 0) return false;
  // Whoever listens there must be this user's program: a path is never told to
  // anyone else, and their answer is not taken for a running program.
  if (!peerIsThisUser(socket.fd)) return false;
  if (!writeAll(socket.fd, path.toUtf8() + '\n', deadline)) return false;
  QByteArray answer;
  while (!answer.contains('\n')) {
    char buffer[64];
    const ssize_t n = ::recv(socket.fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      answer.append(buffer, n);
      if (answer.size() > 64) return false;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (!waitFor(socket.fd, POLLIN, deadline)) return false;
    } else {
      return false;
    }
  }
  return answer.left(answer.indexOf('\n')).trimmed() == "ok";
}

// One connection of a later start: the bytes it sent so far.
struct InstanceServer::Connection {
  int fd = -1;
  QSocketNotifier* notifier = nullptr;
  QByteArray received;
};

InstanceServer::InstanceServer(QObject* parent) : QObject(parent) {}

InstanceServer::~InstanceServer() {
  for (const auto& c : connections_) {
    delete c->notifier;
    ::close(c->fd);
  }
  delete notifier_;
  if (listener_ >= 0) {
    ::close(listener_);
    ::unlink(QFile::encodeName(path_).constData());
  }
}

bool InstanceServer::listen(const QString& name) {
  if (listener_ >= 0) return false;
  const QByteArray path = socketPath(name);
  sockaddr_un address;
  if (!addressOf(path, address)) return false;
  // Someone answering on the name is a running program: it keeps it. Otherwise
  // a socket file left there is stale and gets replaced.
  {
    Descriptor probe{connectTo(path, Clock::now() + std::chrono::milliseconds(500))};
    if (probe.fd >= 0 && peerIsThisUser(probe.fd)) return false;
  }
  Descriptor fd{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
  if (fd.fd < 0) return false;
  const auto bindIt = [&] { return ::bind(fd.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0; };
  if (!bindIt()) {
    if (errno != EADDRINUSE) return false;
    struct stat st {};
    // Only a socket is taken for one left behind.
    if (::lstat(path.constData(), &st) != 0 || !S_ISSOCK(st.st_mode) || ::unlink(path.constData()) != 0 || !bindIt())
      return false;
  }
  // Only this user may connect (the peer check below stands behind it).
  if (::chmod(path.constData(), 0600) != 0 || ::listen(fd.fd, 16) != 0) {
    ::unlink(path.constData());
    return false;
  }
  listener_ = std::exchange(fd.fd, -1);
  path_ = QFile::decodeName(path);
  notifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read);
  connect(notifier_, &QSocketNotifier::activated, this, &InstanceServer::accept);
  return true;
}

QString InstanceServer::fullName() const { return path_; }

void InstanceServer::accept() {
  for (;;) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Only this user's own later starts hand documents over.
    if (!peerIsThisUser(fd)) {
      ::close(fd);
      continue;
    }
    auto connection = std::make_unique<Connection>();
    connection->fd = fd;
    connection->notifier = new QSocketNotifier(fd, QSocketNotifier::Read);
    connect(connection->notifier, &QSocketNotifier::activated, this, [this, fd] { read(fd); });
    connections_.push_back(std::move(connection));
    read(fd);  // the message may have come with the connection
  }
}

void InstanceServer::read(int fd) {
  const auto it = std::find_if(connections_.begin(), connections_.end(), [fd](const auto& c) { return c->fd == fd; });
  if (it == connections_.end()) return;
  Connection& c = **it;
  for (;;) {
    char buffer[4096];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n > 0) {
      c.received.append(buffer, n);
      if (c.received.contains('\n')) break;
      if (c.received.size() > kMaxMessage) return drop(fd);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // more to come
    return drop(fd);                                                 // ended, or failed, before a whole message
  }
  QByteArray line = c.received.left(c.received.indexOf('\n'));
  if (line.size() > kMaxMessage) return drop(fd);
  (void)::send(fd, "ok\n", 3, MSG_NOSIGNAL);
  drop(fd);
  const QString path = QString::fromUtf8(line);
  if (!path.isEmpty()) emit pathReceived(path);
}

void InstanceServer::drop(int fd) {
  const auto it = std::find_if(connections_.begin(), connections_.end(), [fd](const auto& c) { return c->fd == fd; });
  if (it == connections_.end()) return;
  // The notifier may be the one whose signal runs now.
  (*it)->notifier->setEnabled(false);
  (*it)->notifier->deleteLater();
  ::close(fd);
  connections_.erase(it);
}

}  // namespace px
