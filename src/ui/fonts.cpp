#include "fonts.h"

#include <QFontDatabase>

namespace ardentide::ui {
namespace {

constexpr double kDialogPointSize = 8.25;
constexpr double kAboutTitlePointSize = 26.25;
constexpr double kAboutTextPointSize = 9.75;
constexpr int kAboutWeight = 800;
// Metric twins of the window's own fonts keep every caption within the widths the layout gives it.
const QStringList kMetricTwins{"Liberation Sans", "Arimo"};
// The common wide sans face is drawn narrower, to about the twins' width.
const QString kWideStandIn = QStringLiteral("DejaVu Sans");
constexpr int kWideStandInStretch = 85;
// A plain sans stand-in for the very narrow display face is drawn narrower still.
const QStringList kDisplayFaces{"Haettenschweiler", "Impact"};
constexpr int kNarrowStandInStretch = 75;
// How a font is tightened to fit: the advance of each letter, in percent, and the size steps.
constexpr qreal kTightestSpacing = 80, kSpacingStep = 2, kSizeStep = 0.25;

QFont FontOf(const QStringList& families, double pointSize) {
    QFont font;
    const QString family = FirstInstalledFamily(families + QStringList{kWideStandIn});
    if (!family.isEmpty())
        font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    if (family.isEmpty() || family == kWideStandIn)
        font.setStretch(kWideStandInStretch);
    return font;
}

QFont AboutFont(double pointSize) {
    const bool displayFace = !FirstInstalledFamily(kDisplayFaces).isEmpty();
    QFont font = FontOf(kDisplayFaces, pointSize);
    font.setWeight(static_cast<QFont::Weight>(kAboutWeight));
    if (!displayFace)
        font.setStretch(kNarrowStandInStretch);
    return font;
}

} // namespace

QString FirstInstalledFamily(const QStringList& families) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

QFont WindowFont() {
    return FontOf(QStringList{"Arial"} + kMetricTwins, kDialogPointSize);
}

QFont PanelFont() {
    return FontOf(QStringList{"MS Sans Serif", "Microsoft Sans Serif"} + kMetricTwins,
                  kDialogPointSize);
}

QFont AboutTitleFont() {
    return AboutFont(kAboutTitlePointSize);
}

QFont AboutTextFont() {
    return AboutFont(kAboutTextPointSize);
}

QFont TightenedFont(QFont font, qreal smallestPercent,
                    const std::function<bool(const QFont&)>& fits) {
    for (qreal spacing = 100 - kSpacingStep; !fits(font) && spacing >= kTightestSpacing;
         spacing -= kSpacingStep)
        font.setLetterSpacing(QFont::PercentageSpacing, spacing);
    const qreal smallest = font.pointSizeF() * smallestPercent / 100;
    while (!fits(font) && font.pointSizeF() - kSizeStep >= smallest)
        font.setPointSizeF(font.pointSizeF() - kSizeStep);
    return font;
}

} // namespace ardentide::ui
