/*
 * Runs one request to its end and returns the outcome as a value, with a local event loop turning
 * the asynchronous reply into a blocking call.
 */
#include "platform/os/http_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace os {

HttpAnswer httpRequest(const QUrl &url, bool headersOnly, int timeoutMs)
{
    HttpAnswer answer;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = headersOnly ? manager.head(request) : manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    // The transfer timeout watches for a stalled transfer, while this timer limits the whole
    // exchange: 31 seconds for the default 30000. The abort emits finished, which ends the loop.
    guard.start(timeoutMs + 1000);
    // A reply that has already finished would not emit the signal again, and the loop would never
    // quit.
    if (!reply->isFinished())
        loop.exec();
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (answer.status == 0)
        answer.error = reply->errorString();
    else if (!headersOnly)
        answer.body = reply->readAll();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid())
        answer.contentLength = length.toLongLong();
    delete reply;
    return answer;
}

} // namespace os
