#pragma once
// The link between a running program and a second start of it: the second start
// hands the document named on its command line to the running program, which
// opens it, and ends.
//
// The running program listens on a local socket private to the user (in
// $XDG_RUNTIME_DIR when there is one, else a per-user name in the temporary
// folder, readable and writable by the user only). A message is one absolute
// path in UTF-8 ended by a line break; the program answers "ok" once it took it.

#include <QObject>
#include <QString>

class QLocalServer;

namespace px {

// The socket name of this user's running program.
QString defaultInstanceName();

// Hands `path` to the program listening on `name`; true when it took it.
bool handToRunningProgram(const QString& name, const QString& path, int timeoutMs = 3000);

class InstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit InstanceServer(QObject* parent = nullptr);
  // Starts listening on `name`. A socket left behind by a program that ended is
  // replaced; one that a live program answers on is left alone (false).
  bool listen(const QString& name);
  QString fullName() const;

  // Longest message accepted; a longer one is dropped with its connection.
  static constexpr qint64 kMaxMessage = 64 * 1024;

 signals:
  void pathReceived(const QString& path);

 private:
  void accept();
  QLocalServer* server_ = nullptr;
};

}  // namespace px
