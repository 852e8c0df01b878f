#pragma once
// Which end of a rail object meets the endpoint it is attached at, and the heading that turns the
// object so that this end meets the endpoint head on.

namespace quenda {

struct Program;

inline constexpr int DIALOG_HEIGHT_MISMATCH = 157;
inline constexpr int DIALOG_NOT_ENOUGH_ENDS = 135;

struct AttachEnd {
    int end = 0;              // 1 to 4; 0 = cancelled
    double heading = 0.0;     // degrees, the new object's heading
    int tilt = 0;             // metres of rise over a moving curve (kind 12), else 0
    double tiltAngle = 0.0;   // degrees, in [0, 360); kind 12 only
};

// The end dialog of the catalogue record `record` (1..4000).
int attachEndDialogFor(const Program& p, int record);

// Shows the end dialog of `record` for the open endpoint `endpointIndex` (which must be in use),
// with the endpoint's heading to correct. End 0 when the user cancelled, refused a height that
// does not match, or chose an end the object does not have.
AttachEnd chooseAttachEnd(Program& p, int record, int endpointIndex);

}  // namespace quenda
