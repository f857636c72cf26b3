#pragma once

// All that a scene is usually written with.
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/names.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/random.h"
#include "engine/sprite.h"
