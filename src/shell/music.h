#pragma once

namespace daycare {

// Plays the background loop from its beginning, as loud as the music switch says.
void restartBackgroundMusic();
// Starts the loop, unless an earlier screen has done so.
void LoadBgMusic();
// One of the five babbles, at random.
void playBabble();

}  // namespace daycare
