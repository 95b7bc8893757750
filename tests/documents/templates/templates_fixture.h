#pragma once
// The composition document of the tests on a Qt GUI application, with recorded messages.

#include "common/recorded_messages.h"
#include "documents/templates/controllo_tx.h"
#include "support/qt_applicazione.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

class ControlloTxTest : public testing::Test {
protected:
    static void SetUpTestSuite() { AvviaApplicazioneDiTest<QGuiApplication>("documents_templates_tests"); }

    QString file(const QString &nome) const { return dir.filePath(nome); }

    QTemporaryDir dir;
    RecordedMessages messaggi;
    richtext::Document TX;
    RecordPagina record;
};
