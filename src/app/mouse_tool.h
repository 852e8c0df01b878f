#pragma once

namespace quenda {

struct MouseToolState {
    bool mouseToolBusy = false;   // a mouse tool owns the mouse; the key loop drops keys
};

}  // namespace quenda
