#include "widgets/shell/instance_link.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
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
  const QString cache = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                            .filePath(QStringLiteral("palatix"));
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
  if (descriptor < 0 ||
      ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
      size != sizeof peer)
    return false;
  return peer.uid == ::getuid();
}

bool handToRunningProgram(const QString& name, const QString& path, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  // Whoever listens there must be this user's program: a path is never told to
  // anyone else, and their answer is not taken for a running program.
  if (!peerIsThisUser(socket.socketDescriptor())) {
    socket.abort();
    return false;
  }
  socket.write(path.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeoutMs)) return false;
  }
  return socket.readLine().trimmed() == "ok";
}

InstanceServer::InstanceServer(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

bool InstanceServer::listen(const QString& name) {
  // Someone answering on the name is a running program: it keeps it. Otherwise
  // a socket file left there is stale and gets replaced.
  QLocalSocket probe;
  probe.connectToServer(name);
  if (probe.waitForConnected(500) && peerIsThisUser(probe.socketDescriptor())) return false;
  probe.abort();
  if (server_->listen(name)) return true;
  if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

QString InstanceServer::fullName() const { return server_->fullServerName(); }

void InstanceServer::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // Only this user's own later starts hand documents over.
    if (!peerIsThisUser(socket->socketDescriptor())) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    auto take = [this, socket] {
      if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxMessage) socket->abort();
        return;
      }
      QByteArray line = socket->readLine(kMaxMessage);
      socket->write("ok\n");
      socket->flush();
      socket->disconnectFromServer();
      if (line.endsWith('\n')) line.chop(1);
      const QString path = QString::fromUtf8(line);
      if (!path.isEmpty()) emit pathReceived(path);
    };
    connect(socket, &QLocalSocket::readyRead, this, take);
    take();  // the message may have come with the connection
  }
}

}  // namespace px
