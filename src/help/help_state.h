#pragma once
// The help pages' state that Program keeps for the run.

namespace quenda {

// Run-wide state of the help pages.
struct HelpBrowserState {
    bool warningPending = true;   // the no-browser notice has not been shown yet
};

}  // namespace quenda
