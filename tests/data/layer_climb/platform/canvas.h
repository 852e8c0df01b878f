#pragma once
// A platform header that climbs to the frame: the layer check must refuse it.
#include "app/menus.h"
