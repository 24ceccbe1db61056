#pragma once
// The sizes of the digits on the board (Small 0, Medium 1, Large 2); the number indexes the
// board types' font-size arrays and is what settings store. One definition, shared with the
// settings.
#include "play/services/CellFontSize.h"
