/*
 * Holds the named colours that the picture sources pass to their fills and outlines, so one edit
 * here recolours each picture that uses the name the next time it is drawn. The constants are
 * inline, so several sources can include the header without clashing definitions.
 */
#pragma once

#include <QColor>

// Colours shared by the pictures: flat pastel fills and dark outlines.
namespace palette {

inline const QColor kPaper{255, 255, 255};
// Outlines the shapes of both the sky and the town, and also fills the sun's eyes.
inline const QColor kFrameBrown{90, 50, 20};
inline const QColor kSkyBlue{186, 226, 248};
inline const QColor kSunOrange{255, 168, 48};
inline const QColor kRayOrange{246, 140, 30};
inline const QColor kCheekPink{250, 120, 110};
inline const QColor kCloudWhite{255, 255, 255};
inline const QColor kLeafGreen{120, 192, 88};
inline const QColor kDarkLeafGreen{88, 164, 72};
inline const QColor kTrunkBrown{150, 96, 52};
inline const QColor kFlatsBeige{236, 214, 170};
inline const QColor kHousePink{248, 190, 200};
inline const QColor kRoofRedBrown{172, 72, 48};
inline const QColor kCream{250, 238, 196};
inline const QColor kWindowBlue{200, 226, 244};
inline const QColor kDoorBrown{196, 140, 90};

// The railcar keeps to its own set, with this dark grey in place of kFrameBrown for outlines.
inline const QColor kTrainInk{70, 70, 74};
inline const QColor kTrainWhite{255, 255, 255};
inline const QColor kTrainGlass{178, 208, 232};
inline const QColor kStripeRed{214, 34, 40};
inline const QColor kWheelGrey{158, 158, 162};
inline const QColor kUnderGrey{96, 96, 100};
inline const QColor kHeadlightYellow{255, 240, 140};

inline const QColor kIconFrame{0, 0, 0};
inline const QColor kIconBar{0, 255, 255};
inline const QColor kIconWindow{255, 255, 255};

}  // namespace palette
