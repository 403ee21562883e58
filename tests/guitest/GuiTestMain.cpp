// main() of the GUI tests: Qt's offscreen platform unless told otherwise, one
// QApplication for the whole run, strict seams.

#include "GuiTest.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    guitest::InstallStrictSeams();
    return RUN_ALL_TESTS();
}
