#pragma once

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <string>

namespace hirei {

// Screenshots compared pixel for pixel with the PNG files of
// tests/gui/reference. A change meant to alter what the window shows
// rewrites them by running the tests with HIREI_WRITE_REFERENCES=1; each
// one written fails, so such a run never passes by itself, and the new
// files are looked at before they are committed.
inline testing::AssertionResult MatchesReference(const QImage& grabbed, const char* name) {
    const QString file = QStringLiteral(HIREI_REFERENCE_DIR "/%1.png").arg(QLatin1String(name));
    const QImage got = grabbed.convertToFormat(QImage::Format_RGB32);
    if (qEnvironmentVariableIsSet("HIREI_WRITE_REFERENCES")) {
        if (!got.save(file)) return testing::AssertionFailure() << "cannot write " << file.toStdString();
        return testing::AssertionFailure() << "wrote " << file.toStdString();
    }
    const QImage want = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (want.isNull()) return testing::AssertionFailure() << "no reference " << file.toStdString();
    if (got.size() != want.size()) {
        return testing::AssertionFailure() << name << ": " << got.width() << "x" << got.height() << ", not "
                                           << want.width() << "x" << want.height();
    }
    int differing = 0;
    std::string first;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (got.pixel(x, y) == want.pixel(x, y)) continue;
            if (differing++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
    }
    if (differing == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << name << ": " << differing << " pixels differ, the first at " << first;
}

}  // namespace hirei
