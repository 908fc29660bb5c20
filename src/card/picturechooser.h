#pragma once

#include <QString>

// The modal form in which a contact's picture is made, as a card sees it. The
// card's host hands it in (CardHost::pictureChooser).
class PictureChooser {
public:
    virtual ~PictureChooser() = default;

    // Shows the chooser modally for one contact. `pictureFile` is where a saved
    // picture goes (the contact's kontaktbillede.bmp); `colourIndex` is the
    // contact's background colour index (0 to 19) to start with.
    // True only when the user saved a picture: then `colourIndex` holds the
    // colour chosen and `transparent` whether the picture is to be shown with
    // the colour of its bottom-left pixel left out. False leaves both untouched.
    virtual bool choosePicture(const QString& pictureFile, int& colourIndex, bool& transparent) = 0;
};
