#pragma once

namespace kestrova::bench {

// Runs each core calculation and FormatResult beside its minimal twin on the
// benchmark's records and on records of arbitrary bits (infinities, NaN,
// zero divisors, overflowing products, selectors outside the tables). They
// agree when both give the same result, bit for bit, or both raise a
// CalcError of the same kind. Prints each disagreement it finds to stderr;
// true when there is none, so the figures compare like with like.
bool MinimalTwinsAgree();

}  // namespace kestrova::bench
