// One QGuiApplication on the offscreen platform, for the fonts of the image canvas.

#include "support/qt_applicazione.h"

#include <QGuiApplication>

namespace {

[[maybe_unused]] ::testing::Environment *const ambiente =
    ::testing::AddGlobalTestEnvironment(new ApplicazioneDiTest<QGuiApplication>("cad_draw_tests"));

}  // namespace
