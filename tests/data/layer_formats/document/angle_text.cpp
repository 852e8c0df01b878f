// A text format that reaches for the program's state: the layer check must refuse it.
#include "app/program.h"
