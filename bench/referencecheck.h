#pragma once

namespace kestrova::bench {

// Runs each core calculation and FormatResult beside the reference
// implementation on the benchmark's records: they must give the same result
// record, bit for bit, intermediates included (or raise an error of the same
// kind), so that the figures compare like with like. Prints each
// disagreement it finds to stderr; true when there is none. Records of every
// other kind are the fuzz targets' to compare.
bool CoreAgreesWithReference();

}  // namespace kestrova::bench
