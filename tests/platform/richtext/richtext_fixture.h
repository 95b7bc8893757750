#pragma once
// A Qt GUI application for the text layout, and the PDF readers of poppler.

#include "platform/richtext/document.h"
#include "support/poppler.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

inline void AvviaApplicazioneRichtext() { AvviaApplicazioneDiTest<QGuiApplication>("platform_richtext_tests"); }

class RichtextTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneRichtext(); }
};

