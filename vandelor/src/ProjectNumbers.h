#ifndef VANDELOR_PROJECTNUMBERS_H
#define VANDELOR_PROJECTNUMBERS_H

// The numbers a project may hold, wherever they come in (typed, pasted,
// imported or loaded), so that no trend, sum or forecast over them can
// become infinite or undefined, and the decimals the project file keeps.
namespace ProjectNumbers
{
// The largest magnitude of a base value or an event percentage: far beyond
// any real figure, yet sums of millions of such values and their event
// effects stay far from the limits of a double.
constexpr double kMaxMagnitude = 1e15;

// True for a finite number within the bound.
bool IsAllowed(double value);

// A base value and a percentage exactly as the project file writes and
// reads them back (two decimals, one decimal), so what the user sees, what
// the forecast uses and what is saved are the same number.
double RoundedValue(double value);
double RoundedPercent(double percent);
}

#endif
