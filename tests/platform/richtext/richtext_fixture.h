#pragma once
// A Qt GUI application for the text layout, and the PDF readers of poppler.

#include "platform/richtext/document.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

inline void AvviaApplicazioneRichtext() { AvviaApplicazioneDiTest<QGuiApplication>("platform_richtext_tests"); }

class RichtextTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneRichtext(); }
};

// The standard output of a poppler tool, or an empty text when it fails.
inline QString Poppler(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One field of pdfinfo's answer ("Pages", "Title", "Page size"...).
inline QString PdfInfoField(const QString &pdf, const QString &field)
{
    for (const QString &line : Poppler(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n')))
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    return {};
}
