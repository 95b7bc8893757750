#pragma once
// The PDF readers of poppler, for tests that check a PDF as its readers see it.

#include <QProcess>
#include <QString>
#include <QStringList>

// PDF points in a millimetre: the coordinates of pdftotext -bbox are in points.
inline constexpr double kPuntiPerMm = 72 / 25.4;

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

// The text of one page (from 1), or of every page when `page` is 0.
inline QString PdfText(const QString &pdf, int page = 0, bool layout = false)
{
    QStringList arguments;
    if (layout)
        arguments << QStringLiteral("-layout");
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    arguments << pdf << QStringLiteral("-");
    return Poppler(QStringLiteral("pdftotext"), arguments);
}
