#pragma once

#include <QColor>

// Colours shared by the pictures: flat pastel fills and dark outlines.
namespace palette {

inline const QColor paper{255, 255, 255};
inline const QColor frameBrown{90, 50, 20};
inline const QColor skyBlue{186, 226, 248};
inline const QColor sunOrange{255, 168, 48};
inline const QColor rayOrange{246, 140, 30};
inline const QColor cheekPink{250, 120, 110};
inline const QColor cloudWhite{255, 255, 255};
inline const QColor leafGreen{120, 192, 88};
inline const QColor darkLeafGreen{88, 164, 72};
inline const QColor trunkBrown{150, 96, 52};
inline const QColor flatsBeige{236, 214, 170};
inline const QColor housePink{248, 190, 200};
inline const QColor roofRedBrown{172, 72, 48};
inline const QColor cream{250, 238, 196};
inline const QColor windowBlue{200, 226, 244};
inline const QColor doorBrown{196, 140, 90};

inline const QColor trainInk{70, 70, 74};
inline const QColor trainWhite{255, 255, 255};
inline const QColor trainGlass{178, 208, 232};
inline const QColor stripeRed{214, 34, 40};
inline const QColor wheelGrey{158, 158, 162};
inline const QColor underGrey{96, 96, 100};
inline const QColor headlightYellow{255, 240, 140};

inline const QColor iconFrame{0, 0, 0};
inline const QColor iconBar{0, 255, 255};
inline const QColor iconWindow{255, 255, 255};

}  // namespace palette
