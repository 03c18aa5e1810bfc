/*
 * Passes a path from a second start to the running program over a local socket.
 * handToRunningProgram() writes one line and waits for the reply; InstanceServer::accept() reads
 * the line, answers and emits pathReceived(). Both sides must use the same socket name.
 */
#include "ui/shell/instance_link.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace px {

QString defaultInstanceName() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  QFileInfo info(runtime);
  // The runtime folder must be a writable directory owned by this user. Otherwise the user id goes
  // into the name, as in palatix-instance-1000 for user 1000, which keeps users apart.
  if (!runtime.isEmpty() && info.isDir() && info.isWritable() && info.ownerId() == ::getuid())
    return QDir(runtime).filePath(QStringLiteral("palatix-instance"));
  return QStringLiteral("palatix-instance-%1").arg(::getuid());
}

bool handToRunningProgram(const QString& name, const QString& path, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(timeoutMs)) return false;
  socket.write(path.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(timeoutMs)) return false;
  // The reply may come in pieces, so wait for a whole line. Each wait gets the full timeout anew,
  // so the call as a whole can last longer than timeoutMs.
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
  if (probe.waitForConnected(500)) return false;
  if (server_->listen(name)) return true;
  // Removing the socket file helps only when the name is taken; other errors end the attempt.
  if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

QString InstanceServer::fullName() const { return server_->fullServerName(); }

void InstanceServer::accept() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    auto take = [this, socket] {
      if (!socket->canReadLine()) {
        // Without a line break the message is incomplete and the next readyRead tries again,
        // unless more than kMaxMessage bytes have piled up.
        if (socket->bytesAvailable() > kMaxMessage) socket->abort();
        return;
      }
      QByteArray line = socket->readLine(kMaxMessage);
      // The answer goes out before the path is announced, so the second start does not wait while
      // the receivers handle it.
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
