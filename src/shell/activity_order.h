#pragma once

#include <array>

#include "shell/application.h"

namespace daycare {

// An activity is known by its ActivityId, which names it, and by its list position, which the remote
// configuration chooses. Everything that the child does is counted by position.

// Rebuilds FireLevelValue from the remote order and flags.
void readActivityOrder();
// Leaves the game as though the child had come through the home screen, chosen that girl and tapped that
// activity (0 for none).
void arriveThroughHomeScreen(int girl, int activityId);

// Whether an activity stands at the position.
bool hasActivity(int position);
// How often the activity at the position has been started.
int LevelValue(int position);
// All positions, the least started first; equal counts keep their list order.
std::array<int, Total_Level> LeastPlayedFirst();

// Makes the position `which_phase` and counts a start of it.
void chooseActivity(int position);
// Chooses the first activity after `which_phase`, going round the end of the list. Answers whether there is
// one.
bool chooseNextActivity();
// Replaces the running scene, and any that it covers, with the activity at `which_phase`.
void ReplaceView();

// Stores "IsViewDone_%d".
void setViewDone(int number, bool done);

enum class Moment { kStart, kComplete, kExit };
// Logs the screen view and the event of the activity at `which_phase`.
void logActivity(Moment moment);
void logHomeScreen();

}  // namespace daycare
