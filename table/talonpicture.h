#pragma once
// The talon place: the turned-up card under a stack of cross-wise backs and the count badge, or,
// once it is empty, the trump suit's symbol.

#include "card.h"
#include "placepicture.h"

#include <vector>

namespace varko {

class TalonPicture : public PlacePicture {
  public:
    // remaining counts the cards left, the turned-up card included.
    void draw(const CardPictureStore& store, CardCode turnedUp, int remaining, char trumpSuit);

    // Base y positions of the cross-wise backs drawn for a remaining count.
    static std::vector<int> BackRows(int remaining);
};

} // namespace varko
