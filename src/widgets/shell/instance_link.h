#pragma once
// The link between a running program and a second start of it: the second start
// hands the document named on its command line to the running program, which
// opens it, and ends.
//
// The running program listens on a local socket private to the user: in
// $XDG_RUNTIME_DIR when there is one, else in a folder of the user's own (mode
// 0700, its owner checked) in the temporary folder, or in the user's cache folder
// when another user holds that name. Both ends check that the other is the same
// user, so a socket someone else put in place is neither told a path nor taken
// for a running program. A message is one absolute path in UTF-8 ended by a line
// break; the program answers "ok" once it took it. A name that is not an absolute
// path is taken in the temporary folder.
//
// The link is a plain Unix socket watched by the event loop: it needs nothing of
// Qt's network library, which start-up then does not load.

#include <QByteArray>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace px {

// The socket name of this user's running program.
QString defaultInstanceName();

// True when the process at the other end of the connected local socket
// `descriptor` runs as this user.
bool peerIsThisUser(qintptr descriptor);

// Hands `path` to the program listening on `name`; true when it took it. False,
// with nothing sent, when the listener is not this user's.
bool handToRunningProgram(const QString& name, const QString& path, int timeoutMs = 3000);

class InstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit InstanceServer(QObject* parent = nullptr);
  // Stops listening and removes the socket file it made.
  ~InstanceServer() override;
  // Starts listening on `name`. A socket left behind by a program that ended is
  // replaced; one that this user's live program answers on is left alone (false).
  bool listen(const QString& name);
  QString fullName() const;

  // Longest message accepted; a longer one is dropped with its connection.
  static constexpr qint64 kMaxMessage = 64 * 1024;

 signals:
  void pathReceived(const QString& path);

 private:
  void accept();
  void read(int fd);
  void drop(int fd);

  int listener_ = -1;
  QString path_;
  QSocketNotifier* notifier_ = nullptr;
  struct Connection;
  std::vector<std::unique_ptr<Connection>> connections_;
};

}  // namespace px
