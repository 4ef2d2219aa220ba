#ifndef VANDELOR_WHEELINPUT_H
#define VANDELOR_WHEELINPUT_H

// The mouse wheel for GUI tests, which the action simulator lacks: a button
// press and release of the X test extension that the simulator itself uses.
namespace testsupport
{
enum class Wheel
{
    Up = 4,
    Down = 5,
    Left = 6,
    Right = 7
};

// One notch at the pointer; false when the display offers no test extension.
bool TurnWheel(Wheel notch);
}

#endif
