#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn by ui/resources/make_artwork.py and compiled in as resources.
namespace zandrix {

enum class ToolbarPicture { Exit, Hints, Font, Help, FlagUK, FlagNL };
enum class ButtonPicture { Ok, Clear, Close };

// The grey cog wheel: the 16-colour 32 x 32 picture with 16, 48 and 64 pixel companions (the
// desktop's larger sizes are installed as files).
QIcon ApplicationIcon();
// The 32 x 32 picture alone, as the about box shows it.
QPixmap ApplicationPixmap();

// Toolbar pictures. The small ones are 16 x 16 with a greyed image for QIcon::Disabled; the
// flags 28 x 17. The colour of the bottom-left pixel of each picture is transparent.
QIcon ToolbarIcon(ToolbarPicture picture);

// The 16 x 16 pictures of the OK, Clear and Close buttons.
QIcon ButtonIcon(ButtonPicture picture);

// Loads a picture and makes every pixel of its bottom-left pixel's colour transparent.
QPixmap TransparentPixmap(const QString& path);

}  // namespace zandrix
