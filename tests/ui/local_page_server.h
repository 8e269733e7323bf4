#pragma once

#include <QHostAddress>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace qingyan::testing {

// A tiny web site on 127.0.0.1 for the web view: it records the path of every request and
// answers /101_information.html with a small page, anything else with 404.
class LocalPageServer final : public QObject {
 public:
  static constexpr char kPageTitle[] = "第101期答案";

  // On a free port, or on that port.
  explicit LocalPageServer(quint16 port = 0) {
    connect(&server_, &QTcpServer::newConnection, this, &LocalPageServer::Accept);
    if (!server_.listen(QHostAddress::LocalHost, port)) qFatal("cannot listen on 127.0.0.1");
  }

  // A port of 127.0.0.1 on which nothing listens: connections to it are refused.
  static quint16 ClosedPort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost)) qFatal("cannot listen on 127.0.0.1");
    return probe.serverPort();
  }

  // The base address, without a trailing slash.
  [[nodiscard]] QString site() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
  }

  QStringList requested;

 private:
  void Accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  }

  // Answers once the request's head is complete; the web view sends nothing after it.
  void Answer(QTcpSocket* socket) {
    const QByteArray head = socket->peek(socket->bytesAvailable());
    if (!head.contains("\r\n\r\n")) return;
    socket->readAll();
    const QByteArray path = head.split(' ').value(1);
    requested << QString::fromUtf8(path);

    QByteArray status = "404 Not Found";
    QByteArray body;
    if (path == "/101_information.html") {
      status = "200 OK";
      body = QStringLiteral(
                 "<!doctype html><html><head><meta charset=\"utf-8\"><title>%1</title>"
                 "</head><body><h1>%1</h1><p>1. A 2. C 3. B</p></body></html>")
                 .arg(QString::fromUtf8(kPageTitle))
                 .toUtf8();
    }
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\n" +
                  "Content-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
};

}  // namespace qingyan::testing
