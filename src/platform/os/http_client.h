#pragma once
// A blocking HTTP exchange on the window thread: the window keeps processing its events while
// the answer comes, as the update check needs.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace os {

struct HttpAnswer {
    int status = 0;              // the HTTP status; 0 when no answer came
    QByteArray body;             // empty for a headers-only request
    qint64 contentLength = -1;   // from the headers; -1 when not given
    QString error;               // the client's reason when no answer came (connection, TLS, time-out)
    bool ok() const { return status == 200; }
};

// GET, or HEAD with `headersOnly`, accepting "text/html, */*"; redirects are followed only to
// the same scheme or from http to https. Gives up after `timeoutMs`.
HttpAnswer httpRequest(const QUrl &url, bool headersOnly = false, int timeoutMs = 30000);

} // namespace os
